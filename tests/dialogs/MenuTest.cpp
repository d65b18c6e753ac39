/*
 * Drives a real Menu panel over a KestrunState in a temporary data folder and checks what the
 * panel shows, what it stores and which signals it sends. The fixture loads the panel with a fake
 * login entry that works on a plain bool, and settings are checked by saving them and searching
 * the written text. Where a test plays the next run of the program, it builds a new state and menu
 * on the same folder, so that what they show has to come from the saved file. State, kit and menu
 * are built in that order, since the kit is made from the state and the menu from both.
 */
#include "dialogs/Menu.h"
#include "core/KestrunState.h"
#include "dialogs/AboutWindow.h"
#include "platform/Autostart.h"
#include "platform/Screen.h"
#include "widgets/XPButton.h"

#include "TestKit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Plays the login entry with a bool owned by the test, which can preset it or read it afterwards
// and which has to outlive the fake. With works false, enable() and disable() report failure and
// leave the bool alone, while isEnabled() goes on telling what it holds.
class FakeAutostart final : public platform::Autostart
{
public:
    explicit FakeAutostart(bool *enabled, bool works = true) : m_enabled(enabled), m_works(works) {}
    bool enable() override
    {
        if (m_works)
            *m_enabled = true;
        return m_works;
    }
    bool disable() override
    {
        if (m_works)
            *m_enabled = false;
        return m_works;
    }
    bool isEnabled() const override { return *m_enabled; }

private:
    bool *m_enabled;
    bool m_works;
};

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(u"data"_s);
        QDir(m_dir.path()).mkpath(u"Games/Varnok"_s);
        m_state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
        m_state->setGameLocation(u"/nowhere/Varnok.exe"_s);
        m_state->setHidingEnabled(true);
        m_kit = testsupport::makeKit(*m_state);
        m_menu = std::make_unique<Menu>(m_state->game(), m_state->presence(), m_state->statusInterval(),
                                        m_state->settings(), m_state->dataDir(), *m_kit);
        // Swapped in before load(), which looks at the entry to set the startup box. Without the
        // fake the panel would work on the real login entry of whoever runs the tests.
        m_menu->setAutostart(std::make_unique<FakeAutostart>(&m_autostartOn));
        m_menu->load();
    }
    void TearDown() override
    {
        // The menu goes before the kit and the state it was built from. The About window does not
        // go with the menu, so it is deleted by hand; left alone, it would turn up in the next
        // test's search of the top-level widgets. That search returns a list of its own, so
        // deleting inside the loop does not disturb it.
        m_menu.reset();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<AboutWindow *>(w))
                delete w;
    }

    QString settings() const
    {
        // Saved first, so that the text holds what is in memory now and not what was last written.
        // The tests look for the key, the value and the CRLF together, so gizle=1 cannot be
        // matched by a longer value such as gizle=10.
        m_state->settings().save();
        return QString::fromLatin1(readFile(m_state->settingsFile()));
    }
    template <typename T> T *child(const char *name) const
    {
        // A wrong name is logged as a failure and still comes back as null, so a test that cannot
        // go on without the widget needs an ASSERT of its own.
        T *c = m_menu->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // The order matters for destruction, which runs from the bottom up: menu, kit, state and then
    // the folder their files are in.
    QTemporaryDir m_dir;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<widgets::WindowKit> m_kit;
    std::unique_ptr<Menu> m_menu;
    bool m_autostartOn = false;
};

TEST_F(MenuTest, LoadShowsTheStateAndTheTogglePlacesThePanelBesideTheSidebar)
{
    EXPECT_TRUE(child<QCheckBox>("hideinac")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("startup")->isChecked());
    EXPECT_TRUE(settings().contains(u"gizle=1\r\n"_s)) << "loading the box writes the setting back";
    EXPECT_EQ(child<XPButton>("konumayarla")->Caption(), u"Find Varnok.exe"_s);
    EXPECT_EQ(child<XPButton>("konumayarla")->toolTip(), u"Find 'Varnok.exe'"_s);
    EXPECT_FALSE(m_menu->isVisible());

    // The figures are twips. 19200 less 2880 is 16320, the edge the panel is placed from; another
    // 2200 to the left gives x = 14120, with y = 400, and both are turned into pixels for the
    // comparison below.
    m_state->idle().setGeometry(19200, 2880);
    m_state->idle().reset();
    m_menu->toggle();
    EXPECT_TRUE(m_menu->isVisible());
    EXPECT_EQ(m_state->menuOpen(), u"1"_s);
    EXPECT_EQ(m_menu->pos(), QPoint(platform::twipsToPixelsX(16320 - 2200), platform::twipsToPixelsY(400)));
    m_menu->toggle();
    EXPECT_FALSE(m_menu->isVisible());
    EXPECT_EQ(m_state->menuOpen(), u"0"_s);
}

// Escape hides the panel like the menu button, so the next press of the button opens it again.
TEST_F(MenuTest, EscapeHidesThePanel)
{
    // The empty name stands for the panel itself, so Escape is tried on a check box, on a radio
    // button and with no child as the target.
    for (const char *focus : {"hideinac", "statusEvery60", ""}) {
        SCOPED_TRACE(focus);
        m_menu->toggle();
        ASSERT_TRUE(m_menu->isVisible());
        QWidget *target = *focus ? child<QWidget>(focus) : static_cast<QWidget *>(m_menu.get());
        // Sent while the panel is still open: if Ctrl+Escape hid it as well, the plain Escape that
        // follows would prove nothing.
        QTest::keyClick(target, Qt::Key_Escape, Qt::ControlModifier);
        EXPECT_TRUE(m_menu->isVisible()) << "only Escape hides";
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(m_menu->isVisible());
        EXPECT_EQ(m_state->menuOpen(), u"0"_s);
    }
    // Shows that the open flag went down together with the panel in the last round. A flag left at
    // 1 could turn this press into a second hiding.
    m_menu->toggle();
    EXPECT_TRUE(m_menu->isVisible());
}

TEST_F(MenuTest, FindVarnokStoresThePathHidesAndReloads)
{
    const QString exe = m_dir.filePath(u"Games/Varnok/Varnok.exe"_s);
    // Just the INI file is written, not the program beside it, so the chosen path is stored
    // without the program having to exist. The nick Zed checked below can come from nowhere but
    // this file, which proves that the game's settings were read again from the new folder.
    writeFile(m_dir.filePath(u"Games/Varnok/Varnok.ini"_s), "[PLAYER]\r\nName=Zed\r\n");
    m_menu->setFileChooser([&] { return std::optional<QString>(exe); });
    m_menu->toggle();
    child<XPButton>("konumayarla")->click();
    EXPECT_EQ(m_state->gameLocation(), exe);
    EXPECT_TRUE(settings().contains(u"konum="_s + exe + u"\r\n"_s));
    EXPECT_FALSE(m_menu->isVisible());
    EXPECT_EQ(m_state->menuOpen(), u"0"_s);
    EXPECT_EQ(m_state->gameSettings().nick, u"Zed"_s);

    // Cancelling, or a dialog handing back nothing, keeps the stored path.
    for (const std::optional<QString> &answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        // The chooser holds a reference to the loop's answer, so it is replaced in each round and
        // must not be called once the loop is over.
        m_menu->setFileChooser([&] { return answer; });
        child<XPButton>("konumayarla")->click();
        EXPECT_EQ(m_state->gameLocation(), exe);
        EXPECT_TRUE(settings().contains(u"konum="_s + exe + u"\r\n"_s));
    }
}

TEST_F(MenuTest, BoxesWriteTheirSettingsAndSwitchWhatTheyName)
{
    auto *hide = child<QCheckBox>("hideinac");
    // The box starts checked, and a check box sends toggled only on a real change. Setting it to
    // true first would do nothing and test nothing.
    hide->setChecked(false);
    EXPECT_FALSE(m_state->hidingEnabled());
    EXPECT_TRUE(settings().contains(u"gizle=0\r\n"_s));
    hide->setChecked(true);
    EXPECT_TRUE(m_state->hidingEnabled());
    EXPECT_TRUE(settings().contains(u"gizle=1\r\n"_s));

    auto *start = child<QCheckBox>("startup");
    start->setChecked(true);
    EXPECT_TRUE(m_autostartOn);
    EXPECT_TRUE(settings().contains(u"baslangic=1\r\n"_s));
    start->setChecked(false);
    EXPECT_FALSE(m_autostartOn);
    EXPECT_TRUE(settings().contains(u"baslangic=0\r\n"_s));

    // An entry that cannot be made leaves the box clear and the setting as it was.
    m_menu->setAutostart(std::make_unique<FakeAutostart>(&m_autostartOn, false));
    // The menu takes the tick back within this same call, which is why the box can be checked on
    // the next line without running the event loop.
    start->setChecked(true);
    EXPECT_FALSE(start->isChecked());
    EXPECT_TRUE(settings().contains(u"baslangic=0\r\n"_s));
}

TEST_F(MenuTest, StatusRefreshChoiceIsStoredAndShownOnTheNextRun)
{
    const char *names[] = {"statusEvery30", "statusEvery60", "statusEvery300", "statusEveryOff"};
    // Gathers each checked button instead of stopping at the first, so comparing with a list of
    // one name also proves that the other three are clear.
    const auto checked = [&] {
        QStringList on;
        for (const char *name : names)
            if (child<QRadioButton>(name)->isChecked())
                on << QString::fromLatin1(name);
        return on;
    };
    EXPECT_EQ(checked(), QStringList{u"statusEvery60"_s}) << "one minute unless chosen otherwise";
    EXPECT_EQ(child<QRadioButton>("statusEveryOff")->text(), u"Off"_s);

    QList<int> told;
    // told is captured by reference. The connection ends with the state, which is destroyed in the
    // second loop below while told still exists.
    QObject::connect(m_state.get(), &KestrunState::statusEveryChanged, [&](int seconds) { told << seconds; });
    // Each pick differs from the one before it, starting from the sixty seconds shown at first, so
    // each click is a real change.
    const struct
    {
        const char *name;
        int seconds;
    } picks[] = {{"statusEveryOff", 0}, {"statusEvery300", 300}, {"statusEvery30", 30}};
    for (const auto &pick : picks) {
        child<QRadioButton>(pick.name)->click();
        EXPECT_EQ(m_state->statusEverySeconds(), pick.seconds);
        EXPECT_TRUE(settings().contains(u"statusEvery=%1\r\n"_s.arg(pick.seconds))) << pick.name;
        EXPECT_EQ(checked(), QStringList{QString::fromLatin1(pick.name)});
    }
    // One signal per click and no more: the radio button that loses its tick at the same moment
    // must not report a value of its own.
    EXPECT_EQ(told, (QList<int>{0, 300, 30}));

    // The next run reads it back from khub.txt; a value no choice names reads as the one minute.
    for (const auto &[stored, shown] : {std::pair{"300", "statusEvery300"},
                                        {"0", "statusEveryOff"},
                                        {"45", "statusEvery60"},
                                        {"soon", "statusEvery60"}}) {
        // Taken down in the reverse of the building order. The file is then replaced while no
        // state is alive, so the new one cannot show a value that was merely left in memory.
        m_menu.reset();
        m_kit.reset();
        m_state.reset();
        writeFile(m_dir.filePath(u"data/khub.txt"_s), "[kHub]\r\nstatusEvery="_ba + stored + "\r\n");
        m_state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
        m_kit = testsupport::makeKit(*m_state);
        m_menu = std::make_unique<Menu>(m_state->game(), m_state->presence(), m_state->statusInterval(),
                                        m_state->settings(), m_state->dataDir(), *m_kit);
        m_menu->setAutostart(std::make_unique<FakeAutostart>(&m_autostartOn));
        m_menu->load();
        EXPECT_EQ(checked(), QStringList{QString::fromLatin1(shown)}) << stored;
    }
}

TEST_F(MenuTest, AboutOpensOnceAndExitIsAskedFor)
{
    m_menu->toggle();
    child<XPButton>("hakkinda")->click();
    EXPECT_FALSE(m_menu->isVisible());
    EXPECT_EQ(m_state->menuOpen(), u"0"_s);
    AboutWindow *about = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *a = qobject_cast<AboutWindow *>(w))
            about = a;
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(m_kit->find<AboutWindow>(), about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), u"Kestrun v1.0 - About"_s);
    // The panel is hidden by now, but click() needs the button to be enabled, not visible.
    child<XPButton>("hakkinda")->click();
    EXPECT_EQ(m_kit->find<AboutWindow>(), about) << "a second opening brings the same window forward";
    // find() returns a single window and would not betray a second one, so the top-level widgets
    // are counted as well.
    int abouts = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        abouts += qobject_cast<AboutWindow *>(w) ? 1 : 0;
    EXPECT_EQ(abouts, 1);

    int exits = 0;
    QObject::connect(m_menu.get(), &Menu::exitRequested, [&] { ++exits; });
    child<XPButton>("cikis")->click();
    EXPECT_EQ(exits, 1);
}

TEST(AboutWindow, CaptionAndCredits)
{
    // A third number of 0 is left out of the caption: 2, 3, 0 gives v2.3, while 2, 3, 4 gives
    // v2.3.4.
    EXPECT_EQ(AboutWindow::caption(1, 0, 0), u"Kestrun v1.0 - About"_s);
    EXPECT_EQ(AboutWindow::caption(2, 3, 0), u"Kestrun v2.3 - About"_s);
    EXPECT_EQ(AboutWindow::caption(2, 3, 4), u"Kestrun v2.3.4 - About"_s);

    const QStringList lines = AboutWindow::creditText().split(u'\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], u"- Kestrun -"_s);
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].startsWith(u"Made by "_s));
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_TRUE(lines[4].startsWith(u"Email : "_s));
    EXPECT_TRUE(lines[5].startsWith(u"Web : "_s));

    KestrunState state(QDir::tempPath());
    const auto kit = testsupport::makeKit(state);
    // Made with new because the window deletes itself once closed; an object on the stack would be
    // destroyed twice.
    auto *about = new AboutWindow(*kit);
    about->show();
    auto *close = about->findChild<XPButton *>(u"kapat"_s);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Caption(), u"Close"_s);
    EXPECT_EQ(about->findChild<QLabel *>(u"Label1"_s)->text(), AboutWindow::creditText());
    QPointer<AboutWindow> guard(about);
    close->click();
    // Closing merely posts the deletion, and no event loop runs here to carry it out. Delivering
    // that one kind of event by hand lets the guard go null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull()) << "closing unloads the window";
}

} // namespace

// The box shows the entry that is there (it was clear after every restart); showing it neither
// rewrites the entry nor the setting. The real entry names the data folder this copy runs with.
TEST_F(MenuTest, StartAtLoginBoxShowsTheEntryThatExists)
{
    // Set before the menu below is built. The fixture's own menu was loaded while the entry was
    // off, so it cannot serve here.
    m_autostartOn = true;
    Menu menu(m_state->game(), m_state->presence(), m_state->statusInterval(), m_state->settings(),
              m_state->dataDir(), *m_kit);
    int changes = 0;
    auto *box = menu.findChild<QCheckBox *>(u"startup"_s);
    ASSERT_NE(box, nullptr);
#ifndef Q_OS_WIN
    EXPECT_EQ(box->text(), u"Start at login"_s);
#endif
    menu.setAutostart(std::make_unique<FakeAutostart>(&m_autostartOn));
    // Connected before load(), so that a tick made through toggled would be counted. Such a signal
    // would look like the player's own click, and the entry and the setting would be written just
    // for showing the box.
    QObject::connect(box, &QCheckBox::toggled, [&] { ++changes; });
    menu.load();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(settings().contains(u"baslangic"_s));

#ifndef Q_OS_WIN
    // The real entry, in a config folder of our own.
    QTemporaryDir config;
    // A null value means that the variable was not set, which is different from set but empty. The
    // restore below depends on this to choose between removing the variable and putting the old
    // value back.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    {
        // No fake is set on this menu, so ticking its box writes a real desktop entry, which lands
        // in the temporary folder because the variable was changed first.
        Menu real(m_state->game(), m_state->presence(), m_state->statusInterval(), m_state->settings(),
                  m_state->dataDir(), *m_kit);
        real.load();
        auto *realBox = real.findChild<QCheckBox *>(u"startup"_s);
        EXPECT_FALSE(realBox->isChecked());
        realBox->setChecked(true);
    }
    old.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", old);
    const QByteArray entry = readFile(config.filePath(u"autostart/kestrun.desktop"_s));
    // Program, option and folder are quoted one by one, so a data folder with a space in its name
    // stays a single argument. The line breaks at both ends pin the whole line, so that nothing
    // may follow the folder.
    const QByteArray exec = "\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() +
                            "\" \"--data-dir\" \"" + m_dir.filePath(u"data"_s).toUtf8() + "\"\n";
    EXPECT_TRUE(entry.contains(exec)) << entry.toStdString();
#endif
}

// Friend notices: the box shows the stored choice, and a change is stored under a key of its own for the
// next run. The Friends button asks the sidebar for the friends window and hides the panel.
TEST_F(MenuTest, FriendNoticesBoxIsStoredAndFriendsAsksForTheWindow)
{
    auto *box = child<QCheckBox>("friendNotifications");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked()) << "on unless turned off";
    box->click();
    EXPECT_FALSE(m_state->settings().flag(settings::Key::FriendNotifications));
    EXPECT_TRUE(settings().contains(u"friendNotifications=0\r\n"_s)) << settings().toStdString();

    m_menu.reset();
    // Reads the file that the settings() call above has just saved. The fixture's state is kept
    // alive beside it, because m_kit was made from that one and is used again for the new menu.
    auto state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
    state->setGameLocation(u"/nowhere/Varnok.exe"_s);
    Menu again(state->game(), state->presence(), state->statusInterval(), state->settings(), state->dataDir(),
               *m_kit);
    again.setAutostart(std::make_unique<FakeAutostart>(&m_autostartOn));
    again.load();
    EXPECT_FALSE(again.findChild<QCheckBox *>(u"friendNotifications"_s)->isChecked());

    QSignalSpy asked(&again, &Menu::friendsRequested);
    again.toggle();
    auto *friends = again.findChild<XPButton *>(u"friendsButton"_s);
    ASSERT_NE(friends, nullptr);
    friends->click();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_FALSE(again.isVisible());
}
