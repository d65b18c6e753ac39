/*
 * Takes KestrunState through whole launches in a temporary folder: fields are checked, the query
 * window is closed, the game's INI and the program's own settings are saved, and then the process
 * starts. Some tests start a real shell script that logs its arguments; others put in a process
 * starter that records the call or just reports success. The game's INI sits beside its
 * executable, while the program's settings live in a separate data folder. Messages go to a sink,
 * so each test can compare exactly what the player would read.
 */
#include "core/GameConfig.h"
#include "core/KestrunState.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// A game folder whose Varnok.exe is a script writing each argument it receives on its own line, in
// brackets, into args.log beside it.
class GameFolder
{
public:
    GameFolder()
    {
        QDir(m_dir.path()).mkpath(u"data"_s);
        QDir(m_dir.path()).mkpath(u"game"_s);
        // The arguments go to a .part file that is then renamed, so args.log is complete as soon
        // as it exists. The loop's redirection creates the file even when there are no arguments,
        // which tells "started with none" from "not started".
        const QByteArray script = "#!/bin/sh\n"
                                  "log=\"$(dirname \"$0\")/args.log\"\n"
                                  "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$log.part\"\n"
                                  "mv \"$log.part\" \"$log\"\n";
        for (const QString &name : {u"Varnok.exe"_s, u"Config.exe"_s}) {
            writeFile(game(name), script);
            // Without the execute bit the script could not be started as a program.
            QFile::setPermissions(game(name), QFile::permissions(game(name)) | QFileDevice::ExeOwner);
        }
    }
    QString root() const { return m_dir.path(); }
    QString data() const { return m_dir.filePath(u"data"_s); }
    QString game(const QString &name) const { return m_dir.filePath(u"game/"_s + name); }

    // The arguments the stand-in received, once it has written them.
    QByteArray waitForArguments() const
    {
        // Polls for up to ten seconds, as the started process runs on its own. The timeout text
        // matches no expected log, so a missing start shows up as a plain mismatch.
        const QString log = game(u"args.log"_s);
        if (!QTest::qWaitFor([&] { return QFile::exists(log); }, 10000))
            return "<nothing started>";
        const QByteArray bytes = readFile(log);
        // Removed so that the next call waits for a new log instead of reading this one again.
        QFile::remove(log);
        return bytes;
    }

private:
    QTemporaryDir m_dir;
};

// One call to the process starter, kept for checking after the launch returns.
struct Recorded
{
    QString program;
    QString arguments;
    platform::WindowStyle style = platform::WindowStyle::Normal;
};

// Each case is checked twice: as the text joinArguments builds, and as the separate arguments a
// real process receives. A fault in quoting and a fault in splitting therefore show up apart.
TEST(Launching, CommandLinesReachTheGameSplitByTheWindowsRules)
{
    GameFolder folder;
    KestrunState state(folder.data());
    state.setGameLocation(folder.game(u"Varnok.exe"_s));
    QStringList messages;
    state.setMessageSink([&](const QString &text) { messages << text; });

    const struct
    {
        const char *what;
        QString mod, ip, port, pass;
        // The expected command line. A field with a blank or a quote is put in quotes, an inner
        // quote gets a backslash, and a backslash right before a quote is doubled. So x\" becomes
        // x\\\" inside the quotes, one backslash turning into three.
        QString argumentText;
        // The expected content of args.log, one bracketed argument per line.
        QByteArray received;
    } cases[] = {
        {"empty mod and password", u""_s, u"12.34.56.78"_s, u"23073"_s, u""_s,
         u" -mod --- -join 12.34.56.78 23073"_s, "[-mod]\n[---]\n[-join]\n[12.34.56.78]\n[23073]\n"},
        {"host name", u"ctf"_s, u"varnok.example.org"_s, u"23073"_s, u"pw"_s,
         u" -mod ctf -join varnok.example.org 23073 pw"_s,
         "[-mod]\n[ctf]\n[-join]\n[varnok.example.org]\n[23073]\n[pw]\n"},
        // Each field reaches the game as one argument, exactly as typed.
        {"password with a space", u"ctf"_s, u"1.2.3.4"_s, u"23073"_s, u"my secret"_s,
         u" -mod ctf -join 1.2.3.4 23073 \"my secret\""_s,
         "[-mod]\n[ctf]\n[-join]\n[1.2.3.4]\n[23073]\n[my secret]\n"},
        {"password with a quote", u"ctf"_s, u"1.2.3.4"_s, u"23073"_s, u"ab\"cd"_s,
         u" -mod ctf -join 1.2.3.4 23073 \"ab\\\"cd\""_s,
         "[-mod]\n[ctf]\n[-join]\n[1.2.3.4]\n[23073]\n[ab\"cd]\n"},
        {"password that tries to add arguments", u"ctf"_s, u"1.2.3.4"_s, u"23073"_s, u"x\\\" -mod evil"_s,
         u" -mod ctf -join 1.2.3.4 23073 \"x\\\\\\\" -mod evil\""_s,
         "[-mod]\n[ctf]\n[-join]\n[1.2.3.4]\n[23073]\n[x\\\" -mod evil]\n"},
        {"mod that tries to join elsewhere", u"my mod -join 6.6.6.6 1 stolen"_s, u"1.2.3.4"_s, u"23073"_s,
         u""_s, u" -mod \"my mod -join 6.6.6.6 1 stolen\" -join 1.2.3.4 23073"_s,
         "[-mod]\n[my mod -join 6.6.6.6 1 stolen]\n[-join]\n[1.2.3.4]\n[23073]\n"},
        {"shell metacharacters", u"---"_s, u"1.2.3.4"_s, u"1"_s, u"x\" & del * & \""_s,
         u" -mod --- -join 1.2.3.4 1 \"x\\\" & del * & \\\"\""_s,
         "[-mod]\n[---]\n[-join]\n[1.2.3.4]\n[1]\n[x\" & del * & \"]\n"},
        {"command substitution", u"---"_s, u"1.2.3.4"_s, u"1"_s, u"$(touch pwned)"_s,
         u" -mod --- -join 1.2.3.4 1 \"$(touch pwned)\""_s,
         "[-mod]\n[---]\n[-join]\n[1.2.3.4]\n[1]\n[$(touch pwned)]\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        state.setModName(c.mod);
        state.setIp(c.ip);
        state.setPort(c.port);
        state.setPass(c.pass);
        // joinArguments takes the mod as given, so the test puts in "---" for an empty one here;
        // joinServer below does that itself.
        EXPECT_EQ(core::joinArguments(c.mod.isEmpty() ? u"---"_s : c.mod, c.ip, c.port, c.pass),
                  c.argumentText);
        ASSERT_TRUE(state.joinServer());
        EXPECT_EQ(folder.waitForArguments(), c.received);
    }

    state.setModName(u"ctf"_s);
    ASSERT_TRUE(state.runGame());
    EXPECT_EQ(folder.waitForArguments(), QByteArray("[-mod]\n[ctf]\n"));

    ASSERT_TRUE(state.startSetupTool());
    // An empty log means the tool ran without arguments; had nothing run, the text would be
    // "<nothing started>".
    EXPECT_EQ(folder.waitForArguments(), QByteArray(""));

    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // Had a shell expanded $(touch pwned), the file would lie in the process's working directory,
    // so both likely places are checked.
    EXPECT_FALSE(QFile::exists(folder.game(u"pwned"_s)));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(u"pwned"_s)));
    // Every start wrote the settings first.
    EXPECT_TRUE(readFile(folder.game(u"Varnok.ini"_s)).contains("[PLAYER]\r\nName=Major\r\n"));
}

// Fields the command line cannot carry are refused before anything is written or started: the address
// comes from server lists players share.
TEST(Launching, FieldsTheCommandLineCannotCarryAreRefused)
{
    const QString kTooLong = u"The command line would be longer than Windows allows (32,767 characters). "
                             u"Shorten the modification name or the password."_s;
    GameFolder folder;
    KestrunState state(folder.data());
    state.setGameLocation(folder.game(u"Varnok.exe"_s));
    QStringList messages;
    state.setMessageSink([&](const QString &text) { messages << text; });
    int started = 0;
    // The comma expression counts the call and reports success, so a refusal that came too late
    // would show in the count.
    state.setProcessStarter(
        [&](const QString &, const QString &, platform::WindowStyle) { return ++started, true; });

    const struct
    {
        const char *what;
        QString ip, port, pass, mod;
        // The exact text the player reads; where it is the address or port that is wrong, the text
        // repeats what was typed.
        QString message;
    } cases[] = {
        {"address with arguments", u"1.2.3.4 -mod evil"_s, u"23073"_s, u""_s, u"---"_s,
         u"Not a server address: 1.2.3.4 -mod evil"_s},
        {"address with shell text", u"1.2.3.4;rm -rf ~ 'x'"_s, u"23073"_s, u""_s, u"---"_s,
         u"Not a server address: 1.2.3.4;rm -rf ~ 'x'"_s},
        {"empty address", u""_s, u"23073"_s, u""_s, u"---"_s, u"Enter an IP and Port"_s},
        {"empty port", u"1.2.3.4"_s, u""_s, u""_s, u"---"_s, u"Enter an IP and Port"_s},
        {"port not a number", u"1.2.3.4"_s, u"abc"_s, u""_s, u"---"_s, u"Not a port number: abc"_s},
        {"port out of range", u"1.2.3.4"_s, u"65536"_s, u""_s, u"---"_s, u"Not a port number: 65536"_s},
        {"port zero", u"1.2.3.4"_s, u"0"_s, u""_s, u"---"_s, u"Not a port number: 0"_s},
        {"control character in the password", u"1.2.3.4"_s, u"23073"_s, u"a\nb"_s, u"---"_s,
         u"The password holds control characters."_s},
        {"control character in the mod", u"1.2.3.4"_s, u"23073"_s, u""_s, u"a\tb"_s,
         u"The modification name holds control characters."_s},
        // Wine refuses a command line longer than Windows takes, after the start counted as done.
        {"password past the command line's length", u"1.2.3.4"_s, u"23073"_s, QString(32767, u'p'), u"---"_s,
         kTooLong},
        {"mod past the command line's length", u"1.2.3.4"_s, u"23073"_s, u""_s, QString(40000, u'm'),
         kTooLong},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        state.setIp(c.ip);
        state.setPort(c.port);
        state.setPass(c.pass);
        state.setModName(c.mod);
        EXPECT_FALSE(state.joinServer());
        EXPECT_FALSE(state.joinSequence());
        // joinServer and joinSequence each refuse with the same text, hence two copies.
        EXPECT_EQ(messages, QStringList({c.message, c.message}));
    }
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(QFile::exists(folder.game(u"Varnok.ini"_s))) << "nothing is saved for a refused join";

    messages.clear();
    // The mod is that of the last case, 40000 characters, which is too long even without the join
    // part.
    EXPECT_FALSE(state.runGame()); // the mod is still too long
    EXPECT_EQ(messages, QStringList{kTooLong});
    state.setModName(u"a\tb"_s);
    messages.clear();
    EXPECT_FALSE(state.runGame());
    EXPECT_EQ(messages, QStringList{u"The modification name holds control characters."_s});
    EXPECT_EQ(started, 0);

    // Just inside the bound still starts.
    const QString program = platform::quoteWindowsArgument(folder.game(u"Varnok.exe"_s));
    // Fills the line to exactly 32766 characters, which with the terminating null makes the 32,767
    // Windows allows. If the quoted program path took 40 characters, " -mod " would add 6 and the
    // mod would be 32720 long. The m's need no quotes, which would add two more.
    state.setModName(QString(32766 - program.size() - u" -mod "_s.size(), u'm'));
    // Confirms the sum first, so that a failure below can only concern the limit and not the
    // test's arithmetic.
    ASSERT_EQ(program.size() + core::aloneArguments(state.modName()).size(), 32766);
    messages.clear();
    EXPECT_TRUE(state.runGame());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(started, 1);
}

TEST(Launching, JoinClosesTheQueryWindowAndSavesBeforeStarting)
{
    GameFolder folder;
    KestrunState state(folder.data());
    state.setGameLocation(u"C:\\Games\\Varnok\\Varnok.exe"_s);
    const QString ini = folder.game(u"Varnok.ini"_s);
    QList<Recorded> started;
    // Set inside the starter, because a look at the file after joinServer returns could not tell
    // whether it was written before or after the start.
    bool iniExistedAtStart = false;
    state.setProcessStarter([&](const QString &program, const QString &args, platform::WindowStyle style) {
        started.append({program, args, style});
        iniExistedAtStart = QFile::exists(ini);
        return true;
    });
    // Point the INI at the test folder: a native location is used as it is.
    state.setGameLocation(folder.game(u"Varnok.exe"_s));
    int closeRequests = 0;
    QObject::connect(&state, &KestrunState::closeQueryWindowRequested, [&] { ++closeRequests; });

    state.setQueryWindowFlag(u"1"_s);
    state.setIp(u"12.34.56.78"_s);
    state.setPort(u"23073"_s);
    // The flag is "1" and the mod is empty, so this one call has to ask for the close, set the
    // flag to "0", fill in "---", save the INI and start the game.
    ASSERT_TRUE(state.joinServer());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(state.queryWindowFlag(), u"0"_s);
    EXPECT_EQ(state.modName(), u"---"_s);
    // Checked before the further launches below, since each start sets it again.
    EXPECT_TRUE(iniExistedAtStart);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, folder.game(u"Varnok.exe"_s));
    EXPECT_EQ(started[0].arguments, u" -mod --- -join 12.34.56.78 23073"_s);
    EXPECT_EQ(started[0].style, platform::WindowStyle::MinimizedFocus);

    // With the window closed, Run Varnok closes nothing; the query window's own join never asks.
    ASSERT_TRUE(state.runGame());
    // The third start; the count of close requests stays at 1 because neither runGame nor
    // joinSequence added one.
    ASSERT_TRUE(state.joinSequence());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(started.size(), 3);
    EXPECT_EQ(started[1].arguments, u" -mod ---"_s);
}

TEST(Launching, AGameThatCannotStartGivesTheOneMessage)
{
    GameFolder folder;
    KestrunState state(folder.data());
    // The folder itself is missing too, so the INI cannot be written either; the player still gets
    // one message per launch, not two.
    state.setGameLocation(folder.game(u"missing/Varnok.exe"_s));
    state.setIp(u"1.2.3.4"_s);
    state.setPort(u"23073"_s);
    QStringList messages;
    state.setMessageSink([&](const QString &text) { messages << text; });

    EXPECT_FALSE(state.joinServer());
    EXPECT_FALSE(state.runGame());
    EXPECT_EQ(messages, QStringList({u"Cannot find Varnok.exe"_s, u"Cannot find Varnok.exe"_s}));
    // The query window's join fails without a message.
    EXPECT_FALSE(state.joinSequence());
    EXPECT_EQ(messages.size(), 2);
    // Saving must not create the missing folder on its way to the INI.
    EXPECT_FALSE(QDir(folder.game(u"missing"_s)).exists());
}

TEST(Launching, AUtf16GameIniIsLeftAloneAndThePlayerIsTold)
{
    GameFolder folder;
    KestrunState state(folder.data());
    state.setGameLocation(folder.game(u"Varnok.exe"_s));
    QStringList messages;
    state.setMessageSink([&](const QString &text) { messages << text; });
    // The length is given because the text holds zero bytes; without it the array would end at the
    // first one.
    const QByteArray utf16("\xFF\xFE[\0G\0A\0M\0E\0]\0\r\0\n\0", 16);
    writeFile(folder.game(u"Varnok.ini"_s), utf16);

    const platform::SaveResult saved = state.saveGameSettings();
    EXPECT_FALSE(saved);
    // isRefusal marks a file deliberately left alone.
    EXPECT_TRUE(saved.isRefusal());
    EXPECT_EQ(readFile(folder.game(u"Varnok.ini"_s)), utf16);
    EXPECT_TRUE(messages.isEmpty()) << "the caller decides what to tell";

    // Launching says why the settings stayed as they were, and still starts the game.
    state.setProcessStarter([](const QString &, const QString &, platform::WindowStyle) { return true; });
    // True although the settings could not be saved: a refused save is reported but does not stop
    // the game.
    EXPECT_TRUE(state.runGame());
    EXPECT_EQ(readFile(folder.game(u"Varnok.ini"_s)), utf16);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], u"Cannot write the game's settings to "_s +
                               QDir::toNativeSeparators(folder.game(u"Varnok.ini"_s)) +
                               u": it is saved as UTF-16 text"_s);
}

TEST(Launching, MuteAndUnmuteAcrossARestartKeepThePlayersLevels)
{
    GameFolder folder;
    writeFile(folder.game(u"Varnok.ini"_s), "[SOUND]\r\nVolume=80\r\nMusic_Volume=60\r\n");
    {
        // The inner scope ends this state before the second one is made, so the old levels can
        // only come back from disk.
        KestrunState state(folder.data());
        state.setGameLocation(folder.game(u"Varnok.exe"_s));
        // Reads 80 and 60 from the INI first; they are the levels that muting has to remember.
        state.reloadGameSettings();
        core::GameSettings s = state.gameSettings();
        s.muted = 1;
        state.setGameSettings(s);
        ASSERT_TRUE(state.saveGameSettings());
    }
    // Muting writes zeros to the game's INI, so from here on that file no longer knows the
    // player's levels.
    EXPECT_TRUE(readFile(folder.game(u"Varnok.ini"_s)).contains("Volume=0\r\nMusic_Volume=0\r\n"));
    // The levels are kept in our own settings, not the game's.
    KestrunState state(folder.data());
    state.setGameLocation(folder.game(u"Varnok.exe"_s));
    state.reloadGameSettings();
    core::GameSettings s = state.gameSettings();
    // The fresh state sees the game as muted before anything is changed.
    ASSERT_EQ(s.muted, 1);
    s.muted = 0;
    state.setGameSettings(s);
    ASSERT_TRUE(state.saveGameSettings());
    // Unmuting brings back 80 and 60, not the zeros the INI held.
    EXPECT_TRUE(readFile(folder.game(u"Varnok.ini"_s)).contains("Volume=80\r\nMusic_Volume=60\r\n"))
        << readFile(folder.game(u"Varnok.ini"_s)).constData();
}

TEST(Launching, ModChangesAreWrittenToTheSettingsFile)
{
    GameFolder folder;
    KestrunState state(folder.data());
    state.setGameLocation(folder.game(u"Varnok.exe"_s));
    state.setProcessStarter([](const QString &, const QString &, platform::WindowStyle) { return true; });
    state.setModName(u"ctf"_s);
    EXPECT_FALSE(QFile::exists(state.settingsFile())) << "typing is saved a moment later, in one go";
    // Writes at once what would otherwise wait for the store's delay.
    ASSERT_TRUE(state.settings().save());
    EXPECT_EQ(readFile(state.settingsFile()), QByteArray("[kHub]\r\nmod=ctf\r\n"));
    state.setModName(u""_s);
    // No explicit save follows, so the launch itself has to bring the file up to date.
    ASSERT_TRUE(state.runGame()); // an empty mod becomes "---" and is written too
    EXPECT_EQ(readFile(state.settingsFile()), QByteArray("[kHub]\r\nmod=---\r\n"));
}

TEST(Launching, SaveGameSettingsShowsTheReplacedNick)
{
    GameFolder folder;
    KestrunState state(folder.data());
    state.setGameLocation(folder.game(u"Varnok.exe"_s));
    core::GameSettings s;
    // A nick of nothing but a blank is not kept; saving replaces it with "Kestrun".
    s.nick = u" "_s;
    state.setGameSettings(s);
    int changes = 0;
    // Connected after setGameSettings, so the count covers only the change that saving makes.
    QObject::connect(&state, &KestrunState::gameSettingsChanged, [&] { ++changes; });
    state.saveGameSettings();
    EXPECT_EQ(state.gameSettings().nick, u"Kestrun"_s);
    EXPECT_EQ(changes, 1);

    // reloadGameSettings reloads from the new location's INI.
    writeFile(folder.game(u"Other.ini"_s),
              "[PLAYER]\r\nName=Zed\r\n[SOUND]\r\nVolume=0\r\nMusic_Volume=0\r\n");
    // The INI takes its name from the executable: Other.exe goes with Other.ini in the same
    // folder.
    state.setGameLocation(folder.game(u"Other.exe"_s));
    state.reloadGameSettings();
    EXPECT_EQ(state.gameSettings().nick, u"Zed"_s);
    // Both levels are 0 in this INI, which reads as muted.
    EXPECT_EQ(state.gameSettings().muted, 1);
}

} // namespace

// The Skin Editor edits the game this program knows: hueb gets its INI, quoted so a folder with
// blanks stays one argument; before the game has an INI, hueb starts without one.
TEST(Launching, SkinEditorIsGivenTheGamesIni)
{
    GameFolder folder;
    KestrunState state(folder.data());
    QList<Recorded> started;
    state.setProcessStarter([&](const QString &program, const QString &args, platform::WindowStyle style) {
        started.append({program, args, style});
        return true;
    });
    // The blank in the folder name is the point of the test: unquoted, the path would split in
    // two.
    const QString spaced = folder.game(u"My Games"_s);
    QDir().mkpath(spaced);
    state.setGameLocation(spaced + u"/Varnok.exe"_s);

    ASSERT_TRUE(state.startSkinEditor()); // no INI yet
    writeFile(spaced + u"/Varnok.ini"_s, "[PLAYER]\r\n");
    ASSERT_TRUE(state.startSkinEditor());
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0].program, u"hueb.exe"_s);
    EXPECT_EQ(started[0].arguments, QString());
    // Split back into arguments rather than compared as text, so the check is on what hueb would
    // receive and not on how the path was quoted.
    EXPECT_EQ(platform::splitWindowsArguments(started[1].arguments),
              QStringList({u"--ini"_s, spaced + u"/Varnok.ini"_s}));
}

// A Windows game with no Wine to run it: the message says Wine is missing and where to name it,
// not that the game cannot be found.
TEST(Launching, MissingWineIsNamedInsteadOfTheGame)
{
    GameFolder folder;
    const QString game = folder.game(u"Varnok.exe"_s);
    // The first bytes mark a Windows executable, and the zeros fill it up to 64 bytes, the size of
    // a DOS header. The explicit 4 keeps the zero byte in the literal.
    writeFile(game, QByteArray("MZ\x90\x00", 4) + QByteArray(60, '\0')); // a Windows program
    // Names a Wine at a path where nothing was put, so the result does not depend on a Wine
    // installed on the machine.
    KestrunState state(folder.data(), platform::WineSettings{folder.game(u"no-wine-here"_s), {}});
    state.setGameLocation(game);
    QStringList messages;
    state.setMessageSink([&](const QString &text) { messages << text; });

    EXPECT_FALSE(state.runGame());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(u"Varnok.exe is a Windows program and needs Wine"_s))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u"wine= in "_s + QDir(folder.data()).filePath(u"khub.txt"_s)));

    // No game at all is still "Cannot find".
    messages.clear();
    // Wine is still missing here, but the missing game takes precedence in the message.
    state.setGameLocation(folder.game(u"Gone/Varnok.exe"_s));
    EXPECT_FALSE(state.runGame());
    EXPECT_EQ(messages, QStringList{u"Cannot find Varnok.exe"_s});
}
