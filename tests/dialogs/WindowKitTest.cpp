// The window kit's one open copy of each window, on real windows of the program.
#include "widgets/WindowKit.h"
#include "core/KestrunState.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/AddFeedWindow.h"
#include "dialogs/AddServerWindow.h"

#include "TestKit.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using widgets::WindowKit;

namespace {

// Opens real windows through a kit whose state lives in a temporary folder. The windows are given
// parts of that state, so TearDown deletes those still around before the members are destroyed.
class WindowKitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(u"data"_s);
        m_state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
        m_kit = testsupport::makeKit(*m_state);
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<widgets::ToolWindow *>(w))
                delete w;
    }

    // Counts the builds, as the sidebar's buttons would open the windows.
    AddServerWindow *showAddServer()
    {
        // The builder runs only when no window of this type is open, so m_builds counts the
        // windows made and not the calls.
        return m_kit->showOrRaise<AddServerWindow>([this] {
            ++m_builds;
            return new AddServerWindow(m_state->launchFields(), m_state->servers());
        });
    }
    AddFeedWindow *showAddFeed()
    {
        return m_kit->showOrRaise<AddFeedWindow>([this] {
            ++m_builds;
            return new AddFeedWindow(m_state->feeds(), *m_kit);
        });
    }

    QTemporaryDir m_dir;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<WindowKit> m_kit;
    int m_builds = 0;
};

TEST_F(WindowKitTest, OneWindowPerTypeAndANewOneOnceTheOldClosed)
{
    // Connected ahead of the first opening. Three calls follow but only two windows are made, and
    // the count of 2 shows that raising a window already open sends no signal.
    QSignalSpy opened(m_kit.get(), &WindowKit::opened);
    EXPECT_EQ(m_kit->find<AddServerWindow>(), nullptr);

    // A QPointer, because the window is deleted later in the test and the pointer has to turn null
    // by itself then.
    QPointer<AddServerWindow> server = showAddServer();
    ASSERT_TRUE(server);
    EXPECT_TRUE(server->isVisible());
    EXPECT_EQ(showAddServer(), server.data());
    EXPECT_EQ(m_kit->find<AddServerWindow>(), server.data());
    AddFeedWindow *feed = showAddFeed();
    EXPECT_NE(static_cast<QWidget *>(feed), static_cast<QWidget *>(server.data()));
    EXPECT_EQ(m_kit->find<AddFeedWindow>(), feed);
    EXPECT_EQ(m_builds, 2);
    ASSERT_EQ(opened.count(), 2);
    EXPECT_EQ(opened.at(0).at(0).value<QWidget *>(), server.data());

    // Closed, its deletion still pending: no longer the open one, and the next opening builds anew.
    server->close();
    // close() leaves the object in place until its deletion is delivered, so find() has to leave
    // out a closed window that still exists; waiting for a null pointer would not be enough.
    ASSERT_TRUE(server);
    EXPECT_EQ(m_kit->find<AddServerWindow>(), nullptr);
    AddServerWindow *fresh = showAddServer();
    EXPECT_NE(fresh, server.data());
    EXPECT_EQ(m_kit->find<AddServerWindow>(), fresh);
    EXPECT_EQ(m_builds, 3);
    // The other type is untouched.
    EXPECT_EQ(m_kit->find<AddFeedWindow>(), feed);

    // Delivers the pending deletion. The end of the old window must not wipe out the kit's record
    // of the new one of the same type, which the last line checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(server.isNull());
    EXPECT_EQ(m_kit->find<AddServerWindow>(), fresh);
}

TEST_F(WindowKitTest, OnlyANewWindowIsPlaced)
{
    int placed = 0;
    // Counts its own calls, so the test can tell a window that was placed again from one that
    // merely ended up in the same spot.
    const auto place = [&](AboutWindow *w) {
        ++placed;
        WindowKit::centreOnScreen(w);
    };
    AboutWindow *about = m_kit->showOrRaise<AboutWindow>([this] { return new AboutWindow(*m_kit); }, place);
    EXPECT_EQ(placed, 1);
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The window's top left corner is the middle of the usable screen area less the middle of the
    // window's own rectangle, which brings the two middles together.
    EXPECT_EQ(about->pos(), screen->availableGeometry().center() - about->rect().center());

    // Moved by the player, then opened again: it stays where the player put it.
    about->move(about->pos() + QPoint(7, 9));
    // Read back instead of computed, so the comparison below holds even if the window system did
    // not put the window exactly where it was asked to.
    const QPoint moved = about->pos();
    EXPECT_EQ(m_kit->showOrRaise<AboutWindow>([this] { return new AboutWindow(*m_kit); }, place), about);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(about->pos(), moved);
}

TEST_F(WindowKitTest, WatchedEventsResetTheIdleCounter)
{
    AddFeedWindow *feed = showAddFeed();
    // Brings the counter above zero before each case. A case that resets it leaves 0 behind, and
    // without fresh ticks the next one could not tell an event that resets from one that does not.
    const auto idle = [&] {
        m_state->idle().resetIdle();
        m_state->idle().idleTick();
        m_state->idle().idleTick();
        return m_state->idleCounter();
    };
    auto *address = feed->findChild<QWidget *>(u"adres"_s);
    auto *name = feed->findChild<QWidget *>(u"rssismi"_s);
    ASSERT_TRUE(address && name);

    struct Case
    {
        const char *what;
        QWidget *target;
        QEvent::Type type;
        bool resets;
    };
    // adres watches mouse moves and keys; rssismi watches nothing; no watched widget counts a press.
    for (const Case &c : {Case{"move over adres", address, QEvent::MouseMove, true},
                          Case{"key in adres", address, QEvent::KeyPress, true},
                          Case{"press on adres", address, QEvent::MouseButtonPress, false},
                          Case{"move over rssismi", name, QEvent::MouseMove, false},
                          Case{"key in rssismi", name, QEvent::KeyPress, false}}) {
        ASSERT_GT(idle(), 0);
        if (c.type == QEvent::KeyPress) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
            QCoreApplication::sendEvent(c.target, &key);
        } else {
            // A move carries no button, while a press names the left one both as its cause and as
            // held down. The event goes straight to the widget, so the real pointer does not have
            // to be there.
            QMouseEvent mouse(c.type, QPointF(2, 2), c.target->mapToGlobal(QPointF(2, 2)),
                              c.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              c.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(c.target, &mouse);
        }
        // Works both ways: the counter must be back at 0 where a reset is expected, and must have
        // kept its ticks where it is not.
        EXPECT_EQ(m_state->idleCounter() == 0, c.resets) << c.what;
    }
}

} // namespace
