/*
 * Runs the sidebar's favourites list and news reader on a bare host window, against loopback game
 * and web servers and, for notices, a private D-Bus. PanelHost builds the state, the window kit
 * and the controls; a test then fills the state, puts a panel on top and drives it through its
 * signals, buttons and timers. Answers arrive through the event loop, so the tests wait on a
 * condition or a signal before they look. A panel works on the fixture's state and controls and
 * has to be gone before them.
 */
#include "core/KestrunState.h"
#include "dialogs/AddFeedWindow.h"
#include "dialogs/AddServerWindow.h"
#include "mainwindow/RssPanel.h"
#include "mainwindow/ServerListPanel.h"
#include "morphlistbox/ListProbe.h"
#include "morphlistbox/MorphListBox.h"
#include "query/DesktopNotifier.h"
#include "query/HistoryDatabase.h"
#include "query/HistoryPlot.h"
#include "query/ServerHistory.h"
#include "query/ServerInfoWindow.h"
#include "widgets/XPButton.h"

#include "FakeNotificationService.h"
#include "LoopbackAseServer.h"
#include "LoopbackHttpServer.h"
#include "TestKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using morphlistbox::MorphListBox;
using query::ServerInfoWindow;

namespace {

// Reads the captions from top to bottom, so a comparison checks the order as well as the texts. An
// empty list gives an empty result.
QStringList rows(const MorphListBox *list)
{
    QStringList out;
    for (int i = 0; i < list->ListCount(); ++i)
        out << list->List(i);
    return out;
}

// Compares the lower 24 bits only, so 0xFF378E3C and 0x00378E3C count as the same colour whatever
// their alpha. One exactly equal pixel is enough; a blended or slightly shifted shade does not
// count.
bool showsColour(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu))
                return true;
    return false;
}

// The sidebar's controls the two panels take over, on a bare host window.
class PanelHost : public ::testing::Test
{
protected:
    // The data folder is made before the state that works in it, and the host before the controls
    // it parents. The host is shown last: children created earlier appear with it, while those
    // hidden explicitly stay hidden. Without a shown host every isVisible() check in the tests
    // would be false.
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath(u"data"_s);
        m_state = std::make_unique<KestrunState>(m_dir.filePath(u"data"_s));
        m_kit = testsupport::makeKit(*m_state);
        m_host = std::make_unique<QWidget>();
        m_servers = {button("ekle", u"Add"_s), button("sil", u"Del"_s)};
        m_news.foldButton = m_rssAcKapa = button("rssAcKapa", u"-"_s);
        m_news.caption = label("Label8");
        m_news.refreshCaption = label("Label9");
        m_news.loadingLabel = label("yukleniyor");
        m_news.loadingLabel->hide();
        m_news.notesCaption = label("Label5");
        m_news.notesCaption->hide();
        m_news.addButton = button("addRss", u"Add"_s);
        m_news.deleteButton = button("delRss", u"Del"_s);
        m_news.notes = m_notlar = new QPlainTextEdit(m_host.get());
        m_notlar->setObjectName(u"notlar"_s);
        m_notlar->hide();
        m_news.refreshMinutes = m_refreshtime = new QLineEdit(u"60"_s, m_host.get());
        m_refreshtime->setObjectName(u"refreshtime"_s);
        m_news.refreshTimer = m_refreshTimer = new QTimer(m_host.get());
        m_host->show();
    }

    // Runs before the fixture's members are destroyed, so the state and the kit still exist while
    // the windows opened from them go. A derived fixture that overrides this has to call it.
    void TearDown() override
    {
        // Deleting a window deletes the menus it owns, which are top-level widgets of the list too.
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<AddServerWindow *>(w) || qobject_cast<AddFeedWindow *>(w) ||
                qobject_cast<ServerInfoWindow *>(w))
                windows.append(w);
        // A window that went with an earlier one has left a null QPointer here, and deleting null
        // does nothing. Plain pointers would be deleted twice.
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
    }

    // The host owns the button. Its object name is the key by which child() finds it again.
    XPButton *button(const char *name, const QString &caption)
    {
        auto *b = new XPButton(caption, m_host.get());
        b->setObjectName(QString::fromLatin1(name));
        return b;
    }
    QLabel *label(const char *name)
    {
        auto *l = new QLabel(QString::fromLatin1(name), m_host.get());
        l->setObjectName(QString::fromLatin1(name));
        return l;
    }
    // Searches the host's whole tree, so it also finds controls deeper down. It gives null unless
    // both the class and the name fit, so a wrong class looks the same as a missing control.
    template <class T> T *child(const char *name)
    {
        return m_host->findChild<T *>(QString::fromLatin1(name));
    }
    // Filled by position, so the order has to follow the members of ServerListServices. The two
    // callbacks hold the state by reference and may only be called while it lives. The second also
    // carries what a click on the notice shall do, and moves it on because it is not needed here
    // again.
    ServerListServices services()
    {
        KestrunState &s = *m_state;
        return {s.files(),
                s.launchFields(),
                s.launcher(),
                s.autoJoin(),
                s.statusInterval(),
                [&s](const QString &title, const QString &body) { s.notify(title, body); },
                s.settings(),
                s.friends(),
                [&s](const QString &title, const QString &body, std::function<void()> onClick) {
                    s.notify(title, body, std::move(onClick));
                }};
    }

    // Members are destroyed from the bottom up: the host with its controls first, then the kit,
    // then the state, and last the folder that holds the state's files. Moving a declaration
    // changes that order.
    QTemporaryDir m_dir;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<widgets::WindowKit> m_kit;
    std::unique_ptr<QWidget> m_host;
    // These four belong to the host and are kept here only for direct access. The control sets
    // below hand the panels the same objects.
    XPButton *m_rssAcKapa = nullptr;
    QPlainTextEdit *m_notlar = nullptr;
    QLineEdit *m_refreshtime = nullptr;
    QTimer *m_refreshTimer = nullptr;
    ServerListControls m_servers;
    NewsControls m_news;
};

// ---- server list --------------------------------------------------------------------------------

using ServerList = PanelHost;

TEST_F(ServerList, ListsShowThePairRowForRow)
{
    m_state->servers().append(u"Friday"_s, u"12.34.56.78:23073"_s);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    EXPECT_EQ(rows(panel.list()), QStringList{u"Friday"_s});
    EXPECT_TRUE(panel.list()->isVisible());
    // The stored look of the sidebar's list: green rows with white text, in the order added.
    EXPECT_EQ(panel.list()->BackColor1(), 0x00378E3Cu);
    EXPECT_EQ(panel.list()->TextColor(), 0x00FFFFFFu);
    EXPECT_FALSE(panel.list()->Sorted());

    // Added while the panel already exists, so the list has to follow the state by itself. "Alpha"
    // stays behind "Friday" because the rows are not sorted, and the addresses keep the same order
    // as the captions.
    m_state->servers().append(u"Alpha"_s, u"1.1.1.1:1"_s);
    EXPECT_EQ(rows(panel.list()), (QStringList{u"Friday"_s, u"Alpha"_s}));
    EXPECT_EQ(m_state->servers().values(), (QStringList{u"12.34.56.78:23073"_s, u"1.1.1.1:1"_s}));
}

// Favourites at a glance: one full, one free and one silent server show three different marks, with
// the counts, map and ping in the row's tool tip; the marks follow the servers on the next sweep.
TEST_F(ServerList, StatusMarksShowFreeFullAndSilentServers)
{
    // A server here has room for 16, as the expected tool tips show: 16 players make it full, 3
    // leave it free. The third one gets the datagrams but does not reply.
    testsupport::LoopbackAseServer full, free, silent;
    full.state.players = 16;
    free.state.players = 3;
    free.state.map = u"Quarry"_s;
    silent.answer = false;
    for (auto *server : {&full, &free, &silent})
        m_state->servers().append(u"Server"_s, u"127.0.0.1:"_s + server->gamePort());

    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    MorphListBox *list = panel.list();
    EXPECT_TRUE(list->ShowItemImages());
    QTest::qWait(50);
    EXPECT_EQ(full.requests + free.requests + silent.requests, 0); // nothing asked before the start
    auto *refresh = panel.findChild<QTimer *>(u"statusRefresh"_s);
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->interval(), 60 * 1000);

    // A short timeout lets both tries at the silent server run out well within the five seconds
    // that qWaitFor allows by default.
    panel.statusSweep()->setReplyTimeoutMs(300);
    panel.startStatusMarks();
    EXPECT_TRUE(refresh->isActive());
    // Waits for the silent row because it is the last to settle: it is marked only after its retry
    // has gone unanswered. By then the other two have replied, so their marks are checked without
    // a wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->ImageIndex(2) == ServerListPanel::kMarkNoAnswer; }));
    EXPECT_EQ(list->ImageIndex(0), ServerListPanel::kMarkFull);
    EXPECT_EQ(list->ImageIndex(1), ServerListPanel::kMarkFree);
    // The pictures are read only once a status is known; then each mark shows on its row.
    const QImage shown = list->grab().toImage();
    for (const char *mark : {"full", "free", "silent"}) {
        // The middle pixel stands for the colour of the whole mark and has to turn up unchanged
        // somewhere in the grabbed list. A picture missing from the resources loads as a null
        // image, so that is ruled out before a pixel is read.
        const QImage picture(u":/mainwindow/marks/"_s + QLatin1String(mark) + u".png"_s);
        ASSERT_FALSE(picture.isNull()) << mark;
        EXPECT_TRUE(showsColour(shown, picture.pixel(picture.width() / 2, picture.height() / 2))) << mark;
    }
    // Only the ping varies between runs. The anchors at both ends make sure no further line, such
    // as one about friends, is in the tip.
    EXPECT_TRUE(QRegularExpression(u"^Players: 3 / 16\nMap: Quarry\nPing: \\d+ ms$"_s)
                    .match(panel.statusTip(1))
                    .hasMatch())
        << panel.statusTip(1).toStdString();
    EXPECT_EQ(panel.statusTip(2), u"No response"_s);
    // Screen readers hear each favourite's status with its name.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(rows, nullptr);
    const auto description = [rows](int row) { return rows->child(row)->text(QAccessible::Description); };
    EXPECT_TRUE(description(0).startsWith(u"Full, Players: 16 / 16, Map: "_s))
        << description(0).toStdString();
    EXPECT_TRUE(description(1).startsWith(u"Free, Players: 3 / 16, Map: Quarry, Ping: "_s))
        << description(1).toStdString();
    EXPECT_EQ(description(2), u"No response"_s);
    // One datagram per server per sweep, and one more for the silent one before it reads as silent.
    EXPECT_EQ(full.requests, 1);
    EXPECT_EQ(free.requests, 1);
    EXPECT_EQ(silent.requests, 2);

    // The next period: the full server has room now, the silent one answers.
    full.state.players = 15;
    silent.answer = true;
    // Starts the sweep directly instead of waiting for the one-minute timer.
    panel.refreshStatus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->ImageIndex(2) == ServerListPanel::kMarkFree; }));
    EXPECT_EQ(list->ImageIndex(0), ServerListPanel::kMarkFree);

    // A server added to the list is asked at once; the rows above keep their marks meanwhile.
    testsupport::LoopbackAseServer added;
    added.state.players = 16;
    m_state->servers().append(u"New"_s, u"127.0.0.1:"_s + added.gamePort());
    // Looked at straight after the append, before any new answer can be handled, so the mark must
    // have survived the change of the list.
    EXPECT_EQ(list->ImageIndex(0), ServerListPanel::kMarkFree);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->ImageIndex(3) == ServerListPanel::kMarkFull; }));
    // Removing a row moves the marks with their servers.
    m_state->servers().removeAt(0);
    // The added server was in row 3 and moves to row 2 when row 0 goes. Marks kept by row number
    // would show the wrong server's status here.
    EXPECT_EQ(list->ImageIndex(2), ServerListPanel::kMarkFull);
}

// Auto join across the list: waits while every server is full or silent, then joins the one that frees
// first, once, and says so on the desktop.
TEST_F(ServerList, FavouritesAutoJoinJoinsTheFirstServerToFree)
{
    // The test has a bus of its own, so its notices do not reach the desktop it runs on. The fake
    // service and the notifier use separate connections, and each notice really crosses the bus.
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    testsupport::FakeNotificationService service;
    ASSERT_TRUE(service.registerOn(bus.connect(u"service"_s)));
    query::DesktopNotifier notifier(bus.connect(u"kestrun"_s));
    // The notifier is a local held by reference, while the state outlives the test body. Notices
    // may therefore be sent only as long as the body runs.
    m_state->setNotifier([&](const QString &title, const QString &body) { notifier.notify(title, body); });

    testsupport::LoopbackAseServer first, second, silent;
    first.state.players = 16;
    second.state.players = 16;
    second.state.serverName = u"Second"_s;
    silent.answer = false;
    for (auto *server : {&first, &second, &silent})
        m_state->servers().append(u"Server"_s, u"127.0.0.1:"_s + server->gamePort());
    QStringList started;
    m_state->setGameLocation(m_dir.filePath(u"Varnok.exe"_s));
    // Records the command line instead of starting a program. Returning true makes the join count
    // as successful. Program and arguments are joined without a gap, so the check further down
    // looks at the end of the string only.
    m_state->setProcessStarter([&](const QString &program, const QString &args, platform::WindowStyle) {
        started << program + args;
        return true;
    });

    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    query::AutoJoin *autoJoin = panel.favouritesAutoJoin();
    autoJoin->sweep()->setReplyTimeoutMs(200);
    auto *poll = autoJoin->findChild<QTimer *>(u"Timer1"_s);
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->interval(), 5000);
    poll->setInterval(100); // the 5-second rhythm, sped up
    panel.startFavouritesAutoJoin();
    EXPECT_TRUE(autoJoin->active());
    // Three requests to the first server mean that several passes have found no free place, and
    // still nothing may have been started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.requests >= 3 && silent.requests >= 2; }));
    EXPECT_TRUE(started.isEmpty());
    // The marks learn from the waiting too.
    EXPECT_EQ(panel.list()->ImageIndex(0), ServerListPanel::kMarkFull);

    // Only the second server gets room, so the address, the port and the arguments below can come
    // from no other row.
    second.state.players = 15;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !started.isEmpty(); }));
    EXPECT_FALSE(autoJoin->active());
    EXPECT_EQ(m_state->ip(), u"127.0.0.1"_s);
    EXPECT_EQ(m_state->port(), second.gamePort());
    EXPECT_TRUE(started[0].endsWith(u"-join 127.0.0.1 "_s + second.gamePort())) << started[0].toStdString();

    // Once: the others freeing later start nothing more.
    first.state.players = 3;
    // At 100 ms a pass, the 400 ms that follow would hold several more passes. An unchanged count
    // shows that the asking has stopped, not merely that nothing was joined.
    const int asked = first.requests;
    QTest::qWait(400);
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(first.requests, asked);
    // The notice travels over the bus and arrives after the join itself, so it needs a wait of its
    // own. Its text uses the name the server reports, "Second", and not the list's caption
    // "Server".
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.received.isEmpty(); }));
    EXPECT_EQ(service.received[0].summary, u"Joining Second"_s);
}

// While Auto Join waits across the favourites, its passes stand in for the marks' own: each server
// gets one datagram per pass, not one from each; the marks' passes come back when it ends.
TEST_F(ServerList, FavouritesAutoJoinAndTheMarksShareTheirPasses)
{
    testsupport::LoopbackAseServer first, second;
    first.state.players = 16;
    second.state.players = 16;
    for (auto *server : {&first, &second})
        m_state->servers().append(u"Server"_s, u"127.0.0.1:"_s + server->gamePort());
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    query::ServerStatusSweep *marks = panel.statusSweep();
    query::AutoJoin *autoJoin = panel.favouritesAutoJoin();
    // Ten minutes is longer than the test can last, since its two waits end after 20 seconds each.
    // Only the pass made at the start of the wait is sent.
    autoJoin->findChild<QTimer *>(u"Timer1"_s)->setInterval(600000); // one pass of its own only
    // The marks and the waiting each have a sweep of their own. One spy on each tells which of the
    // two has completed a pass.
    QSignalSpy marksDone(marks, &query::ServerStatusSweep::finished);
    QSignalSpy waitDone(autoJoin->sweep(), &query::ServerStatusSweep::finished);

    // A pass of the marks still out when the wait begins is taken over, not sent beside it.
    panel.refreshStatus();
    ASSERT_TRUE(marks->running());
    panel.startFavouritesAutoJoin();
    EXPECT_FALSE(marks->running());
    panel.refreshStatus(); // the marks' minute comes round meanwhile
    EXPECT_FALSE(marks->running());
    ASSERT_TRUE(waitDone.wait(20000));
    EXPECT_FALSE(marks->running());
    // The marks' pass that was taken over ended without its finished signal, and the refresh asked
    // for during the wait did not start another.
    EXPECT_TRUE(marksDone.isEmpty());
    // One datagram each, although the marks had already begun a pass. Two passes side by side
    // would make it two.
    EXPECT_EQ(first.requests, 1);
    EXPECT_EQ(second.requests, 1);
    EXPECT_EQ(panel.list()->ImageIndex(0), ServerListPanel::kMarkFull);

    // Both servers are still full, so the waiting goes on and the marks still hold back. Only
    // after the stop does a refresh send the second datagram.
    panel.refreshStatus();
    EXPECT_FALSE(marks->running());
    panel.stopFavouritesAutoJoin();
    panel.refreshStatus();
    ASSERT_TRUE(marksDone.wait(20000));
    EXPECT_EQ(first.requests, 2);
    EXPECT_EQ(second.requests, 2);
}

// Friends on the favourites: a friend who joins a favourite shows in its tool tip and is told on the
// desktop once; staying on is not told again.
TEST_F(ServerList, AFriendWhoAppearsIsToldOnce)
{
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    testsupport::FakeNotificationService service;
    ASSERT_TRUE(service.registerOn(bus.connect(u"service"_s)));
    query::DesktopNotifier notifier(bus.connect(u"kestrun"_s));
    m_state->setNotifier([&](const QString &title, const QString &body) { notifier.notify(title, body); });

    // Written before the panel exists. The capitals check that case does not matter, since the
    // server reports "Player5" and the notice uses that spelling. The second line fits no player
    // here and must do no harm.
    QFile friends(m_dir.filePath(u"data/friends.txt"_s));
    ASSERT_TRUE(friends.open(QIODevice::WriteOnly));
    friends.write("PLAYER5\r\n[X]*\r\n");
    friends.close();
    testsupport::LoopbackAseServer server;
    server.state.players = 3; // Player1..Player3
    server.state.serverName = u"Clan Night"_s;
    m_state->servers().append(u"Server"_s, u"127.0.0.1:"_s + server.gamePort());

    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    QSignalSpy finished(panel.statusSweep(), &query::ServerStatusSweep::finished);
    panel.startStatusMarks();
    // The first pass has to be complete before the count rises to 5, so that the next one has an
    // earlier answer to be compared with.
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(panel.statusTip(0).contains(u"Friends"_s)) << panel.statusTip(0).toStdString();

    server.state.players = 5;
    panel.refreshStatus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 2; }, 10000));
    EXPECT_TRUE(panel.statusTip(0).endsWith(u"\nFriends: Player5"_s)) << panel.statusTip(0).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.received.isEmpty(); }, 10000));
    EXPECT_EQ(service.received[0].summary, u"Player5 is playing on Clan Night — 5/16"_s);

    panel.refreshStatus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 3; }, 10000));
    // Nothing can signal that a notice did not come, so the test allows one time to cross the bus
    // before it counts.
    QTest::qWait(300);
    EXPECT_EQ(service.received.size(), 1) << "still there: nothing new to tell";
}

// "Add to friends" on the server information window's player list: the name goes into friends.txt
// after the player's own lines, and the favourite shows the friend at once, from the players it last
// reported, in its tool tip and in what a screen reader hears of its row.
TEST_F(ServerList, AddToFriendsFromThePlayerListShowsOnTheFavouriteAtOnce)
{
    const QString friendsFile = m_dir.filePath(u"data/friends.txt"_s);
    // The last line has no line break on purpose. Adding a name has to end that line first, or the
    // file would read "AylaPlayer2" and both friends would be lost.
    testsupport::writeFile(friendsFile, "# mine\nAyla");
    testsupport::LoopbackAseServer server;
    server.state.players = 3; // Player1..Player3
    server.state.serverName = u"Clan Night"_s;
    m_state->servers().append(u"Clan Night"_s, u"127.0.0.1:"_s + server.gamePort());
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    QSignalSpy finished(panel.statusSweep(), &query::ServerStatusSweep::finished);
    panel.startStatusMarks();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(panel.statusTip(0).contains(u"Friends"_s));

    // The information window asks the server named by these two fields, so they have to hold the
    // favourite's address before it opens.
    m_state->setIp(u"127.0.0.1"_s);
    m_state->setPort(server.gamePort());
    ServerInfoWindow *window = ServerInfoWindow::openFromMainWindow(
        m_state->launchFields(), m_state->launcher(), m_state->autoJoin(), *m_kit, m_host.get());
    ASSERT_NE(window, nullptr);
    auto *playersButton = window->findChild<XPButton *>(u"showPlayers"_s);
    // The button becomes usable only some time after the window opens, so the list is not unfolded
    // before that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return playersButton->isEnabled(); }, 10000));
    window->togglePlayers();
    auto *players = window->findChild<MorphListBox *>(u"playerList"_s);
    ASSERT_EQ(players->ListCount(), 3);

    // Opens the list's menu over its second row and returns the "add" entry, or null if the menu
    // or the entry is missing. The menu of the previous call is deleted first, or the search by
    // name could find the old one. Two pixels below the row's top is safely inside the row. The
    // request is emitted directly, so no real right click is needed.
    const auto menuOnSecondRow = [&]() -> QAction * {
        delete players->findChild<QMenu *>(u"playerMenu"_s);
        const QPoint at(10, morphlistbox::ListProbe(*players).rowTop(1) + 2);
        QTest::mouseMove(players, at);
        emit players->customContextMenuRequested(at);
        auto *menu = players->findChild<QMenu *>(u"playerMenu"_s);
        return menu ? menu->findChild<QAction *>(u"addToFriends"_s) : nullptr;
    };
    QAction *add = menuOnSecondRow();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), u"Add to friends"_s);
    ASSERT_TRUE(add->isEnabled());
    add->trigger();
    EXPECT_EQ(testsupport::readFile(friendsFile), "# mine\nAyla\nPlayer2\n");
    // The sweep count is still 1, so the friend was found by matching the players from the last
    // answer against the changed file.
    EXPECT_EQ(finished.count(), 1) << "no sweep needed";
    EXPECT_TRUE(panel.statusTip(0).endsWith(u"\nFriends: Player2"_s)) << panel.statusTip(0).toStdString();
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(panel.list());
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->childCount(), 0);
    EXPECT_TRUE(list->child(0)->text(QAccessible::Description).endsWith(u", Friends: Player2"_s))
        << list->child(0)->text(QAccessible::Description).toStdString();

    add = menuOnSecondRow();
    ASSERT_NE(add, nullptr);
    // The menu is built anew on each opening, and row 1 is still Player2, who is in the file by
    // now. The direct call is refused as well, and the unchanged file shows that no name is
    // written twice.
    EXPECT_FALSE(add->isEnabled()) << "a friend already";
    EXPECT_FALSE(window->addPlayerToFriends(1));
    EXPECT_EQ(testsupport::readFile(friendsFile), "# mine\nAyla\nPlayer2\n");
}

// Friends who appear between sweeps: one notice per favourite, the third and more counted, a click
// picking that favourite; nothing while the player turned the notices off, and those who came
// meanwhile are not told later.
TEST_F(ServerList, FriendNoticesPerFavouritePickOnClickAndStayQuietWhenOff)
{
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    testsupport::FakeNotificationService service;
    ASSERT_TRUE(service.registerOn(bus.connect(u"service"_s)));
    query::DesktopNotifier notifier(bus.connect(u"kestrun"_s));
    m_state->setNotifier([&](const QString &title, const QString &body) { notifier.notify(title, body); });
    // The clickable kind passes on a label for the action and the function to run on a click.
    m_state->setClickableNotifier(
        [&](const QString &title, const QString &body, std::function<void()> click) {
            notifier.notify(title, body, u"Pick this server"_s, std::move(click));
        });
    testsupport::writeFile(m_dir.filePath(u"data/friends.txt"_s), "Player4\r\nPlayer5\r\nPlayer6\r\n");
    testsupport::LoopbackAseServer night, duel;
    night.state.serverName = u"Clan Night"_s;
    duel.state.serverName = u"Duel"_s;
    m_state->servers().append(u"Clan Night"_s, u"127.0.0.1:"_s + night.gamePort());
    m_state->servers().append(u"Duel"_s, u"127.0.0.1:"_s + duel.gamePort());
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    QSignalSpy finished(panel.statusSweep(), &query::ServerStatusSweep::finished);
    panel.startStatusMarks();
    ASSERT_TRUE(finished.wait(10000));
    // Takes the count before it starts the pass and waits for a higher one, so it works however
    // many passes came before. It gives false on a timeout, which the caller has to check.
    const auto sweep = [&] {
        const qsizetype before = finished.count();
        panel.refreshStatus();
        return QTest::qWaitFor([&] { return finished.count() > before; }, 10000);
    };

    night.state.players = 6; // Player4, Player5, Player6 come
    ASSERT_TRUE(sweep());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.received.isEmpty(); }, 10000));
    QTest::qWait(300);
    ASSERT_EQ(service.received.size(), 1);
    // Three friends came at once. The summary names the first two and counts the rest, 3 - 2 = 1,
    // while the body lists all three.
    EXPECT_EQ(service.received[0].summary, u"Player4, Player5 and 1 more are playing on Clan Night — 6/16"_s);
    EXPECT_EQ(service.received[0].body, u"Player4, Player5, Player6"_s);
    // Desktop notifications carry their actions as a flat list of key and label pairs. The key
    // "default" stands for a click on the notice itself.
    EXPECT_EQ(service.received[0].actions, (QStringList{u"default"_s, u"Pick this server"_s}));

    // Emptied first, so that the address can only come from the click. Both favourites share one
    // IP, so it is the port that tells which was picked.
    m_state->setIp(QString());
    m_state->setPort(QString());
    ASSERT_TRUE(service.click(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_state->port() == night.gamePort(); }, 10000));
    EXPECT_EQ(m_state->ip(), u"127.0.0.1"_s);
    EXPECT_EQ(panel.list()->ListIndex(), 0);

    m_state->settings().setFlag(settings::Key::FriendNotifications, false);
    // Player4 and Player5 turn up on the second server while notices are off.
    duel.state.players = 5;
    ASSERT_TRUE(sweep());
    QTest::qWait(300);
    EXPECT_EQ(service.received.size(), 1) << "turned off";

    // Sweeps made while the notices were off still have to take note of who is there. Otherwise
    // these two would count as new in the next pass.
    m_state->settings().setFlag(settings::Key::FriendNotifications, true);
    ASSERT_TRUE(sweep());
    QTest::qWait(300);
    EXPECT_EQ(service.received.size(), 1) << "came while off: not told now";
    duel.state.players = 6;
    ASSERT_TRUE(sweep());
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.received.size() == 2; }, 10000));
    // Only Player6 is new since the last pass, so one name appears although three friends are on
    // the server. The 6 counts all its players.
    EXPECT_EQ(service.received[1].summary, u"Player6 is playing on Duel — 6/16"_s);
}

// How often the favourites are asked follows the menu's choice; Off asks nothing, whatever the list
// does, and keeps the last answers on show in grey until asking starts again.
TEST_F(ServerList, StatusEveryOffAsksNothingAndGreysTheLastMarks)
{
    testsupport::LoopbackAseServer server, added;
    server.state.players = 3;
    m_state->servers().append(u"Server"_s, u"127.0.0.1:"_s + server.gamePort());
    // Set before the panel is built, which has to take its first period from the stored choice and
    // not from the default minute.
    m_state->setStatusEverySeconds(30);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    MorphListBox *list = panel.list();
    auto *refresh = panel.findChild<QTimer *>(u"statusRefresh"_s);
    ASSERT_TRUE(refresh);
    EXPECT_EQ(refresh->interval(), 30 * 1000);

    panel.startStatusMarks();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->ImageIndex(0) == ServerListPanel::kMarkFree; }));
    refresh->setInterval(100); // the period, sped up: Off must outlast many of them
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests >= 2; }));

    // Zero means Off and has to stop the timer at once, without waiting for the period to run out.
    m_state->setStatusEverySeconds(0);
    EXPECT_FALSE(refresh->isActive());
    QTest::qWait(100); // an answer already on its way may land
    const int asked = server.requests;
    m_state->servers().append(u"Added"_s, u"127.0.0.1:"_s + added.gamePort());
    // At the shortened period of 100 ms this covers about eight turns, so a timer still running
    // would be noticed.
    QTest::qWait(800);
    EXPECT_EQ(server.requests, asked);
    EXPECT_EQ(added.requests, 0) << "a server added while Off is not asked either";
    // A grey mark is the coloured one's index plus kMarkOff, so the last known status can still be
    // told from it. The row below was never asked and has no picture, which is -1.
    EXPECT_EQ(list->ImageIndex(0), ServerListPanel::kMarkFree + ServerListPanel::kMarkOff);
    EXPECT_EQ(list->ImageIndex(1), -1);
    EXPECT_TRUE(panel.statusTip(0).startsWith(u"Players: 3 / 16"_s)) << "the last answer still tells";

    // Asking again starts at once, in colour, at the new period.
    m_state->setStatusEverySeconds(300);
    EXPECT_TRUE(refresh->isActive());
    EXPECT_EQ(refresh->interval(), 300 * 1000);
    // The new period is 300 seconds and this wait ends after five, so the requests can only come
    // from a pass made at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return added.requests == 1 && server.requests > asked; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->ImageIndex(1) == ServerListPanel::kMarkFree; }));
    EXPECT_EQ(list->ImageIndex(0), ServerListPanel::kMarkFree);
}

// Off from the start: the list never asks.
TEST_F(ServerList, StatusEveryOffAtStartAsksNothing)
{
    testsupport::LoopbackAseServer server;
    m_state->servers().append(u"Server"_s, u"127.0.0.1:"_s + server.gamePort());
    m_state->setStatusEverySeconds(0);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    panel.startStatusMarks();
    // Time for a first pass that must not happen. A start that ignored the setting would have sent
    // its datagram by then.
    QTest::qWait(500);
    EXPECT_FALSE(panel.findChild<QTimer *>(u"statusRefresh"_s)->isActive());
    EXPECT_EQ(server.requests, 0);
    EXPECT_EQ(panel.list()->ImageIndex(0), -1);
}

// Asks for the list's menu through its signal, as a right click would, and returns the submenu, or
// null if either is missing. The search goes by name, so a caller that opens the menu again has to
// delete the earlier one first.
QMenu *openRecentMenu(ServerListPanel &panel)
{
    emit panel.list()->customContextMenuRequested(QPoint(5, 5));
    auto *menu = panel.list()->findChild<QMenu *>(u"serverListMenu"_s);
    return menu ? menu->findChild<QMenu *>(u"recentServers"_s) : nullptr;
}

// Every join is remembered, from Join and from the waiting across the favourites alike; the list's
// menu offers the newest first, each once, and picking one fills the fields.
TEST_F(ServerList, RecentOffersTheServersJoinedNewestFirst)
{
    // The captions hold a time or a date in the locale's format, so the locale is fixed: British
    // English gives 21:04 and 13/03/2026. The guard puts the old one back even when an ASSERT
    // leaves the test early.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    const auto minuteAt = [](QDate day, QTime time) { return QDateTime(day, time).toSecsSinceEpoch() / 60; };
    const QDate today(2026, 3, 14);
    // The history's clock, in minutes since the epoch. It is read by reference, so assigning to it
    // moves the clock. It is declared before the panel and so outlives the history that reads it.
    qint64 now = minuteAt(today, QTime(8, 0));

    QStringList started;
    m_state->setGameLocation(m_dir.filePath(u"Varnok.exe"_s));
    m_state->setProcessStarter([&](const QString &program, const QString &args, platform::WindowStyle) {
        started << program + args;
        return true;
    });
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    // Set before the start, so that no time comes from the real clock. The same clock decides
    // which joins count as today's in the captions.
    panel.history()->setClock([&] { return now; });
    QSignalSpy recent(panel.history(), &query::ServerHistory::recentReady);
    panel.startStatusMarks();
    // The list of recent servers is reported once at the start even though it is empty. That
    // report is the first of the five counted below.
    ASSERT_TRUE(recent.wait(10000));
    QCoreApplication::processEvents();
    QMenu *menu = openRecentMenu(panel);
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->isEnabled()) << "nothing joined yet";
    EXPECT_TRUE(menu->actions().isEmpty());
    // Removed so that the next openRecentMenu() finds the new menu and not this one.
    delete panel.list()->findChild<QMenu *>(u"serverListMenu"_s);

    // Moves the clock to the given time, fills the fields and joins, so each entry gets a known
    // time. It returns whether the join succeeded.
    const auto join = [&](const QString &ip, const QString &port, QDate day, QTime at) {
        now = minuteAt(day, at);
        m_state->setIp(ip);
        m_state->setPort(port);
        return m_state->joinServer();
    };
    ASSERT_TRUE(join(u"127.0.0.3"_s, u"23073"_s, today.addDays(-1), QTime(9, 30)));
    ASSERT_TRUE(join(u"127.0.0.1"_s, u"23073"_s, today, QTime(20, 15)));
    ASSERT_TRUE(join(u"127.0.0.2"_s, u"23074"_s, today, QTime(20, 40)));
    // The server information window's join takes the same way.
    now = minuteAt(today, QTime(21, 4));
    m_state->setIp(u"127.0.0.1"_s);
    m_state->setPort(u"23073"_s);
    ASSERT_TRUE(m_state->joinSequence());
    // A join that did not start the game is no join.
    m_state->setProcessStarter([](const QString &, const QString &, platform::WindowStyle) { return false; });
    EXPECT_FALSE(join(u"127.0.0.9"_s, u"1"_s, today, QTime(21, 10)));
    // One report from the start and one for each of the four joins that succeeded make five. The
    // failed join must add none.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recent.count() == 5; }, 10000));
    // The spy counts on the history's thread; the panel takes the list in this one, from an event
    // posted just before.
    QCoreApplication::processEvents();

    menu = openRecentMenu(panel);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isEnabled());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{u"127.0.0.1:23073 — 21:04"_s, u"127.0.0.2:23074 — 20:40"_s,
                                     u"127.0.0.3:23073 — 13/03/2026"_s}));

    m_state->setIp(QString());
    m_state->setPort(QString());
    // The second entry, so taking the newest by mistake would show. The fields were emptied above
    // and can only be filled by this choice.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(m_state->ip(), u"127.0.0.2"_s);
    EXPECT_EQ(m_state->port(), u"23074"_s);
}

// A favourite's habit from its history: a week of rows busy every evening puts "Busiest around" in its
// tool tip; a favourite with a few hours of rows says nothing yet. The week is read back once, not on
// every sweep.
TEST_F(ServerList, BusiestHourFromAWeekOfHistory)
{
    testsupport::LoopbackAseServer regular, newcomer;
    // The history knows a server by its address and port, written exactly as in the favourites
    // list.
    const QString regularKey = u"127.0.0.1:"_s + regular.gamePort();
    const QString newcomerKey = u"127.0.0.1:"_s + newcomer.gamePort();
    const qint64 now = QDateTime::currentSecsSinceEpoch() / 60;
    {
        // The block closes the database before the panel's own history opens the same file.
        query::HistoryDatabase db(m_state->dataFile(u"history.sqlite"_s));
        QString message;
        ASSERT_TRUE(db.open(&message)) << message.toStdString();
        // One row every 15 minutes over 7 * 24 * 60 = 10080 minutes, both ends included, makes 673
        // rows for the regular server.
        for (qint64 minute = now - 7 * 24 * 60; minute <= now; minute += 15) {
            // The epoch began at midnight UTC, so whole hours modulo 24 give the hour of the day
            // in UTC, not in local time.
            const int utcHour = int((minute / 60) % 24);
            QList<query::HistorySample> sweep{{regularKey, minute, utcHour == 19 ? 12 : 1, 16, 30}};
            // Starting less than 180 minutes back, the newcomer gets the rows from 165 minutes ago
            // until now, which are 12. They are busy, but too few to speak of a habit.
            if (minute > now - 3 * 60)
                sweep.append({newcomerKey, minute, 9, 16, 30});
            ASSERT_GT(db.record(sweep), 0);
        }
    }
    m_state->servers().append(u"Regular"_s, regularKey);
    m_state->servers().append(u"Newcomer"_s, newcomerKey);

    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    auto *busiestRefresh = panel.findChild<QTimer *>(u"busiestRefresh"_s);
    ASSERT_TRUE(busiestRefresh);
    EXPECT_EQ(busiestRefresh->interval(), 60 * 60 * 1000);
    QSignalSpy read(panel.history(), &query::ServerHistory::pointsReady);
    QSignalSpy finished(panel.statusSweep(), &query::ServerStatusSweep::finished);
    panel.startStatusMarks();
    ASSERT_TRUE(finished.wait(10000));
    // The history works on a thread of its own. First it has to run out of work, then the results
    // it posted have to be delivered in this thread, or the tool tip would be read too early.
    ASSERT_TRUE(panel.history()->waitIdle());
    QCoreApplication::processEvents();
    EXPECT_TRUE(busiestRefresh->isActive());

    // The busy hour was written as 19 UTC, while the tip speaks in local time. Two hours east of
    // UTC the expected hour is 21.
    const int evening = QDateTime(QDate::currentDate(), QTime(19, 0), Qt::UTC).toLocalTime().time().hour();
    // The hour is padded to two digits, so 7 is expected as "07:00".
    EXPECT_TRUE(
        QRegularExpression(u"^Players: \\d+ / 16\nMap: .*\nPing: \\d+ ms\nBusiest around %1:00$"_s.arg(
                               evening, 2, 10, QChar(u'0')))
            .match(panel.statusTip(0))
            .hasMatch())
        << panel.statusTip(0).toStdString();
    EXPECT_FALSE(panel.statusTip(1).contains(u"Busiest"_s)) << panel.statusTip(1).toStdString();
    EXPECT_EQ(read.count(), 2); // one read per favourite

    // Waits for passes 2 and 3 by the spy's running count, since the first is already in it.
    for (int pass = 2; pass <= 3; ++pass) {
        panel.refreshStatus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == pass; }, 10000));
    }
    ASSERT_TRUE(panel.history()->waitIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(read.count(), 2) << "sweeps do not read the week again";
    EXPECT_TRUE(panel.statusTip(0).contains(u"Busiest around"_s));
}

// One address as it stands in the favourites list and the two field values that picking it must
// give. The name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
struct PickCase
{
    const char *name;
    QString address;
    QString ip;
    QString port;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ServerPick : public PanelHost, public ::testing::WithParamInterface<PickCase>
{
};

TEST_P(ServerPick, FillsIpAndPort)
{
    // Takes up row 0, so a pick that ignored the chosen row would show 9.9.9.9. The password is
    // set as well, because a pick must leave it alone.
    m_state->servers().append(u"Other"_s, u"9.9.9.9:9"_s);
    m_state->servers().append(u"Picked"_s, GetParam().address);
    m_state->setPass(u"secret"_s);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    panel.list()->setListIndex(1);
    emit panel.list()->Click();
    EXPECT_EQ(m_state->ip(), GetParam().ip);
    EXPECT_EQ(m_state->port(), GetParam().port);
    EXPECT_EQ(m_state->pass(), u"secret"_s);
}

// The first colon splits the address: "host:1:2" gives "host" and "1:2". Without a colon the whole
// text goes to the port and the IP stays empty. What follows the colon is not checked, so a bar
// stays part of the port.
const PickCase kPicks[] = {
    {"ip_and_port", u"10.0.0.5:23073"_s, u"10.0.0.5"_s, u"23073"_s},
    {"bare_colon", u"10.0.0.5:"_s, u"10.0.0.5"_s, QString()},
    {"no_colon", u"10.0.0.5"_s, QString(), u"10.0.0.5"_s},
    {"first_colon_splits", u"host:1:2"_s, u"host"_s, u"1:2"_s},
    {"bar_in_address", u"12.34.56.78:23073|My"_s, u"12.34.56.78"_s, u"23073|My"_s},
    {"empty", QString(), QString(), QString()},
};

// Names each test after its case instead of its index, as in
// Addresses/ServerPick.FillsIpAndPort/no_colon.
INSTANTIATE_TEST_SUITE_P(Addresses, ServerPick, ::testing::ValuesIn(kPicks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ServerList, PickWithNothingPickedEmptiesBothFields)
{
    m_state->servers().append(u"A"_s, u"1.1.1.1:1"_s);
    m_state->setIp(u"x"_s);
    m_state->setPort(u"y"_s);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    // Without a chosen row the old values must not stay, or the next join would use an address
    // that no longer matches the list.
    panel.pickServer();
    EXPECT_EQ(m_state->ip(), QString());
    EXPECT_EQ(m_state->port(), QString());
}

TEST_F(ServerList, ArrowKeysPickAsAClickDoes)
{
    m_state->servers().append(u"A"_s, u"1.1.1.1:1"_s);
    m_state->servers().append(u"B"_s, u"2.2.2.2:2"_s);
    m_state->servers().append(u"C"_s, u"3.3.3.3:3"_s);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    panel.list()->setListIndex(0);
    emit panel.list()->Click();
    ASSERT_EQ(m_state->ip(), u"1.1.1.1"_s);
    // Key presses are meant for the focused list. Two steps down from row 0 end at row 2, and Home
    // leads back to row 0.
    panel.list()->setFocus();
    QTest::keyClick(panel.list(), Qt::Key_Down);
    QTest::keyClick(panel.list(), Qt::Key_Down);
    // The pick may follow the key press with a delay, so the fields are waited for. Only the final
    // row counts; the test does not ask whether the row in between was picked too.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_state->ip() == u"3.3.3.3"_s; }, 2000))
        << m_state->ip().toStdString();
    EXPECT_EQ(m_state->port(), u"3"_s);
    QTest::keyClick(panel.list(), Qt::Key_Home);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_state->ip() == u"1.1.1.1"_s; }, 2000));
    EXPECT_EQ(m_state->port(), u"1"_s);
}

TEST_F(ServerList, DelRemovesThePickedEntryWithoutAsking)
{
    m_state->servers().append(u"A"_s, u"1.1.1.1:1"_s);
    m_state->servers().append(u"B"_s, u"2.2.2.2:2"_s);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    // With no row chosen the button must do nothing, and in particular must not fall back to the
    // first entry.
    child<XPButton>("sil")->click(); // nothing picked
    EXPECT_EQ(m_state->servers().count(), 2);
    panel.list()->setListIndex(0);
    child<XPButton>("sil")->click();
    // Checked right after the click returns, so no question can stand in between. Caption and
    // address have to go together, or "B" would be left with the address of "A".
    EXPECT_EQ(m_state->servers().names(), QStringList{u"B"_s});
    EXPECT_EQ(rows(panel.list()), QStringList{u"B"_s});
    EXPECT_EQ(m_state->servers().values(), QStringList{u"2.2.2.2:2"_s});
}

TEST_F(ServerList, PickingWhileTheQueryWindowIsOpenAsksTheNewServer)
{
    m_state->servers().append(u"A"_s, u"127.0.0.1:1"_s);
    m_state->servers().append(u"B"_s, u"127.0.0.1:2"_s);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    panel.list()->setListIndex(0);
    emit panel.list()->Click();
    EXPECT_EQ(m_kit->find<ServerInfoWindow>(), nullptr); // closed: nothing opens

    // From here on a window is open, which the flag "1" in the state records. A pick has to
    // replace that window rather than only change the fields.
    ServerInfoWindow *first = ServerInfoWindow::openFromMainWindow(
        m_state->launchFields(), m_state->launcher(), m_state->autoJoin(), *m_kit, m_host.get());
    ASSERT_NE(first, nullptr);
    QPointer<ServerInfoWindow> firstGuard(first);
    ASSERT_EQ(m_state->queryWindowFlag(), u"1"_s);
    panel.list()->setListIndex(1);
    emit panel.list()->Click();
    // The replaced window is deleted later, through a posted event. This delivers such events now,
    // so that the guard can show whether the old window is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(firstGuard.isNull());
    ASSERT_NE(m_kit->find<ServerInfoWindow>(), nullptr);
    // The old window's end must not reset the flag that the new one has set.
    EXPECT_EQ(m_state->queryWindowFlag(), u"1"_s);
    EXPECT_EQ(m_state->port(), u"2"_s);
}

// The server information window plots its server's day from the sidebar's history: the peak of the
// last 24 hours, of the last 7 days behind the range button; no history, or no favourite, is empty.
TEST_F(ServerList, TheInformationWindowPlotsTheFavouritesHistory)
{
    const QString favourite = u"127.0.0.1:7"_s;
    const qint64 now = QDateTime::currentSecsSinceEpoch() / 60;
    {
        query::HistoryDatabase db(m_state->dataFile(u"history.sqlite"_s));
        QString message;
        ASSERT_TRUE(db.open(&message)) << message.toStdString();
        // Steps of 15 minutes from a week ago to now meet both peaks exactly: 5 * 60 = 300 is 20
        // steps back and 3 * 24 * 60 = 4320 is 288 steps. With a step that does not divide them,
        // the equality tests below would miss the peaks.
        for (qint64 minute = now - 7 * 24 * 60; minute <= now; minute += 15) {
            int players = 2;
            if (minute == now - 5 * 60)
                players = 14;
            else if (minute == now - 3 * 24 * 60)
                players = 20;
            ASSERT_GT(db.record({{favourite, minute, players, 16, 30}}), 0);
        }
    }
    m_state->servers().append(u"Favourite"_s, favourite);
    m_state->setIp(u"127.0.0.1"_s);
    m_state->setPort(u"7"_s);
    // Opens the window anew for whatever address the fields hold at that moment.
    const auto open = [&] {
        return ServerInfoWindow::reopen(m_state->launchFields(), m_state->launcher(), m_state->autoJoin(),
                                        *m_kit, m_host.get());
    };
    const auto plotOf = [](ServerInfoWindow *window) {
        return window->findChild<query::HistoryPlot *>(u"historyPlot"_s);
    };

    // Opened without the sidebar: the plot is there, empty, below every control of the window.
    QPointer<ServerInfoWindow> window = open();
    query::HistoryPlot *plot = plotOf(window);
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->accessibleDescription(), u"no answers"_s);
    for (const char *name : {"auto", "whatisthis", "yenile", "joinserver"}) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_TRUE(control) << name;
        EXPECT_LE(control->geometry().bottom(), plot->geometry().top()) << name;
    }
    EXPECT_LE(plot->geometry().bottom(), window->height());
    window->close();

    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    panel.startStatusMarks();
    window = open();
    plot = plotOf(window);
    // The rows are read on another thread, hence the wait. The peak of 14 is five hours old and
    // inside the day; the 20 is three days old and must not appear yet.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return plot->accessibleDescription().startsWith(u"peak 14 players at"_s);
    })) << plot->accessibleDescription().toStdString();
    auto *range = window->findChild<XPButton *>(u"historyRange"_s);
    ASSERT_TRUE(range);
    // The button names the range it switches to, not the one on show: "7 days" while the plot
    // covers 24 hours, and the other way round after the click.
    EXPECT_EQ(range->Caption(), u"7 days"_s);
    range->click();
    EXPECT_EQ(plot->range(), query::HistoryPlot::Range::Week);
    // Read without a wait after the click, so the week's points have to be in the window already.
    EXPECT_TRUE(plot->accessibleDescription().startsWith(u"peak 20 players at"_s))
        << plot->accessibleDescription().toStdString();
    EXPECT_EQ(range->Caption(), u"24 hours"_s);

    // With the player list shown the plot moves below it; the list keeps its place.
    auto *players = window->findChild<MorphListBox *>(u"playerList"_s);
    ASSERT_TRUE(players);
    const QRect listPlace = players->geometry();
    window->togglePlayers();
    EXPECT_EQ(players->geometry(), listPlace);
    EXPECT_LE(players->geometry().bottom(), plot->geometry().top());
    EXPECT_LE(plot->geometry().bottom(), window->height());

    // A server that is no favourite has no history to show.
    m_state->setPort(u"8"_s);
    window = open();
    plot = plotOf(window);
    // Any late result has to be in before the plot is checked, or an empty plot would prove
    // nothing.
    ASSERT_TRUE(panel.history()->waitIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(plot->accessibleDescription(), u"no answers"_s);
}

TEST_F(ServerList, AddOpensOneWindowThatAppendsAtTheEnd)
{
    m_state->servers().append(u"A"_s, u"1.1.1.1:1"_s);
    ServerListPanel panel(m_host.get(), services(), *m_kit, m_servers);
    m_state->setIp(u"10.0.0.5"_s);
    m_state->setPort(u"23073"_s);
    child<XPButton>("ekle")->click();
    AddServerWindow *dialog = m_kit->find<AddServerWindow>();
    ASSERT_NE(dialog, nullptr);
    // A second click has to lead to the window already open. Two windows could each add an entry.
    child<XPButton>("ekle")->click();
    EXPECT_EQ(m_kit->find<AddServerWindow>(), dialog);
    dialog->addClicked();
    EXPECT_EQ(rows(panel.list()), (QStringList{u"A"_s, u"New Server"_s}));
    EXPECT_EQ(m_state->servers().values(), (QStringList{u"1.1.1.1:1"_s, u"10.0.0.5:23073"_s}));
}

// ---- news reader --------------------------------------------------------------------------------

const QByteArray kFeed = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>"
                         "<item><title>First</title><link>http://127.0.0.1/first</link></item>"
                         "<item><link>http://127.0.0.1/untitled</link></item>"
                         "<item><title>No link</title></item>"
                         "<item><title>Local</title><link>file:///etc/passwd</link></item>"
                         "<item><title>Last</title><link>127.0.0.1/last</link></item>"
                         "</channel></rss>";

// Sets up the news reader with three feeds from a loopback web server: row 0 loads, row 1 fails
// with status 404, and row 2 gives no answer and so keeps a download running.
class NewsReader : public PanelHost
{
protected:
    void SetUp() override
    {
        // Comes first because the state, the kit and the controls used below are made there.
        PanelHost::SetUp();
        m_server.fixed("/rss.php", 200, kFeed);
        // Sends a valid feed along with the 404, so only the status can make it fail.
        m_server.fixed("/gone", 404, kFeed);
        m_server.silent("/slow");
        m_state->feeds().append(u"Local news"_s, m_server.url(u"/rss.php"_s));
        m_state->feeds().append(u"Gone"_s, m_server.url(u"/gone"_s));
        m_state->feeds().append(u"Slow"_s, m_server.url(u"/slow"_s));
        m_panel = std::make_unique<RssPanel>(
            m_host.get(), m_state->feeds(), [this](const QString &text) { m_state->showMessage(text); },
            *m_kit, m_news);
        // Records the address instead of starting a browser; returning true reports that it was
        // opened.
        m_panel->setUrlOpener([this](const QUrl &url) {
            m_opened << url.toString();
            return true;
        });
        m_yukleniyor = child<QLabel>("yukleniyor");
    }
    void TearDown() override
    {
        // The panel goes first, because it works on the controls, the feeds and the kit that the
        // base fixture takes down afterwards.
        m_panel.reset();
        PanelHost::TearDown();
    }

    // Double-clicks feed `row` and waits for its headlines.
    void load(int row)
    {
        // The spy is in place before the double click, so the signal cannot be missed. The label
        // is checked at once, while the download can only go on in the event loop. A failed ASSERT
        // leaves this helper only, not the test that called it.
        QSignalSpy loaded(m_panel.get(), &RssPanel::loaded);
        m_panel->feedList()->setListIndex(row);
        emit m_panel->feedList()->DblClick();
        EXPECT_TRUE(m_yukleniyor->isVisible());
        ASSERT_TRUE(loaded.wait(20000));
    }

    LoopbackHttpServer m_server;
    std::unique_ptr<RssPanel> m_panel;
    QLabel *m_yukleniyor = nullptr;
    QStringList m_opened;
};

TEST_F(NewsReader, DoubleClickLoadsEveryItemAndHidesTheLabel)
{
    EXPECT_EQ(rows(m_panel->feedList()), (QStringList{u"Local news"_s, u"Gone"_s, u"Slow"_s}));
    load(0);
    // The untitled item shows its link and does not stop the items after it.
    EXPECT_EQ(rows(m_panel->headlineList()),
              (QStringList{u"First"_s, u"http://127.0.0.1/untitled"_s, u"No link"_s, u"Local"_s, u"Last"_s}));
    EXPECT_FALSE(m_yukleniyor->isVisible());
    // The entry without a title and the one without a link count as items too, so rows and items
    // keep the same index.
    EXPECT_EQ(m_panel->items().size(), 5);
}

TEST_F(NewsReader, AFailedFeedSaysSoAndNothingPickedLoadsTheFirst)
{
    load(0);
    ASSERT_EQ(m_panel->headlineList()->ListCount(), 5);
    // Another feed fails here, so the headlines of the first must go; they would otherwise pass
    // for those of the second.
    load(1); // 404
    EXPECT_EQ(rows(m_panel->headlineList()),
              QStringList{u"Could not load: no feed from 127.0.0.1 (HTTP status 404)"_s});
    EXPECT_TRUE(m_panel->items().isEmpty());
    EXPECT_FALSE(m_yukleniyor->isVisible());
    // The failure row is no headline: a double click opens nothing.
    m_panel->headlineList()->setListIndex(0);
    emit m_panel->headlineList()->DblClick();
    EXPECT_TRUE(m_opened.isEmpty());

    // Nothing picked (the timer before any click): the first feed.
    load(-1);
    // The choice itself moves to row 0, so the list shows which feed the headlines belong to.
    EXPECT_EQ(m_panel->feedList()->ListIndex(), 0);
    EXPECT_EQ(m_panel->headlineList()->ListCount(), 5);

    EXPECT_EQ(RssPanel::failureText(u"gopher://x"_s), u"Could not load: not a web address"_s);
    // The parser's message ends in a period, which is dropped when the message is put in brackets.
    EXPECT_EQ(RssPanel::failureText(u"/nowhere/feed.xml"_s, u"Not an XML document: premature end."_s),
              u"Could not load: cannot read /nowhere/feed.xml (Not an XML document: premature end)"_s);
}

TEST_F(NewsReader, AFeedThatFailsAfterLoadingKeepsItsHeadlinesWithTheFailureBelow)
{
    load(0);
    ASSERT_EQ(m_panel->headlineList()->ListCount(), 5);
    // From now on the same address answers with an error. Because it is the same feed, its old
    // headlines are still right and stay.
    m_server.fixed("/rss.php", 503, "busy");
    load(0);
    EXPECT_EQ(rows(m_panel->headlineList()),
              (QStringList{u"First"_s, u"http://127.0.0.1/untitled"_s, u"No link"_s, u"Local"_s, u"Last"_s,
                           u"Could not load: no feed from 127.0.0.1 (HTTP status 503)"_s}));
    // The list has six rows but there are five items: rows 0 to 4 match items and the failure in
    // row 5 has none, so opening it must not reach past the end.
    EXPECT_EQ(m_panel->items().size(), 5);
    // The headlines still open; the failure row does not.
    m_panel->headlineList()->setListIndex(0);
    emit m_panel->headlineList()->DblClick();
    m_panel->headlineList()->setListIndex(5);
    emit m_panel->headlineList()->DblClick();
    EXPECT_EQ(m_opened, QStringList{u"http://127.0.0.1/first"_s});
}

TEST_F(NewsReader, StartLoadsTheFirstFeedAndLongTitlesEndInAnEllipsis)
{
    // 14 characters twenty times make 280, far too long for the narrow list. The space at the end
    // is trimmed in the full text shown later.
    const QString longTitle = QString(u"Long headline "_s).repeated(20);
    m_server.fixed("/long.php", 200,
                   "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item><title>" + longTitle.toUtf8() +
                       "</title><link>http://127.0.0.1/l</link></item></channel></rss>");
    // Each removal moves the next feed up to row 0, so three of them empty the list and the long
    // one becomes the first feed.
    m_state->feeds().removeAt(0);
    m_state->feeds().removeAt(0);
    m_state->feeds().removeAt(0);
    m_state->feeds().append(u"Long"_s, m_server.url(u"/long.php"_s));
    QSignalSpy loaded(m_panel.get(), &RssPanel::loaded);
    m_panel->loadAtStart();
    ASSERT_TRUE(loaded.wait(20000));
    ASSERT_EQ(m_panel->headlineList()->ListCount(), 1);
    const QString shown = m_panel->headlineList()->List(0);
    EXPECT_TRUE(shown.endsWith(u"…"_s)) << shown.toStdString();
    // Where the title is cut depends on the font and the width, so only the ellipsis and a shorter
    // length are checked.
    EXPECT_LT(shown.size(), longTitle.size());
    m_panel->headlineList()->setListIndex(0);
    emit m_panel->headlineList()->Click();
    EXPECT_EQ(m_panel->headlineList()->toolTip(), longTitle.trimmed() + u" (Double Click)"_s);
    // The whole headline for screen readers.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(m_panel->headlineList());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Name), shown);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Description), longTitle.trimmed());
}

TEST_F(NewsReader, AHeadlineThatCannotOpenTellsThePlayer)
{
    QStringList messages;
    m_state->setMessageSink([&](const QString &text) { messages << text; });
    m_panel->setUrlOpener([](const QUrl &) { return false; }); // no browser
    load(0);
    m_panel->headlineList()->setListIndex(0);
    emit m_panel->headlineList()->DblClick();
    EXPECT_EQ(messages, QStringList{u"No web browser could open http://127.0.0.1/first"_s});
    // The opener still returns false, so the different text shows that the address was refused for
    // what it is and not because a browser was missing.
    m_panel->headlineList()->setListIndex(3); // file:///etc/passwd is refused
    emit m_panel->headlineList()->DblClick();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(u"not a web address"_s));

    // The desktop's helper takes the address and only then finds no browser.
    QTemporaryDir dir;
    // Stands in for the desktop's own helper: it starts normally and ends with an error code. The
    // failure is therefore known only after the process has ended, which is why the message is
    // waited for below.
    const QString helper = dir.filePath(u"xdg-open"_s);
    QFile script(helper);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 3\n");
    script.close();
    // A newly written file is not executable, and without this the helper could not even start,
    // which would be a different failure.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_panel->browser().setHelper(helper);
    m_panel->setUrlOpener(m_panel->browser().opener());
    m_panel->headlineList()->setListIndex(4);
    emit m_panel->headlineList()->DblClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.size() > 2; }, 20000));
    EXPECT_EQ(messages.mid(2), QStringList{u"No web browser could open http://127.0.0.1/last"_s});
}

TEST_F(NewsReader, ANewDownloadReplacesARunningOne)
{
    QSignalSpy loaded(m_panel.get(), &RssPanel::loaded);
    // The feed without an answer is certain to be still running when the second one is asked for.
    m_panel->feedList()->setListIndex(2);
    m_panel->loadPickedFeed();
    EXPECT_TRUE(m_panel->loader().isRunning());
    m_panel->feedList()->setListIndex(0);
    m_panel->loadPickedFeed();
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(m_panel->headlineList()->ListCount(), 5);
    // The replaced download must not report in later, since its result would overwrite the
    // headlines just shown.
    EXPECT_FALSE(loaded.wait(300));
}

TEST_F(NewsReader, ClickShowsTheTitleInTheToolTipAndDoubleClickOpensWebLinksOnly)
{
    load(0);
    MorphListBox *list = m_panel->headlineList();
    list->setListIndex(0);
    emit list->Click();
    EXPECT_EQ(list->toolTip(), u"First (Double Click)"_s);

    // Five rows and one double click with nothing chosen give three openings: row 2 has no link
    // and row 3 points to a local file.
    for (int row : {0, 1, 2, 3, 4}) {
        list->setListIndex(row);
        emit list->DblClick();
    }
    list->setListIndex(-1);
    emit list->DblClick();
    EXPECT_EQ(m_opened, (QStringList{u"http://127.0.0.1/first"_s, u"http://127.0.0.1/untitled"_s,
                                     u"http://127.0.0.1/last"_s}));
    EXPECT_EQ(m_panel->storedLink(), u"127.0.0.1/last"_s);
}

TEST_F(NewsReader, TimerLoadsThePickedFeedWhenTheCountReachesThePeriod)
{
    m_panel->feedList()->setListIndex(0);
    m_refreshtime->setText(u"2"_s);
    QSignalSpy loaded(m_panel.get(), &RssPanel::loaded);
    // Fires the timer's signal by name, so that the test need not wait for minutes. With a period
    // of 2 the first tick counts to 1 and loads nothing; the second reaches 2, starts the load and
    // sets the count back to 0.
    QMetaObject::invokeMethod(m_refreshTimer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(m_panel->elapsedMinutes(), u"1"_s);
    EXPECT_FALSE(m_panel->loader().isRunning());
    QMetaObject::invokeMethod(m_refreshTimer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(m_panel->elapsedMinutes(), u"0"_s);
    EXPECT_TRUE(m_yukleniyor->isVisible());
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(m_panel->headlineList()->ListCount(), 5);

    // Folded, the timer still loads but leaves the label hidden.
    m_panel->toggleFold();
    // Called directly this time, with the same count: 1, then the load. The spy was not cleared,
    // so two loads in all are expected at the end.
    m_panel->minuteTick();
    EXPECT_EQ(m_panel->elapsedMinutes(), u"1"_s);
    m_panel->minuteTick();
    EXPECT_FALSE(m_yukleniyor->isVisible());
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_EQ(loaded.size(), 2);
}

TEST_F(NewsReader, FoldShowsTheNotesAndUnfoldRestoresTheFeeds)
{
    const QStringList feedControls = {u"cboAddress"_s, u"lstHeadlines"_s, u"addRss"_s,
                                      u"delRss"_s,     u"Label9"_s,       u"refreshtime"_s};
    // Shown beforehand, so that folding has something to hide. Unfolding must leave it hidden,
    // because no download is running.
    m_yukleniyor->show();
    m_rssAcKapa->click();
    EXPECT_EQ(m_rssAcKapa->Caption(), u"+"_s);
    for (const QString &name : feedControls)
        EXPECT_FALSE(m_host->findChild<QWidget *>(name)->isVisible()) << name.toStdString();
    EXPECT_FALSE(m_yukleniyor->isVisible());
    EXPECT_TRUE(child<QLabel>("Label5")->isVisible());
    EXPECT_TRUE(m_notlar->isVisible());
    // The folded place is remembered for comparison: unfolding has to move the button up again,
    // and its caption has to stay level with it both times.
    const int foldedTop = m_rssAcKapa->y();
    EXPECT_EQ(child<QLabel>("Label8")->y(), foldedTop);

    m_rssAcKapa->click();
    EXPECT_EQ(m_rssAcKapa->Caption(), u"-"_s);
    for (const QString &name : feedControls)
        EXPECT_TRUE(m_host->findChild<QWidget *>(name)->isVisible()) << name.toStdString();
    EXPECT_FALSE(m_yukleniyor->isVisible());
    EXPECT_FALSE(child<QLabel>("Label5")->isVisible());
    EXPECT_FALSE(m_notlar->isVisible());
    EXPECT_LT(m_rssAcKapa->y(), foldedTop);
    EXPECT_EQ(child<QLabel>("Label8")->y(), m_rssAcKapa->y());
}

TEST_F(NewsReader, AddAndDelChangeTheFeedPair)
{
    child<XPButton>("addRss")->click();
    ASSERT_NE(m_kit->find<AddFeedWindow>(), nullptr);
    m_kit->find<AddFeedWindow>()->addClicked();
    EXPECT_EQ(rows(m_panel->feedList()).last(), u"New RSS"_s);
    EXPECT_EQ(m_state->feeds().values().last(), u"http://"_s);

    child<XPButton>("delRss")->click(); // nothing picked
    // Three feeds from the set-up and the new one: deleting with nothing chosen removed none.
    EXPECT_EQ(m_state->feeds().count(), 4);
    m_panel->feedList()->setListIndex(0);
    child<XPButton>("delRss")->click();
    EXPECT_EQ(rows(m_panel->feedList()), (QStringList{u"Gone"_s, u"Slow"_s, u"New RSS"_s}));
    // The first address is now that of "Gone", so names and addresses have moved up together.
    EXPECT_EQ(m_state->feeds().values().first(), m_server.url(u"/gone"_s));
}

} // namespace
