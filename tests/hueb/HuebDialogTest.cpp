/*
 * Exercises the Huebrush dialog on real INI files in a temporary folder, while the colour picker,
 * file browser, messages and about box are answered from a script and recorded. A test writes a
 * file, opens the dialog on its path, works the child widgets by object name and then checks the
 * shared HuebState, the recorded messages and the bytes of the file. The dialog works on the
 * fixture's own state and services, so both have to outlive it. The tests at the end run the whole
 * program around the same services and check which path it remembers for the next start.
 */
#include "hueb/HuebDialog.h"
#include "hueb/AboutDialog.h"
#include "hueb/DialogUnits.h"
#include "hueb/HuebServices.h"
#include "hueb/Huebrush.h"
#include "platform/Launcher.h"
#include "platform/RememberedPath.h"
#include "platform/WinePaths.h"

#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace hueb;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

constexpr ColorRef kRed = rgb(255, 0, 0);

struct Message
{
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

// The real INI access; the modal pieces answer from a script and are recorded.
class ScriptedServices final : public HuebServices
{
public:
    std::optional<ColorRef> pickColour(QWidget *, ColorRef initial) override
    {
        // Recorded so that a test can see which colour the picker was opened on. The answer stays
        // the same until a test changes it, and an empty one plays Cancel.
        pickedFrom.push_back(initial);
        return nextColour;
    }
    // Ignores the parent and the text it is given; an empty nextFile plays a cancelled browser.
    std::optional<QString> browseFile(QWidget *, const QString &) override { return nextFile; }
    void message(QWidget *, QMessageBox::Icon icon, const QString &caption, const QString &text) override
    {
        messages.push_back({icon, caption, text});
    }
    void showAbout(QWidget *) override { ++aboutShown; }
    bool writeValues(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &values) override
    {
        // Counted per call and apart from the keys, so a test can tell four keys sent at once from
        // four separate writes.
        ++batches;
        // A copy, because the batch comes in as const and one of its keys may have to be spoiled.
        QList<std::pair<QByteArray, QByteArray>> sent = values;
        for (qsizetype i = 0; i < sent.size(); ++i) {
            // Noted before the key is spoiled and before anything is written: writes lists what
            // the dialog sent, not what reached the file.
            writes.push_back(sent[i].first);
            // A key the profile engine refuses stands in for a write that fails at that key.
            if (i + 1 == failAtWrite)
                sent[i].second.append('\n');
        }
        // The real code gets the whole batch, spoiled key included, so it is the real writer that
        // decides what becomes of the other keys.
        return HuebServices::writeValues(path, sent);
    }

    std::optional<ColorRef> nextColour;
    std::optional<QString> nextFile;
    std::vector<ColorRef> pickedFrom;
    std::vector<Message> messages;
    std::vector<QByteArray> writes;
    int batches = 0;
    // With 3, for example, the key at index 2 is spoiled.
    int failAtWrite = 0; // 1-based; 0: no failure
    int aboutShown = 0;
};

class HuebDialogTest : public ::testing::Test
{
protected:
    // Returns the full path. A second call with the same name replaces the file, which the tests
    // that loop over cases depend on.
    QString ini(const QByteArray &contents, const QString &name = u"varnok.ini"_s)
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        writeFile(path, contents);
        return path;
    }
    // No test writes this file, so the path stands for one that is not there although its folder
    // is.
    QString missing() const { return QDir(m_dir.path()).filePath(u"nowhere.ini"_s); }

    std::unique_ptr<HuebDialog> open(const QString &path)
    {
        // Set before the dialog is built, because the constructor already loads from this path:
        // many tests look at the colours without a click on Load. A path with no file behind it
        // brings up no message at this point.
        m_state.path = path;
        return std::make_unique<HuebDialog>(m_state, m_services);
    }

    // Static, like click() below, so that a script handed just a dialog can use it without the
    // fixture.
    template <typename W> static W *child(QWidget *w, const char *name)
    {
        W *found = w->findChild<W *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(QWidget *w, const char *name) { child<QPushButton>(w, name)->click(); }

    // Renders the swatch and takes its middle pixel, away from any frame at the edge. The colour
    // held in the state would not prove that the widget paints it.
    static QColor swatchPixel(QWidget *dialog, const char *name)
    {
        Swatch *s = child<Swatch>(dialog, name);
        const QImage img = s->grab().toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    }

    QTemporaryDir m_dir;
    HuebState m_state;
    ScriptedServices m_services;
};

TEST_F(HuebDialogTest, LoadsTheFourColoursAndTheVisibility)
{
    // Keys left out of a case read as black, and without a skin entry the slider stands at 0.
    struct Case
    {
        const char *name;
        QByteArray player;
        ColorRef skin, main, pants, hair;
        int slider;
    } const cases[] = {
        {"red skin, visible", "Skin_Color=16711680\r\n", kRed, 0, 0, 0, 0},
        {"visibility byte 255", "Skin_Color=-65536\r\n", kRed, 0, 0, 0, 1},
        {"visibility byte 1", "Skin_Color=33488896\r\n", kRed, 0, 0, 0, 255},
        {"hex colours", "Main_Color=$0000FF\r\nPants_Color=$FF0000\r\nHair_Color=$00FF00\r\n", 0, kRed,
         rgb(0, 0, 255), rgb(0, 255, 0), 0},
        {"names", "Hair_Color=clRed\r\nMain_Color=clAqua\r\nPants_Color=clred\r\n", 0, rgb(0, 255, 255), 0,
         kRed, 0},
        {"no dollar sign", "Main_Color=FF0000\r\n", 0, 0x0F0000, 0, 0, 0},
        {"section name in other case", "Skin_Color=255\r\n", rgb(0, 0, 255), 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray header =
            QByteArrayView(c.name) == "section name in other case" ? "[PLAYER]\r\n" : "[Player]\r\n";
        // The [GAME] section comes first with a Skin_Color of its own, so a reader that took no
        // notice of sections would pick up that 1.
        auto dialog = open(ini("[GAME]\r\nSkin_Color=1\r\n" + header + c.player));
        EXPECT_EQ(m_state.colours[HuebState::Skin], c.skin);
        EXPECT_EQ(m_state.colours[HuebState::Main], c.main);
        EXPECT_EQ(m_state.colours[HuebState::Pants], c.pants);
        EXPECT_EQ(m_state.colours[HuebState::Hair], c.hair);
        EXPECT_EQ(child<QSlider>(dialog.get(), "sldVisibility")->value(), c.slider);
    }
}

TEST_F(HuebDialogTest, SwatchesArePaintedInTheirColours)
{
    // The lines end in a bare LF here, which has to be read as well as the CRLF used in other
    // tests.
    auto dialog = open(ini("[Player]\nSkin_Color=16711680\nMain_Color=$00FF00\nPants_Color=$FF0000\n"
                           "Hair_Color=clYellow\n"));
    EXPECT_EQ(swatchPixel(dialog.get(), "swatchSkin"), QColor(255, 0, 0));
    EXPECT_EQ(swatchPixel(dialog.get(), "swatchMain"), QColor(0, 255, 0));
    EXPECT_EQ(swatchPixel(dialog.get(), "swatchPants"), QColor(0, 0, 255));
    EXPECT_EQ(swatchPixel(dialog.get(), "swatchHair"), QColor(255, 255, 0));
}

TEST_F(HuebDialogTest, LoadingAMissingFileSaysSoAndShowsBlackAndVisible)
{
    // Starts from a file with colours and a slider position of 1, so the black swatches and the 0
    // afterwards prove that a failed load clears what was shown before.
    auto dialog = open(ini("[Player]\nSkin_Color=-65536\nMain_Color=$0000FF\n"));
    child<QLineEdit>(dialog.get(), "txtConfigPath")->setText(missing());
    click(dialog.get(), "btnLoad");
    EXPECT_EQ(m_state.path, missing());
    EXPECT_EQ(m_state.colours, (std::array<ColorRef, 4>{0, 0, 0, 0}));
    EXPECT_EQ(child<QSlider>(dialog.get(), "sldVisibility")->value(), 0);
    EXPECT_EQ(swatchPixel(dialog.get(), "swatchMain"), QColor(0, 0, 0));
    ASSERT_EQ(m_services.messages.size(), 1u);
    EXPECT_EQ(m_services.messages[0].text, u"The Varnok configuration file could not be found!"_s);
}

// A file the profile functions cannot keep whole is named for what it is on Load, and Apply leaves it
// exactly as it was instead of appending a [Player] section to it.
TEST_F(HuebDialogTest, FilesThatAreNotIniTextAreNamedOnLoadAndNeverWritten)
{
    // The lengths are given because the bytes contain zeros, at which a QByteArray made from a
    // plain literal would end.
    const struct
    {
        const char *what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"binary", QByteArray("MZ\x90\0\x03\0\0\0[Player]\r\n", 18),
         u"The Varnok configuration file is not a text file!"_s},
        {"UTF-16", QByteArray("\xFF\xFE[\0P\0]\0\r\0\n\0", 12),
         u"The Varnok configuration file is saved as UTF-16 text. Save it as ANSI text to edit it here."_s},
        {"10 MB", QByteArray(10 * 1024 * 1024, 'x'),
         u"The Varnok configuration file is too large to be a configuration file!"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = ini(c.bytes);
        auto dialog = open(path);
        // Starts the count at the click on Load, whatever opening the dialog or the round before
        // has recorded.
        m_services.messages.clear();
        m_services.writes.clear();
        child<QLineEdit>(dialog.get(), "txtConfigPath")->setText(path);
        click(dialog.get(), "btnLoad");
        ASSERT_EQ(m_services.messages.size(), 1u);
        EXPECT_EQ(m_services.messages[0].text, c.message);
        click(dialog.get(), "btnApply");
        ASSERT_EQ(m_services.messages.size(), 2u);
        EXPECT_EQ(m_services.messages[1].text, c.message);
        EXPECT_EQ(m_services.messages[1].caption, u"Error"_s);
        EXPECT_TRUE(m_services.writes.empty());
        EXPECT_EQ(readFile(path), c.bytes);
    }
}

TEST_F(HuebDialogTest, ApplyWritesTheFourKeysInOrderAndKeepsTheRestOfTheFile)
{
    // [Player] stands between two other sections and lacks two of the four keys. The result shows
    // that existing lines are changed in place, that new ones go to the end of their section ahead
    // of the blank line, and that the comment and the other sections stay.
    const QByteArray before = "; player file\r\n[GAME]\r\nFullScreen=1\r\n\r\n[Player]\r\nName=Osprey\r\n"
                              "Skin_Color=0\r\nMain_Color=$000000\r\n\r\n[SOUND]\r\nMute=0\r\n";
    const QString path = ini(before);
    auto dialog = open(path);
    m_services.nextColour = kRed;
    click(dialog.get(), "btnSkinColor");
    m_services.nextColour = rgb(0, 0, 255);
    click(dialog.get(), "btnMainColor");
    m_services.nextColour = rgb(0x12, 0x34, 0x56);
    click(dialog.get(), "btnPantsColor");
    m_services.nextColour = rgb(0xAB, 0xCD, 0xEF);
    click(dialog.get(), "btnHairColor");
    ASSERT_TRUE(m_services.writes.empty()) << "picking a colour writes nothing";

    // Position 1 is stored as byte 255. Over red that makes 0xFFFF0000, which reads as -65536 when
    // signed. The hex colours below are written blue first, so 0x12, 0x34, 0x56 becomes $563412.
    child<QSlider>(dialog.get(), "sldVisibility")->setValue(1);
    click(dialog.get(), "btnApply");

    EXPECT_EQ(m_services.writes,
              (std::vector<QByteArray>{"Skin_Color", "Main_Color", "Pants_Color", "Hair_Color"}));
    EXPECT_EQ(m_services.batches, 1) << "one replacement of the file";
    EXPECT_EQ(readFile(path),
              QByteArray("; player file\r\n[GAME]\r\nFullScreen=1\r\n\r\n[Player]\r\n"
                         "Name=Osprey\r\nSkin_Color=-65536\r\nMain_Color=$FF0000\r\n"
                         "Pants_Color=$563412\r\nHair_Color=$EFCDAB\r\n\r\n[SOUND]\r\nMute=0\r\n"));
    ASSERT_EQ(m_services.messages.size(), 1u);
    EXPECT_EQ(m_services.messages[0].icon, QMessageBox::Information);
    EXPECT_EQ(m_services.messages[0].caption, u"Success"_s);
    EXPECT_EQ(m_services.messages[0].text, u"Varnok configuration has been saved!\n"_s);
}

TEST_F(HuebDialogTest, RedSkinIsWrittenWithTheVisibilityByteOfTheSliderPosition)
{
    // Position 255 is stored as 1, giving 0x01FF0000 or 33488896. Position 128 is stored as 128:
    // 0x80FF0000 is 2164195328, and less 2^32 that is -2130771968.
    const struct
    {
        int position;
        const char *skin;
    } cases[] = {{1, "-65536"}, {0, "16711680"}, {255, "33488896"}, {128, "-2130771968"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        const QString path = ini("[Player]\r\nSkin_Color=16711680\r\n");
        auto dialog = open(path);
        child<QSlider>(dialog.get(), "sldVisibility")->setValue(c.position);
        click(dialog.get(), "btnApply");
        // The three colours missing from the file were loaded as black, and Apply writes them out
        // as such.
        EXPECT_EQ(readFile(path),
                  "[Player]\r\nSkin_Color=" + QByteArray(c.skin) +
                      "\r\nMain_Color=$000000\r\nPants_Color=$000000\r\nHair_Color=$000000\r\n");
        // and the file reads back to the same slider position
        click(dialog.get(), "btnLoad");
        EXPECT_EQ(child<QSlider>(dialog.get(), "sldVisibility")->value(), c.position);
        EXPECT_EQ(m_state.colours[HuebState::Skin], kRed);
    }
}

TEST_F(HuebDialogTest, NamedAndDollarlessColoursAreWrittenBackInDollarForm)
{
    // FF0000 lost its first character when it was read, so the dialog holds 0x0F0000 and writes
    // that, not the original digits. Skin_Color was absent and is added at the end with a CRLF,
    // while the replaced lines keep their LF.
    const QString path = ini("[Player]\nHair_Color=clRed\nMain_Color=FF0000\nPants_Color=$0000FF\n");
    auto dialog = open(path);
    click(dialog.get(), "btnApply");
    EXPECT_EQ(readFile(path), QByteArray("[Player]\nHair_Color=$0000FF\nMain_Color=$0F0000\n"
                                         "Pants_Color=$0000FF\nSkin_Color=0\r\n"));
}

TEST_F(HuebDialogTest, ApplyToAMissingFileWritesNothingAndSaysSo)
{
    // Opening says nothing about the missing file, so the single message counted below belongs to
    // Apply.
    auto dialog = open(missing());
    click(dialog.get(), "btnApply");
    EXPECT_TRUE(m_services.writes.empty());
    EXPECT_FALSE(QFileInfo::exists(missing()));
    ASSERT_EQ(m_services.messages.size(), 1u);
    EXPECT_EQ(m_services.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(m_services.messages[0].caption, u"Error"_s);
    EXPECT_EQ(m_services.messages[0].text, u"The Varnok configuration file could not be found!"_s);
}

TEST_F(HuebDialogTest, AFailureAtTheThirdKeyWritesNoneAndSaysSo)
{
    const QString path = ini("[Player]\r\nHair_Color=$111111\r\n");
    auto dialog = open(path);
    // The same answer serves both clicks, so Main and Hair differ from the file by the time Apply
    // runs.
    m_services.nextColour = kRed;
    click(dialog.get(), "btnMainColor");
    click(dialog.get(), "btnHairColor");
    // Skin_Color and Main_Color come before it in the batch. A writer that went key by key would
    // already have changed the file when it reached the refused one.
    m_services.failAtWrite = 3; // Pants_Color
    click(dialog.get(), "btnApply");

    EXPECT_EQ(m_services.batches, 1);
    // All four or none: the file keeps every colour it had.
    EXPECT_EQ(readFile(path), QByteArray("[Player]\r\nHair_Color=$111111\r\n"));
    ASSERT_EQ(m_services.messages.size(), 1u);
    EXPECT_EQ(m_services.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(m_services.messages[0].caption, u"Error"_s);
    EXPECT_EQ(m_services.messages[0].text, u"Could not write to the Varnok configuration file!"_s);
}

TEST_F(HuebDialogTest, AFolderInPlaceOfTheFileIsRefusedUnread)
{
    const QString folder = QDir(m_dir.path()).filePath(u"varnok.ini"_s);
    // A folder passes a plain test for existence, so this case gets its own message and not the
    // one about a file that could not be found.
    ASSERT_TRUE(QDir().mkpath(folder));
    auto dialog = open(folder);
    click(dialog.get(), "btnApply");
    ASSERT_EQ(m_services.messages.size(), 1u);
    EXPECT_EQ(m_services.messages[0].text, u"The Varnok configuration file could not be read!"_s);
    EXPECT_TRUE(m_services.writes.empty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(HuebDialogTest, ColourButtonsPreselectTheCurrentColourAndCancelChangesNothing)
{
    // Four different colours, so a button tied to the wrong one would show in the recorded order.
    // Skin_Color=255 is blue while Pants_Color=$0000FF is red: the same value, with the bytes read
    // in opposite order.
    auto dialog = open(ini("[Player]\nSkin_Color=255\nMain_Color=$00FF00\nPants_Color=$0000FF\n"
                           "Hair_Color=$FFFFFF\n"));
    const std::pair<const char *, ColorRef> buttons[] = {{"btnSkinColor", rgb(0, 0, 255)},
                                                         {"btnMainColor", rgb(0, 255, 0)},
                                                         {"btnPantsColor", kRed},
                                                         {"btnHairColor", rgb(255, 255, 255)}};
    const auto before = m_state.colours;
    m_services.nextColour.reset();
    for (const auto &[name, current] : buttons)
        click(dialog.get(), name);
    EXPECT_EQ(m_services.pickedFrom, (std::vector<ColorRef>{buttons[0].second, buttons[1].second,
                                                            buttons[2].second, buttons[3].second}));
    EXPECT_EQ(m_state.colours, before);

    m_services.nextColour = rgb(1, 2, 3);
    click(dialog.get(), "btnPantsColor");
    EXPECT_EQ(m_state.colours[HuebState::Pants], rgb(1, 2, 3));
    EXPECT_EQ(swatchPixel(dialog.get(), "swatchPants"), QColor(1, 2, 3));
    // Only the colour whose button was pressed may change; the one next to it keeps its value.
    EXPECT_EQ(m_state.colours[HuebState::Hair], rgb(255, 255, 255));
}

TEST_F(HuebDialogTest, BrowseFillsOnlyTheEditBox)
{
    const QString oldPath = ini("[Player]\nSkin_Color=16711680\n");
    // Its skin differs from that of the first file, so the colour in the state tells which of the
    // two was loaded last.
    const QString newPath = ini("[Player]\nSkin_Color=255\n", u"other.ini"_s);
    auto dialog = open(oldPath);
    auto *edit = child<QLineEdit>(dialog.get(), "txtConfigPath");

    m_services.nextFile.reset(); // cancelled
    click(dialog.get(), "btnBrowse");
    EXPECT_EQ(edit->text(), oldPath);

    // The slash makes it one character longer than the limit. Such a path is turned down whole,
    // because cutting it to fit would leave a path that names something else.
    m_services.nextFile = u"/"_s + QString(HuebDialog::kMaxPathLength, u'x'); // does not fit
    click(dialog.get(), "btnBrowse");
    EXPECT_EQ(edit->text(), oldPath);

    m_services.nextFile = newPath;
    click(dialog.get(), "btnBrowse");
    EXPECT_EQ(edit->text(), newPath);
    // The path in the state moves on with Load, not with Browse. The tests of the whole program
    // below build on this difference.
    EXPECT_EQ(m_state.path, oldPath);
    EXPECT_EQ(m_state.colours[HuebState::Skin], kRed) << "browsing does not load";

    click(dialog.get(), "btnLoad");
    EXPECT_EQ(m_state.path, newPath);
    EXPECT_EQ(m_state.colours[HuebState::Skin], rgb(0, 0, 255));
}

TEST_F(HuebDialogTest, AWindowsPathIsLookedUpInTheWinePrefix)
{
    const QString prefix = QDir(m_dir.path()).filePath(u"wine"_s);
    ASSERT_TRUE(QDir().mkpath(prefix + u"/drive_c/Games/Varnok"_s));
    const QString file = prefix + u"/drive_c/Games/Varnok/varnok.ini"_s;
    writeFile(file, "[Player]\r\nSkin_Color=16711680\r\n");
    // Null if the variable was not set, in which case it is removed again at the end and not set
    // to an empty text.
    const QByteArray old = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", prefix.toLocal8Bit());
    // Spelled in another case than the folder and file on disk, so the lookup has to ignore case
    // as well as turn the drive letter into drive_c.
    const QString windowsPath = u"C:\\Games\\varnok\\VARNOK.INI"_s;
    // Getting the path back unchanged means that it needs no translation on this platform. The
    // variable is put back before the skip, which leaves the test at once.
    if (platform::nativePathFromWindows(windowsPath, {}) == windowsPath) {
        old.isNull() ? qunsetenv("WINEPREFIX") : qputenv("WINEPREFIX", old);
        GTEST_SKIP() << "Windows paths are native here";
    }
    auto dialog = open(windowsPath);
    EXPECT_EQ(m_state.colours[HuebState::Skin], kRed);
    click(dialog.get(), "btnApply");
    // Not earlier, because Apply needs the prefix too, just as loading in the constructor did.
    old.isNull() ? qunsetenv("WINEPREFIX") : qputenv("WINEPREFIX", old);

    EXPECT_EQ(m_state.path, windowsPath) << "the player's spelling is what is remembered";
    ASSERT_EQ(m_services.messages.size(), 1u);
    EXPECT_EQ(m_services.messages[0].caption, u"Success"_s);
    EXPECT_EQ(readFile(file), QByteArray("[Player]\r\nSkin_Color=16711680\r\nMain_Color=$000000\r\n"
                                         "Pants_Color=$000000\r\nHair_Color=$000000\r\n"));
}

TEST_F(HuebDialogTest, EditBoxHoldsAt260Characters)
{
    auto dialog = open(missing());
    auto *edit = child<QLineEdit>(dialog.get(), "txtConfigPath");
    EXPECT_EQ(edit->maxLength(), 260);
    // The edit box cuts text set by code to its maximum length just as it limits typing, so 260 of
    // the 300 characters are left. Load takes that path into the state even though no such file
    // exists.
    edit->setText(QString(300, u'a'));
    click(dialog.get(), "btnLoad");
    EXPECT_EQ(m_state.path, QString(260, u'a'));
}

TEST_F(HuebDialogTest, AboutButtonOpensTheAboutBox)
{
    auto dialog = open(missing());
    click(dialog.get(), "btnAbout");
    EXPECT_EQ(m_services.aboutShown, 1);
}

// Every control at its place in dialog units, named, and with its caption (for a "..." button: what it
// does) as accessible name.
TEST_F(HuebDialogTest, ControlsSitAtTheirDialogUnitPlaces)
{
    auto dialog = open(missing());
    EXPECT_EQ(dialog->windowTitle(), u"Huebrush v2.5"_s);
    // Measured from the dialog's own font, so the expected pixels follow whatever font this system
    // supplies.
    const DialogUnits du(dialog->font());
    EXPECT_EQ(dialog->size(), QSize(du.x(217), du.y(207)));
    EXPECT_FALSE(dialog->windowIcon().isNull());

    // An id of 0 means that no number is checked, and a null caption that no text is. The
    // ampersand marks the shortcut letter: it belongs to the caption but not to the accessible
    // name.
    const struct
    {
        const char *name;
        int id;
        QRect units;
        const char *caption;
        const char *accessible;
    } controls[] = {
        {"grpConfigFile", 0, {5, 5, 205, 30}, "&Varnok configuration file", "Varnok configuration file"},
        {"txtConfigPath", 1002, {10, 15, 140, 14}, nullptr, "Varnok configuration file"},
        {"btnBrowse", 1003, {155, 15, 15, 14}, "...", "Browse for the configuration file"},
        {"btnLoad", 1025, {175, 15, 30, 14}, "&Load", "Load"},
        {"grpPlayerColors", 0, {5, 40, 205, 90}, "&Player colors", "Player colors"},
        {"lblSkin", 0, {10, 55, 15, 8}, "Skin", "Skin"},
        {"swatchSkin", 1012, {35, 50, 150, 15}, nullptr, "Skin"},
        {"btnSkinColor", 1007, {190, 50, 15, 14}, "...", "Pick the skin colour"},
        {"lblMain", 0, {10, 75, 16, 8}, "Main", "Main"},
        {"swatchMain", 1013, {35, 70, 150, 15}, nullptr, "Main"},
        {"btnMainColor", 1008, {190, 70, 15, 14}, "...", "Pick the main colour"},
        {"lblPants", 0, {10, 95, 19, 8}, "Pants", "Pants"},
        {"swatchPants", 1014, {35, 90, 150, 15}, nullptr, "Pants"},
        {"btnPantsColor", 1010, {190, 90, 15, 14}, "...", "Pick the pants colour"},
        {"lblHair", 0, {10, 115, 14, 8}, "Hair", "Hair"},
        {"swatchHair", 1015, {35, 110, 150, 15}, nullptr, "Hair"},
        {"btnHairColor", 1011, {190, 110, 15, 14}, "...", "Pick the hair colour"},
        {"grpVisibility", 0, {5, 135, 205, 45}, "Skin &visibility", "Skin visibility"},
        {"sldVisibility", 1009, {10, 145, 195, 20}, nullptr, "Skin visibility"},
        {"lblVisible", 0, {10, 165, 21, 8}, "Visible", "Visible"},
        {"lblInvisible", 0, {180, 165, 26, 8}, "Invisible", "Invisible"},
        {"btnApply", 1004, {30, 185, 50, 14}, "&Apply", "Apply"},
        {"btnAbout", 1005, {85, 185, 50, 14}, "A&bout", "About"},
        {"btnExit", 1006, {140, 185, 50, 14}, "E&xit", "Exit"},
    };
    for (const auto &c : controls) {
        SCOPED_TRACE(c.name);
        QWidget *w = child<QWidget>(dialog.get(), c.name);
        ASSERT_NE(w, nullptr);
        const QRect expected = du.rect(c.units.x(), c.units.y(), c.units.width(), c.units.height());
        // Mapped to the dialog because pos() is relative to the parent widget, which need not be
        // the dialog itself.
        const QRect actual(w->mapTo(dialog.get(), QPoint(0, 0)), w->size());
        if (qobject_cast<QLabel *>(w)) {
            // A label whose word is wider than its place grows out of it, from its anchored side.
            EXPECT_TRUE(actual.contains(expected)) << actual.width() << " " << expected.width();
            EXPECT_EQ(actual.top(), expected.top());
            EXPECT_EQ(actual.height(), expected.height());
            // At least one side has to stay where it was, so a wider label may grow to the left or
            // to the right but not be shifted.
            EXPECT_TRUE(actual.left() == expected.left() || actual.right() == expected.right());
            EXPECT_LE(actual.width(), expected.width() + du.x(2)) << "English needs little more room";
        } else {
            EXPECT_EQ(actual, expected);
        }
        if (c.id) {
            EXPECT_EQ(w->property("dialogItemId").toInt(), c.id);
        }
        if (c.caption) {
            QString text;
            if (auto *b = qobject_cast<QPushButton *>(w))
                text = b->text();
            else if (auto *l = qobject_cast<QLabel *>(w))
                text = l->text();
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                text = g->title();
            EXPECT_EQ(text, QString::fromLatin1(c.caption));
        }
        // Asked through Qt's accessibility layer, as a screen reader would, so a name that Qt
        // derives from the caption counts as much as one set by hand.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromLatin1(c.accessible));
    }
    auto *slider = child<QSlider>(dialog.get(), "sldVisibility");
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 255);
    // 255 divides by 15 into 17 equal steps, so the last tick falls exactly on the end of the
    // slider.
    EXPECT_EQ(slider->tickInterval(), 15);
    EXPECT_EQ(slider->tickPosition(), QSlider::TicksAbove);
}

TEST(DialogUnitsTest, ConvertsTheWayTheDialogManagerDoes)
{
    // MS Sans Serif 8 pt at 96 dpi has base units 6 x 13.
    const DialogUnits du(6, 13);
    EXPECT_EQ(du.x(217), 326); // 325.5 rounds up
    EXPECT_EQ(du.y(207), 336); // 336.375
    EXPECT_EQ(du.x(1), 2);     // 1.5
    EXPECT_EQ(du.y(3), 5);     // 4.875
    // The width and height are converted by themselves and not as the distance between two edges:
    // 15 * 13 / 8 = 24.375 gives 24, and 14 * 13 / 8 = 22.75 gives 23.
    EXPECT_EQ(du.rect(10, 15, 140, 14), QRect(15, 24, 210, 23));

    // Real fonts give sensible base units for an 8 pt face.
    const DialogUnits real(DialogUnits::dialogFont());
    EXPECT_GE(real.baseX(), 5);
    EXPECT_LE(real.baseX(), 8);
    EXPECT_GE(real.baseY(), 11);
    EXPECT_LE(real.baseY(), 16);
}

TEST(AboutDialogTest, ShowsTitleCreditsAndAnOkButtonThatEndsIt)
{
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), u"About"_s);
    const DialogUnits du(about.font());
    EXPECT_EQ(about.size(), QSize(du.x(192), du.y(161)));
    auto *title = about.findChild<QLabel *>(u"lblTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Huebrush v2.5"_s);
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);
    auto *credits = about.findChild<QLabel *>(u"lblCredits"_s);
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->text().contains(u'@'));
    auto *ok = about.findChild<QPushButton *>(u"btnOK"_s);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), u"&OK"_s);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(QRect(ok->pos(), ok->size()), du.rect(70, 140, 50, 14));

    // exec() does not return before the dialog ends, so the click is queued ahead of it and
    // arrives once its event loop runs.
    QTimer::singleShot(0, ok, &QPushButton::click);
    EXPECT_EQ(about.exec(), int(QDialog::Accepted));
}

// The whole program: remembered path in, dialog, remembered path out.
class HuebrushRunTest : public HuebDialogTest
{
protected:
    // Runs the program with `script` acting on the open dialog once its event loop runs.
    void run(const std::function<void(QWidget *)> &script)
    {
        // Queued first, because runHuebrush() does not return while the dialog is open. Capturing
        // by reference works since run() is still waiting there when the script is called.
        QTimer::singleShot(0, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            script(dialog);
            // A script that clicked Exit has closed the dialog already. For the others this plays
            // the close box; otherwise the program would go on waiting.
            if (dialog->isVisible())
                dialog->close();
        });
        EXPECT_EQ(runHuebrush(m_store, m_services), 0);
    }

    // Lies under the temporary folder, so the path remembered for the real user is not touched.
    // Nothing here creates its parent folders, yet the tests expect write() to succeed.
    platform::RememberedPath m_store{QDir(m_dir.path()).filePath(u"config/Brindle/hueb.ini"_s)};
};

TEST_F(HuebrushRunTest, BrowseThenExitKeepsTheOldPath)
{
    const QString oldPath = ini("[Player]\nSkin_Color=16711680\n");
    const QString newPath = ini("[Player]\n", u"other.ini"_s);
    ASSERT_TRUE(m_store.write(oldPath));
    // The browser's answer reaches just the edit box. Since Exit follows with neither Load nor
    // Apply, the state and with it the remembered path stay as they were.
    m_services.nextFile = newPath;
    run([](QWidget *dialog) {
        click(dialog, "btnBrowse");
        click(dialog, "btnExit");
    });
    EXPECT_EQ(m_store.read(), std::optional<QString>(oldPath));
}

TEST_F(HuebrushRunTest, LoadOrApplyBeforeExitRemembersTheNewPath)
{
    for (const char *button : {"btnLoad", "btnApply"}) {
        SCOPED_TRACE(button);
        const QString oldPath = ini("[Player]\n");
        const QString newPath = ini("[Player]\n", u"other.ini"_s);
        // Put back in each round; otherwise the second button would pass on the new path that the
        // first one left in the store.
        ASSERT_TRUE(m_store.write(oldPath));
        m_services.nextFile = newPath;
        run([button](QWidget *dialog) {
            click(dialog, "btnBrowse");
            click(dialog, button);
            click(dialog, "btnExit");
        });
        EXPECT_EQ(m_store.read(), std::optional<QString>(newPath));
    }
}

TEST_F(HuebrushRunTest, ApplyToAMissingFileStillRemembersThatPath)
{
    ASSERT_TRUE(m_store.write(ini("[Player]\n")));
    run([this](QWidget *dialog) {
        // Apply takes the path over from the edit box even though it then refuses to write, and
        // the path taken over is what gets remembered.
        child<QLineEdit>(dialog, "txtConfigPath")->setText(missing());
        click(dialog, "btnApply");
        // the close box, not Exit
    });
    ASSERT_EQ(m_services.messages.size(), 1u);
    EXPECT_EQ(m_services.messages[0].text, u"The Varnok configuration file could not be found!"_s);
    EXPECT_EQ(m_store.read(), std::optional<QString>(missing()));
}

TEST_F(HuebrushRunTest, StartsFromTheRememberedFileAndWithBlackCustomColours)
{
    const QString path = ini("[Player]\nSkin_Color=-65536\n");
    ASSERT_TRUE(m_store.write(path));
    // The custom colours belong to QColorDialog as a whole and not to one dialog, so they carry
    // over from earlier use. The red one planted here makes sure that the black ones found at the
    // end come from the run.
    QColorDialog::setCustomColor(3, QColor(Qt::red));
    QString shownPath;
    // Outside the slider's range, so a script that did not run cannot pass for a reading. A skin
    // of -65536 has 255 as its top byte, which is position 1.
    int slider = -1;
    run([&](QWidget *dialog) {
        shownPath = child<QLineEdit>(dialog, "txtConfigPath")->text();
        slider = child<QSlider>(dialog, "sldVisibility")->value();
    });
    EXPECT_EQ(shownPath, path);
    EXPECT_EQ(slider, 1);
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::black)) << i;
}

} // namespace
