/*
 * Checks how the game's ini file and the list files are located, read and written, down to exact
 * bytes. Path and value rules are tested on plain text; the GameIniTest cases then go through a
 * real file: bytes are put down, readGameSettings turns them into a struct, and writeGameSettings
 * merges the struct back. Mute is no key of its own but is derived from the two volumes under
 * [SOUND], so several tests follow those volumes through successive saves. The list tests at the
 * end work in memory on lines of the form value|name.
 */
#include "core/GameConfig.h"
#include "core/ListFile.h"
#include "startup/Cini.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The extension is swapped in whatever letter case and wherever it occurs, folders included:
// C:\a.exe.files\Varnok.Exe gives C:\a.ini.files\Varnok.ini. A location without it gets ".ini"
// appended, as "0" gives "0.ini".
TEST(GameConfigPaths, IniPathNeverNamesTheExecutable)
{
    const struct
    {
        QString location;
        QString ini;
    } cases[] = {
        {u"C:\\Games\\Varnok\\Varnok.exe"_s, u"C:\\Games\\Varnok\\Varnok.ini"_s},
        {u"C:\\a.exe.files\\Varnok.exe"_s, u"C:\\a.ini.files\\Varnok.ini"_s},
        {u"C:\\GAMES\\VARNOK.EXE"_s, u"C:\\GAMES\\VARNOK.ini"_s},
        {u"C:\\a.exe.files\\Varnok.Exe"_s, u"C:\\a.ini.files\\Varnok.ini"_s},
        {u"/opt/varnok/varnok"_s, u"/opt/varnok/varnok.ini"_s},
        {u"0"_s, u"0.ini"_s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(core::gameIniPath(c.location), c.ini) << c.location.toStdString();
        // Settings are saved to this path, so a result equal to the location would put ini text
        // into the game's executable.
        EXPECT_NE(core::gameIniPath(c.location), c.location);
    }
}

TEST(GameConfigPaths, FilesBesideTheGameReplaceTheExactName)
{
    EXPECT_EQ(core::besideGame(u"C:\\Games\\Varnok\\Varnok.exe"_s, u"Config.exe"_s),
              u"C:\\Games\\Varnok\\Config.exe"_s);
    // The replacement covers the whole path, so a folder that has the game's exact name changes
    // together with the file.
    EXPECT_EQ(core::besideGame(u"C:\\Varnok.exe\\Varnok.exe"_s, u"Demos"_s), u"C:\\Demos\\Demos"_s);
    // Another letter case is not the name: the location stays as it is.
    EXPECT_EQ(core::besideGame(u"C:\\Games\\Varnok\\varnok.exe"_s, u"Config.exe"_s),
              u"C:\\Games\\Varnok\\varnok.exe"_s);
}

TEST(GameConfigValues, CheckBoxAndMuteReadings)
{
    // Accepted are 0, 1 and 2, with blanks around them ignored. The defaults in the refused rows
    // are picked to expose other readings: clamping would turn "7" into 2 and "-1" into 0, and
    // stopping at the first letter would turn "1abc" into 1.
    const struct
    {
        QString text;
        int defaultValue;
        int expected;
    } boxes[] = {
        {u"0"_s, 1, 0},     {u"1"_s, 0, 1}, {u"2"_s, 0, 2},  {u" 1 "_s, 0, 1},  {u"Error"_s, 1, 1},
        {u"Error"_s, 0, 0}, {u"7"_s, 0, 0}, {u"-1"_s, 1, 1}, {u"1abc"_s, 0, 0}, {u""_s, 1, 1},
    };
    for (const auto &c : boxes)
        EXPECT_EQ(core::checkBoxValueFromText(c.text, c.defaultValue), c.expected) << c.text.toStdString();

    // Both volumes must be zero, compared as numbers and not as text, so "0.0" and " 0" count as
    // silent while one audible volume is enough to clear mute.
    EXPECT_EQ(core::muteFromVolumes(u"0"_s, u"0"_s), 1);
    EXPECT_EQ(core::muteFromVolumes(u"0.0"_s, u" 0"_s), 1);
    EXPECT_EQ(core::muteFromVolumes(u"40"_s, u"0"_s), 0);
    EXPECT_EQ(core::muteFromVolumes(u"0"_s, u"100"_s), 0);
    // An empty key reads as "Error": that is no silence.
    EXPECT_EQ(core::muteFromVolumes(u"Error"_s, u"Error"_s), 0);
}

// GoogleTest builds a new fixture object for each test, so each gets its own empty folder, deleted
// afterwards. The ini does not exist until a test or a save creates it.
class GameIniTest : public ::testing::Test
{
protected:
    QString ini() const { return m_dir.filePath(u"Varnok.ini"_s); }
    QTemporaryDir m_dir;
};

TEST_F(GameIniTest, MissingFileReadsTheDefaults)
{
    const core::GameSettings s = core::readGameSettings(ini());
    EXPECT_EQ(s, core::GameSettings{});
    // The comparison above would still hold if a default changed on both sides, so three of the
    // values are pinned by themselves.
    EXPECT_EQ(s.nick, u"Major"_s);
    EXPECT_EQ(s.fullScreen, 1);
    EXPECT_EQ(s.muted, 0);
}

TEST_F(GameIniTest, ReadsEveryKeyWithoutRegardToSectionCase)
{
    writeFile(ini(),
              "[player]\r\nname=Zed\r\nSkin_Color=123\r\n[GAME]\r\nAuto_Record=1\r\nEnd_Screenshot=1\r\n"
              "FullScreen=0\r\nLogging=2\r\n[Network]\r\nSpectator=1\r\n[SOUND]\r\nVolume=0\r\n"
              "Music_Volume=0\r\n");
    const core::GameSettings s = core::readGameSettings(ini());
    EXPECT_EQ(s.nick, u"Zed"_s);
    EXPECT_EQ(s.autoDemo, 1);
    EXPECT_EQ(s.autoScreenshot, 1);
    EXPECT_EQ(s.fullScreen, 0);
    // Reading keeps the third box state, 2; it is the save that reduces it to 1.
    EXPECT_EQ(s.fileLogging, 2);
    EXPECT_EQ(s.spectator, 1);
    // Derived from Volume=0 and Music_Volume=0 together.
    EXPECT_EQ(s.muted, 1);
}

TEST_F(GameIniTest, OddValuesFallBackInsteadOfFailing)
{
    // An empty key reads "Error": the nick shows it (as the game would get it next), the boxes their
    // defaults; a half-silent sound section is not muted.
    writeFile(ini(), "[PLAYER]\r\nName=\r\n[GAME]\r\nFullScreen=\r\nLogging=yes\r\n[SOUND]\r\nVolume=0\r\n"
                     "Music_Volume=40\r\n");
    const core::GameSettings s = core::readGameSettings(ini());
    EXPECT_EQ(s.nick, u"Error"_s);
    EXPECT_EQ(s.fullScreen, 1);
    // "yes" is not a number, so the box takes its default of 0.
    EXPECT_EQ(s.fileLogging, 0);
    EXPECT_EQ(s.muted, 0);
}

TEST_F(GameIniTest, FirstWriteCreatesTheSixKeysInOrderAndNoVolumes)
{
    core::GameSettings s;
    ASSERT_TRUE(core::writeGameSettings(ini(), s));
    // No [SOUND] section appears: absent volumes do not count as muted, which agrees with the
    // clear box, so there is no mute change to write.
    EXPECT_EQ(readFile(ini()),
              QByteArray("[GAME]\r\nFullScreen=1\r\nEnd_Screenshot=0\r\nAuto_Record=0\r\n"
                         "Logging=0\r\n[NETWORK]\r\nSpectator=0\r\n[PLAYER]\r\nName=Major\r\n"));
}

TEST_F(GameIniTest, OnlyAMuteChangeWritesTheVolumesAndEveryOtherByteStays)
{
    // LF endings, comments, a blank line, the colour keys hueb writes and an unknown section.
    const QByteArray before =
        "; Varnok settings\n[Player]\nName=Zed\nSkin_Color=255\n\n[GAME]\nFullScreen=1\n"
        "End_Screenshot=0\nAuto_Record=0\nLogging=0\nGamma=1.2\n[NETWORK]\nSpectator=0\n"
        "Rate=25000\n[SOUND]\nVolume=80\nMusic_Volume=40\nDriver=alsa\n";
    writeFile(ini(), before);
    core::GameSettings s = core::readGameSettings(ini());
    EXPECT_EQ(s.muted, 0);
    // Saving with the box clear keeps the levels the player set in the game.
    ASSERT_TRUE(core::writeGameSettings(ini(), s));
    // This also shows that the existing [Player] section is found for the nick; a case-sensitive
    // search would have added a second one.
    EXPECT_EQ(readFile(ini()), before);

    s.muted = 1;
    ASSERT_TRUE(core::writeGameSettings(ini(), s));
    QByteArray expected = before;
    // The expected text is made from the old bytes with just these two lines replaced, so a change
    // to any other byte, such as a line end or the Gamma key, fails the comparison.
    expected.replace("Volume=80\nMusic_Volume=40\n", "Volume=0\nMusic_Volume=0\n");
    EXPECT_EQ(readFile(ini()), expected);
    // Saving again while muted changes nothing.
    ASSERT_TRUE(core::writeGameSettings(ini(), s));
    EXPECT_EQ(readFile(ini()), expected);

    // Clearing the box brings the silent volumes back to 100.
    s.muted = 0;
    // No remembered levels are passed here, so the old 80 and 40 cannot come back.
    ASSERT_TRUE(core::writeGameSettings(ini(), s));
    expected.replace("Volume=0\nMusic_Volume=0\n", "Volume=100\nMusic_Volume=100\n");
    EXPECT_EQ(readFile(ini()), expected);

    // One silent volume alone is a level, not mute: a save with the box clear leaves both.
    const QByteArray halfSilent = "[SOUND]\nVolume=0\nMusic_Volume=70\n";
    writeFile(ini(), halfSilent);
    s = core::readGameSettings(ini());
    ASSERT_TRUE(core::writeGameSettings(ini(), s));
    // Compares the beginning alone, because the save adds the missing game, network and player
    // keys after the sound section.
    EXPECT_TRUE(readFile(ini()).startsWith(halfSilent)) << readFile(ini()).constData();
}

TEST_F(GameIniTest, UnmuteBringsBackTheLevelsThePlayerHad)
{
    writeFile(ini(), "[SOUND]\r\nVolume=80\r\nMusic_Volume=35\r\n");
    core::GameSettings s = core::readGameSettings(ini());
    // Passed to each save and used both ways: muting stores the file's levels in it, unmuting
    // writes them back and empties it.
    core::SoundLevels remembered;
    s.muted = 1;
    ASSERT_TRUE(core::writeGameSettings(ini(), s, &remembered));
    EXPECT_TRUE(readFile(ini()).startsWith("[SOUND]\r\nVolume=0\r\nMusic_Volume=0\r\n"));
    EXPECT_EQ(remembered, (core::SoundLevels{u"80"_s, u"35"_s}));
    // Saving again while muted neither changes the file nor forgets the levels.
    ASSERT_TRUE(core::writeGameSettings(ini(), s, &remembered));
    // The file now holds 0 and 0. Storing those on a repeated save would lose 80 and 35 for good.
    EXPECT_EQ(remembered, (core::SoundLevels{u"80"_s, u"35"_s}));

    s.muted = 0;
    ASSERT_TRUE(core::writeGameSettings(ini(), s, &remembered));
    EXPECT_TRUE(readFile(ini()).startsWith("[SOUND]\r\nVolume=80\r\nMusic_Volume=35\r\n"))
        << readFile(ini()).constData();
    EXPECT_EQ(remembered, core::SoundLevels{});

    // Where a level is not known, or not a level, it comes back full.
    const struct
    {
        // Each level is judged separately: "60" is restored while the empty one beside it becomes
        // 100. "250" is out of range and becomes 100, but " 0 " is a valid level and comes back as
        // 0.
        core::SoundLevels remembered;
        QByteArray levels;
    } cases[] = {
        {{}, "Volume=100\r\nMusic_Volume=100\r\n"},
        {{u"60"_s, u""_s}, "Volume=60\r\nMusic_Volume=100\r\n"},
        {{u"abc"_s, u"250"_s}, "Volume=100\r\nMusic_Volume=100\r\n"},
        {{u" 0 "_s, u"7"_s}, "Volume=0\r\nMusic_Volume=7\r\n"},
    };
    for (const auto &c : cases) {
        // The file must be silent again for every case, since the volumes are written only when
        // the box differs from what the file says.
        writeFile(ini(), "[SOUND]\r\nVolume=0\r\nMusic_Volume=0\r\n");
        // A copy, because the save empties the levels it is given and the table is const.
        core::SoundLevels r = c.remembered;
        s.muted = 0;
        ASSERT_TRUE(core::writeGameSettings(ini(), s, &r));
        const QByteArray expected = QByteArray("[SOUND]\r\n").append(c.levels);
        EXPECT_TRUE(readFile(ini()).startsWith(expected)) << readFile(ini()).constData();
    }
}

TEST_F(GameIniTest, BlankNickRuleAndGrayedBoxes)
{
    // Empty or exactly one space becomes "Kestrun" in the field and the file; two spaces stay.
    const struct
    {
        QString nick;
        QString field;
    } cases[] = {{u""_s, u"Kestrun"_s}, {u" "_s, u"Kestrun"_s}, {u"  "_s, u"  "_s}, {u"Zed"_s, u"Zed"_s}};
    for (const auto &c : cases) {
        // Without the old file, the bytes checked below can come only from this save.
        QFile::remove(ini());
        core::GameSettings s;
        s.nick = c.nick;
        s.autoScreenshot = 2;
        ASSERT_TRUE(core::writeGameSettings(ini(), s));
        // The save changes the caller's struct too, so the field can show the name that went into
        // the file.
        EXPECT_EQ(s.nick, c.field) << c.nick.toStdString();
        const QByteArray bytes = readFile(ini());
        // The line ends on both sides make this match the whole line, so the two-space nick must
        // be stored with exactly two spaces.
        EXPECT_TRUE(bytes.contains(QByteArray("\r\nName=" + c.field.toLatin1() + "\r\n")))
            << bytes.constData();
        EXPECT_TRUE(bytes.contains("\r\nEnd_Screenshot=1\r\n")) << "a grayed box is written as 1";
    }
}

// The save used to be eight single writes, each reading and replacing the file; the batched save must
// leave the same bytes, whatever the file and the settings.
TEST_F(GameIniTest, SaveLeavesTheBytesOfEightSingleWrites)
{
    const QString root = testsupport::sourceDir();
    // When no source folder is given, the path is worked out from this source file's own location
    // at build time: tests/core/.. is tests.
    const QString fixture = (root.isEmpty() ? QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + u"/.."_s
                                            : root + u"/tests"_s) +
                            u"/platform/fixtures/settings-before.ini"_s;
    const QByteArray fixtureBytes = readFile(fixture);
    // An unreadable fixture would otherwise just repeat the empty-file case below and the test
    // would pass without it.
    ASSERT_FALSE(fixtureBytes.isEmpty()) << fixture.toStdString();
    const QString reference = m_dir.filePath(u"reference.ini"_s);
    // The reference for the comparison: one SetValue per key, six for every save and two more when
    // mute changes.
    const auto eightWrites = [&](const core::GameSettings &s) {
        Cini cini;
        cini.setFileName(reference);
        const auto put = [&](const QString &section, const QString &key, const QString &value) {
            cini.setApplicationKey(section);
            cini.SetValue(key, value);
        };
        const auto flag = [](int v) { return v == 0 ? u"0"_s : u"1"_s; };
        // The volumes are written only when the mute box differs from what the file says.
        cini.setApplicationKey(u"SOUND"_s);
        // Missing volumes read as 100, so an empty file counts as not muted. This has to be read
        // before the writes below change the volumes.
        const bool mutedInFile = core::muteFromVolumes(cini.GetValue(u"Music_Volume"_s, u"100"_s),
                                                       cini.GetValue(u"Volume"_s, u"100"_s)) == 1;
        if ((s.muted == 1) != mutedInFile) {
            const QString volume = s.muted == 1 ? u"0"_s : u"100"_s;
            put(u"SOUND"_s, u"Volume"_s, volume);
            put(u"SOUND"_s, u"Music_Volume"_s, volume);
        }
        put(u"GAME"_s, u"FullScreen"_s, flag(s.fullScreen));
        put(u"GAME"_s, u"End_Screenshot"_s, flag(s.autoScreenshot));
        put(u"GAME"_s, u"Auto_Record"_s, flag(s.autoDemo));
        put(u"NETWORK"_s, u"Spectator"_s, flag(s.spectator));
        // Comes after the [NETWORK] key yet belongs to [GAME]. In a new file it must still land
        // inside the section already there, which the batched save has to reproduce.
        put(u"GAME"_s, u"Logging"_s, flag(s.fileLogging));
        put(u"PLAYER"_s, u"Name"_s, s.nick.isEmpty() || s.nick == u" "_s ? u"Kestrun"_s : s.nick);
    };
    core::GameSettings all;
    // The accented letter makes the comparison cover the text encoding as well.
    all.nick = u"Zed \u00e9"_s;
    all.autoDemo = 1;
    all.autoScreenshot = 2;
    all.fullScreen = 0;
    all.fileLogging = 1;
    all.spectator = 1;
    all.muted = 1;
    core::GameSettings blank;
    blank.nick = u" "_s;
    // The last start has bare LF and no final line end, so both ways must also agree on how to
    // continue such a file.
    for (const QByteArray &before : {fixtureBytes, QByteArray(), QByteArray("[PLAYER]\nName=Major")}) {
        for (const core::GameSettings &settings : {core::GameSettings{}, all, blank}) {
            writeFile(ini(), before);
            writeFile(reference, before);
            eightWrites(settings);
            // The save needs a struct it can change: for the blank nick it puts in the replacement
            // name.
            core::GameSettings written = settings;
            ASSERT_TRUE(core::writeGameSettings(ini(), written));
            EXPECT_EQ(readFile(ini()), readFile(reference)) << settings.nick.toStdString();
        }
    }
}

TEST_F(GameIniTest, MissingGameFolderFailsAndCreatesNothing)
{
    const QString inside = m_dir.filePath(u"gone/Varnok.ini"_s);
    core::GameSettings s;
    EXPECT_FALSE(core::writeGameSettings(inside, s));
    // A failed save must not leave a new folder behind where the game is missing.
    EXPECT_FALSE(QDir(m_dir.filePath(u"gone"_s)).exists());
}

} // namespace

namespace {

TEST(ListFiles, LastBarSeparatesAndNothingTypedIsLost)
{
    EntryList list;
    // Mixed input on purpose: two bars in one line, a blank line that yields no entry, a bare LF,
    // an address without a port and a single-byte é.
    core::parseListFile("12.34.56.78:23073|My|Server\r\n\r\nAlpha, Beta\n10.0.0.5:|caf\xe9\r\n", list);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.name(0), u"Server"_s);
    EXPECT_EQ(list.value(0), u"12.34.56.78:23073|My"_s);
    // A line without "|" is kept whole, so saving does not drop it.
    EXPECT_EQ(list.name(1), u"Alpha, Beta"_s);
    EXPECT_EQ(list.value(1), u"Alpha, Beta"_s);
    EXPECT_EQ(list.name(2), u"café"_s);
    // Saving normalises: the blank line is gone, the LF becomes CR LF, and the line without a bar
    // is written as both value and name, which reads back as the same entry.
    EXPECT_EQ(core::listFileBytes(list),
              QByteArray("12.34.56.78:23073|My|Server\r\nAlpha, Beta|Alpha, Beta\r\n10.0.0.5:|caf\xe9\r\n"));

    // Names the code page cannot hold survive a save and a load.
    list.append(u"\u041c\u043e\u0441\u043a\u0432\u0430"_s, u"1.2.3.4:5"_s);
    EntryList again;
    core::parseListFile(core::listFileBytes(list), again);
    // Compares the entries rather than the bytes, since what matters is that the Cyrillic name
    // returns intact, however it is stored.
    EXPECT_EQ(again.names(), list.names());
    EXPECT_EQ(again.values(), list.values());

    EntryList empty;
    EXPECT_EQ(core::listFileBytes(empty), QByteArray());
    core::parseListFile(QByteArray(), empty);
    EXPECT_EQ(empty.count(), 0);
}

TEST(ListFiles, RemovingOutsideTheListChangesNothing)
{
    EntryList list;
    list.append(u"a"_s, u"1"_s);
    list.removeAt(-1);
    // With one entry, index 1 is just past the end, the nearest wrong index on that side as -1 is
    // on the other.
    list.removeAt(1);
    EXPECT_EQ(list.count(), 1);
    list.removeAt(0);
    EXPECT_EQ(list.count(), 0);
}

} // namespace
