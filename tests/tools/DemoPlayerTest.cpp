#include "tools/DemoPlayer.h"
#include "core/KestrunState.h"
#include "widgets/XPButton.h"

#include "StandinGame.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::writeFile;

namespace {

const QString kSelectFirst = u"Select a demo first."_s;

// The fixture has the same name as the window class, so the tests write the window's type as
// tools::DemoPlayer.
class DemoPlayer : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(game.ok()) << game.error().toStdString(); }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the windows go while the
        // state and kit they were given still exist. A window that has already deleted itself
        // leaves a null QPointer, and deleting null does nothing.
        for (const QPointer<tools::DemoPlayer> &w : m_windows)
            delete w.data();
    }

    // Makes the window directly instead of through the kit's showOrRaise, so one test can have two
    // at a time. The window is not shown yet: a test that checks isVisible() on a control has to
    // call show() first.
    tools::DemoPlayer *openPlayer()
    {
        auto *w = new tools::DemoPlayer(game.state().game(), game.state().launcher(), game.kit());
        m_windows.append(w);
        return w;
    }

    // A wrong object name is reported by name. ASSERT needs a function returning void, so this
    // uses EXPECT and hands the pointer back either way.
    template <typename T> static T *child(tools::DemoPlayer *w, const char *name)
    {
        T *found = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QStringList shown(tools::DemoPlayer *w)
    {
        QStringList names;
        auto *list = child<QListWidget>(w, "List1");
        for (int i = 0; i < list->count(); ++i)
            names.append(list->item(i)->text());
        return names;
    }
    // Clicks the row as a player would, so the window's own selection handling runs. The click
    // goes to the viewport because visualItemRect gives viewport coordinates. The match is on the
    // whole text, so an empty name finds the empty row.
    static void pick(tools::DemoPlayer *w, const QString &name)
    {
        auto *list = child<QListWidget>(w, "List1");
        const QList<QListWidgetItem *> items = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
    }
    static void play(tools::DemoPlayer *w)
    {
        QTest::mouseClick(child<XPButton>(w, "Label2"), Qt::LeftButton);
    }
    static QLabel *uyari(tools::DemoPlayer *w) { return child<QLabel>(w, "uyari"); }

    // Removes the whole folder first, so none of the generated demos stay in the list. Tests call
    // it before they open a window.
    void replaceDemos(const QStringList &files)
    {
        QDir demos(game.path(u"Demos"_s));
        ASSERT_TRUE(demos.removeRecursively());
        ASSERT_TRUE(QDir().mkpath(demos.path()));
        for (const QString &f : files)
            writeFile(demos.filePath(f), "VRD1");
    }

    StandinGame game;
    QList<QPointer<tools::DemoPlayer>> m_windows;
};

} // namespace

TEST_F(DemoPlayer, ListsTheDemosWithoutInfoAndIntro)
{
    tools::DemoPlayer *w = openPlayer();
    w->show();
    EXPECT_EQ(shown(w), (QStringList{u"ctf_final"_s, u"match01"_s, u"match02"_s}));
    auto *fileList = child<QListWidget>(w, "File1");
    auto *demoList = child<QListWidget>(w, "List1");
    EXPECT_FALSE(fileList->isVisible());
    // The visible list lies exactly over the hidden one, which holds the unfiltered files: the
    // three demos shown plus the two left out.
    EXPECT_EQ(demoList->geometry(), fileList->geometry());
    EXPECT_EQ(fileList->count(), 5); // every file of the folder, info.txt and intro.vrd included

    EXPECT_EQ(w->pickedDemo(), QString());
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), u"100"_s);
    EXPECT_FALSE(child<QCheckBox>(w, "freecam")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w, "yazilar")->isChecked());
    EXPECT_FALSE(uyari(w)->isVisible());

    pick(w, u"match01"_s);
    EXPECT_EQ(w->pickedDemo(), u"match01"_s);
}

TEST_F(DemoPlayer, ExactArgumentsReachTheGame)
{
    struct Case
    {
        bool freeCam;
        QString speed;
        bool noTexts;
        QStringList expected;
    };
    // The expected order is the switch, the name, the free camera flag, the speed and the flag for
    // no texts. One window plays the cases in turn, so each case sets the three inputs afresh.
    const Case cases[] = {
        {false, u"100"_s, false, {u"-demo"_s, u"match02"_s, u"0"_s, u"100"_s, u"0"_s}},
        {true, u"50"_s, false, {u"-demo"_s, u"match02"_s, u"1"_s, u"50"_s, u"0"_s}},
        {false, u"100"_s, true, {u"-demo"_s, u"match02"_s, u"0"_s, u"100"_s, u"1"_s}},
        {false, u"0"_s, false, {u"-demo"_s, u"match02"_s, u"0"_s, u"0"_s, u"0"_s}},
        {true, u"999"_s, true, {u"-demo"_s, u"match02"_s, u"1"_s, u"999"_s, u"1"_s}},
    };

    tools::DemoPlayer *w = openPlayer();
    w->show();
    pick(w, u"match02"_s);
    int runs = 0;
    for (const Case &c : cases) {
        child<QCheckBox>(w, "freecam")->setChecked(c.freeCam);
        child<QCheckBox>(w, "yazilar")->setChecked(c.noTexts);
        auto *speed = child<QLineEdit>(w, "Text1");
        // Typing adds to the text already there and the field holds at most three characters, so
        // the old speed has to go first.
        speed->clear();
        QTest::keyClicks(speed, c.speed);
        play(w);
        EXPECT_TRUE(uyari(w)->isVisible());
        EXPECT_EQ(uyari(w)->text(), u"Please Wait..."_s);
        // Waiting for one run more than before makes last() the run of this case and not of the
        // one before it.
        ASSERT_TRUE(game.waitForRuns(++runs));
        EXPECT_EQ(game.runs().last(), c.expected);
    }
    EXPECT_TRUE(game.messages.isEmpty());

    // The notice goes after its 3 seconds.
    auto *timer = child<QTimer>(w, "Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 3000);
    // Restarting with 1 ms takes the same timeout path without the wait. The interval is checked
    // first because start(1) replaces it.
    timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !uyari(w)->isVisible(); }, 2000));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(DemoPlayer, SpeedFieldTakesThreeCharacters)
{
    tools::DemoPlayer *w = openPlayer();
    auto *speed = child<QLineEdit>(w, "Text1");
    speed->clear();
    QTest::keyClicks(speed, u"12345"_s);
    EXPECT_EQ(speed->text(), u"123"_s);
}

TEST_F(DemoPlayer, NothingChosenShowsTheNoticeAndStartsNothing)
{
    // intro.vrd is filtered out, so the folder has a file but the list has no row to choose.
    replaceDemos({u"intro.vrd"_s});
    tools::DemoPlayer *w = openPlayer();
    w->show();
    EXPECT_TRUE(shown(w).isEmpty());
    play(w);
    EXPECT_TRUE(uyari(w)->isVisible());
    EXPECT_EQ(uyari(w)->text(), kSelectFirst);
    EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    // A game started by mistake would reach the log only a little later, so an immediate check
    // would prove nothing.
    QTest::qWait(200);
    EXPECT_TRUE(game.runs().isEmpty());
}

TEST_F(DemoPlayer, NameWithoutDotIsAnEmptyEntryThatPlaysNothing)
{
    replaceDemos({u"match01.vrd"_s, u"notes"_s});
    tools::DemoPlayer *w = openPlayer();
    w->show();
    EXPECT_EQ(shown(w), (QStringList{u"match01"_s, QString()}));

    pick(w, u"match01"_s);
    play(w);
    ASSERT_TRUE(game.waitForRuns(1));

    // After a play the notice must not claim "Please Wait..." when nothing starts.
    pick(w, QString());
    // An empty row that is picked looks the same to pickedDemo() as no pick at all, which is why
    // playing it gives the "Select a demo first." notice.
    EXPECT_EQ(w->pickedDemo(), QString());
    play(w);
    EXPECT_EQ(uyari(w)->text(), kSelectFirst);
    QTest::qWait(200);
    EXPECT_EQ(game.runs().size(), 1);
}

TEST_F(DemoPlayer, EachFieldReachesTheGameAsOneArgument)
{
    // Four names for four outcomes: spaces and a quote are played as they stand, a leading dash is
    // refused in the notice, and a tab is refused in a message box. The first name has several
    // dots and loses only what follows the last.
    replaceDemos({u"x -join 1.2.3.4 23073.vrd"_s, u"ab\"cd.vrd"_s, u"-mod evil.vrd"_s, u"tab\there.vrd"_s});
    tools::DemoPlayer *w = openPlayer();
    w->show();
    pick(w, u"x -join 1.2.3.4 23073"_s);
    auto *speed = child<QLineEdit>(w, "Text1");
    // The speeds set here fit the field's limit of three characters, so they arrive uncut.
    speed->setText(u"5 0"_s);
    play(w);
    ASSERT_TRUE(game.waitForRuns(1));
    EXPECT_EQ(game.runs().last(),
              (QStringList{u"-demo"_s, u"x -join 1.2.3.4 23073"_s, u"0"_s, u"5 0"_s, u"0"_s}));

    pick(w, u"ab\"cd"_s);
    speed->setText(u"\\\"x"_s);
    play(w);
    ASSERT_TRUE(game.waitForRuns(2));
    EXPECT_EQ(game.runs().last(), (QStringList{u"-demo"_s, u"ab\"cd"_s, u"0"_s, u"\\\"x"_s, u"0"_s}));

    // A name the game would read as a switch is not played; a control character is refused with a
    // message, in the name or in the speed.
    pick(w, u"-mod evil"_s);
    play(w);
    EXPECT_TRUE(uyari(w)->text().contains(u"rename"_s));
    pick(w, u"tab\there"_s);
    speed->setText(u"100"_s);
    play(w);
    pick(w, u"x -join 1.2.3.4 23073"_s);
    // The name picked here has already played, so only the line feed in the speed can cause the
    // refusal.
    speed->setText(u"1\n"_s);
    play(w);
    // Three plays were refused but only two gave a message: the name with the leading dash was
    // answered in the notice label.
    ASSERT_EQ(game.messages.size(), 2);
    EXPECT_TRUE(game.messages[0].contains(u"control characters"_s));
    EXPECT_TRUE(game.messages[1].contains(u"speed"_s));
    QTest::qWait(200);
    EXPECT_EQ(game.runs().size(), 2);
}

TEST_F(DemoPlayer, RefreshStartsOverFromTheFolder)
{
    tools::DemoPlayer *w = openPlayer();
    w->show();
    // Moved away from its first position so that the last check can tell a window that stayed put
    // from one placed anew.
    w->move(40, 50);
    pick(w, u"match01"_s);
    child<QCheckBox>(w, "freecam")->setChecked(true);
    child<QCheckBox>(w, "yazilar")->setChecked(true);
    child<QLineEdit>(w, "Text1")->setText(u"50"_s);
    play(w);
    ASSERT_TRUE(game.waitForRuns(1));
    // The new name sorts before the others, so it also shows that the list is rebuilt in order and
    // not just added to.
    writeFile(game.path(u"Demos/aaa_new.vrd"_s), "VRD1");

    QTest::mouseClick(child<XPButton>(w, "Label7"), Qt::LeftButton);
    EXPECT_EQ(shown(w), (QStringList{u"aaa_new"_s, u"ctf_final"_s, u"match01"_s, u"match02"_s}));
    EXPECT_EQ(w->pickedDemo(), QString());
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), u"100"_s);
    EXPECT_FALSE(child<QCheckBox>(w, "freecam")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(w, "yazilar")->isChecked());
    // The play above left the notice up with its 3 second timer running. Refresh has to hide the
    // one and stop the other.
    EXPECT_FALSE(uyari(w)->isVisible());
    EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_EQ(uyari(w)->text(), kSelectFirst);
    EXPECT_EQ(w->pos(), QPoint(40, 50));
}

TEST_F(DemoPlayer, NoDemosFolderGivesAnEmptyListAndSaysWhy)
{
    ASSERT_TRUE(QDir(game.path(u"Demos"_s)).removeRecursively());
    tools::DemoPlayer *w = openPlayer();
    w->show();
    EXPECT_TRUE(shown(w).isEmpty());
    EXPECT_TRUE(uyari(w)->isVisible());
    EXPECT_TRUE(uyari(w)->text().contains(u"Demos"_s));
    // The timer is not started, so the reason stays in view instead of going after 3 seconds.
    EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive());

    // The location now names a different program, so there is no demo folder path at all, and the
    // notice names the expected program instead of the folder.
    game.state().setGameLocation(game.path(u"Config.exe"_s));
    tools::DemoPlayer *other = openPlayer();
    other->show();
    EXPECT_EQ(other->demoFolder(), QString());
    EXPECT_TRUE(shown(other).isEmpty());
    EXPECT_TRUE(uyari(other)->text().contains(u"Varnok.exe"_s));
}

TEST_F(DemoPlayer, GameThatCannotStartIsReported)
{
    // Only the program is removed; the Demos folder stays, so a demo can still be picked and the
    // failure comes at the start itself.
    ASSERT_TRUE(QFile::remove(game.exe()));
    tools::DemoPlayer *w = openPlayer();
    w->show();
    pick(w, u"match01"_s);
    play(w);
    EXPECT_EQ(game.messages, QStringList{u"Cannot find Varnok.exe"_s});
    EXPECT_FALSE(uyari(w)->isVisible());
}

TEST_F(DemoPlayer, ActivityResetsTheIdleCounter)
{
    tools::DemoPlayer *w = openPlayer();
    w->show();
    IdleMachine &idle = game.state().idle();
    for (const char *name : {"List1", "Text1", "freecam", "yazilar", "Label1", "Label3", "Label4", "Label8",
                             "Label2", "Label7", "kapat"}) {
        // One reset and two ticks bring the counter to exactly 2, so the 0 below can come only
        // from the mouse move.
        idle.resetIdle();
        idle.idleTick();
        idle.idleTick();
        ASSERT_EQ(game.state().idleCounter(), 2);
        QWidget *control = child<QWidget>(w, name);
        // Mouse events for a list arrive at its viewport, not at the list widget.
        if (auto *list = qobject_cast<QListWidget *>(control))
            control = list->viewport();
        QTest::mouseMove(control);
        EXPECT_EQ(game.state().idleCounter(), 0) << name;
    }
}

TEST_F(DemoPlayer, OpenShowsTheOnePlayer)
{
    // The kit keeps one window per type, so the second call returns the first window. It is not
    // added to m_windows because its close button deletes it, which happens later in the event
    // loop; the QPointer shows when.
    QPointer<tools::DemoPlayer> first = game.openTool<tools::DemoPlayer>();
    EXPECT_EQ(game.openTool<tools::DemoPlayer>(), first.data());
    QTest::mouseClick(child<XPButton>(first, "kapat"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 2000));
    tools::DemoPlayer *second = game.openTool<tools::DemoPlayer>();
    m_windows.append(second);
    // Compared with null and not with the old window, since a new object may get the address of a
    // deleted one.
    EXPECT_NE(second, nullptr);
}
