// The server information window on the offscreen platform, against the stand-in ASE server and the
// stand-in game on loopback.
#include "core/KestrunState.h"
#include "morphlistbox/ListProbe.h"
#include "morphlistbox/MorphListBox.h"
#include "platform/Screen.h"
#include "query/AutoJoin.h"
#include "query/DesktopNotifier.h"
#include "query/ServerInfoWindow.h"
#include "widgets/XPButton.h"

#include "FakeNotificationService.h"
#include "TestKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkDatagram>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using query::ServerInfoWindow;

namespace {

// Where the stand-in programs are: the test programs are built into the same folder.
QString binDir()
{
    const QString dir = testsupport::binDir();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

// Runs the event loop in slices of up to 20 ms until `done` holds or `ms` has passed. The
// condition is tested before the clock, so one that already holds returns true without running an
// event, and one that comes true in the last slice still counts. Code under test works on this
// same thread, so nothing arrives or gets deleted unless a test waits here.
bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Lets events run for a while, for checks that something does NOT happen.
void settle(int ms = 300)
{
    // A condition that never holds makes waitFor run its full time; the false it returns is
    // expected and dropped.
    waitFor([] { return false; }, ms);
}

// A label that is not there reads "<missing>", so a wrong object name shows up as a failed
// comparison instead of a null dereference.
QString text(QWidget *window, const char *name)
{
    auto *label = window->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : u"<missing>"_s;
}

// Null when the window has no such button. Most callers use the result at once, so a renamed
// button crashes the test rather than failing a check.
XPButton *button(QWidget *window, const char *name)
{
    return window->findChild<XPButton *>(QLatin1String(name));
}

// The stand-in ASE server, driven through its control file.
class StandinServer
{
public:
    explicit StandinServer(const QString &dir) : m_control(dir + u"/ase.ctl"_s)
    {
        set({});
        // The control file is written above, before the program starts, so it is there from the
        // program's first look.
        m_process.setProgram(binDir() + u"/standin-ase"_s);
        m_process.setArguments(
            {u"--port"_s, u"0"_s, u"--control"_s, m_control, u"--lifetime"_s, u"300"_s, u"--log"_s});
        m_process.start();
        if (m_process.waitForStarted(5000) && m_process.waitForReadyRead(5000)) {
            const QByteArray banner = m_process.readLine().trimmed();
            if (banner.startsWith("listening 127.0.0.1:"))
                m_port = quint16(banner.mid(banner.lastIndexOf(':') + 1).toUInt());
        }
    }
    ~StandinServer()
    {
        // The wait after the kill lets the process end before its QProcess is destroyed; QProcess
        // complains when it is destroyed while its program still runs.
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    quint16 queryPort() const { return m_port; }
    // The window asks on game port plus 123, so the game port to type in is the query port minus
    // 123: 40123 gives "40000".
    QString gamePort() const { return QString::number(m_port - 123); }

    // Writes the complete list of settings, one to a line, with a newline at the end:
    // {"players=16", "max=16"} becomes "players=16\nmax=16\n". A caller passes everything it needs
    // each time, not just what changes.
    void set(const QStringList &lines)
    {
        testsupport::writeFile(m_control, lines.join(u'\n').toUtf8() + '\n');
    }

    // Requests the server has logged so far.
    int requests()
    {
        // Reading drains the process's output, so it is gathered in m_log and the count is taken
        // over the whole of it; a line split between two reads is still counted once. The total
        // covers the server's whole life, so tests compare it with an earlier value.
        m_log += m_process.readAllStandardOutput();
        return int(m_log.count("request 73 from"));
    }

private:
    QString m_control;
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};

// Builds a complete program state in a temporary folder for each test, with a window kit and a
// bare widget in the main window's place. Messages and button captions are recorded instead of
// shown, so a test can check that something was said, or that nothing was.
class QueryServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_state = std::make_unique<KestrunState>(m_dir.path());
        // Each message that would go to the player lands in this list, so an empty list proves
        // that the user was not disturbed.
        m_state->setMessageSink([this](const QString &t) { m_messages << t; });
        m_kit = testsupport::makeKit(*m_state);
        // As the main window does: every server information window drives the Server Info button.
        QObject::connect(m_kit.get(), &widgets::WindowKit::opened, m_kit.get(), [this](QWidget *window) {
            // The kit announces other windows too; the cast picks out the server information
            // window. Connecting here, as the window is announced, is early enough to catch the
            // captions it sends while it opens.
            if (auto *info = qobject_cast<ServerInfoWindow *>(window)) {
                QObject::connect(info, &ServerInfoWindow::queryButtonCaptionChanged, &m_queryserv,
                                 &XPButton::setCaption);
                // The button keeps just its last caption, so the passing "Loading.." can be seen
                // only in this list.
                QObject::connect(info, &ServerInfoWindow::queryButtonCaptionChanged, info,
                                 [this](const QString &caption) { m_captions << caption; });
            }
        });
        // The window's place is worked out from the main window's, so a fixed x of 900 makes the
        // expected position computable.
        m_main.move(900, 0);
    }

    void TearDown() override
    {
        // A test may end with its window still up. It is closed here while the state and the kit
        // still exist, and the short settle lets the events of closing run before both are
        // destroyed.
        if (ServerInfoWindow *w = m_kit->find<ServerInfoWindow>())
            w->close();
        settle(50);
    }

    // Does what a click on Server Info does. Null means that no window was opened: a field is
    // empty, or one is already up.
    ServerInfoWindow *open()
    {
        return ServerInfoWindow::openFromMainWindow(m_state->launchFields(), m_state->launcher(),
                                                    m_state->autoJoin(), *m_kit, &m_main);
    }
    ServerInfoWindow *current() const { return m_kit->find<ServerInfoWindow>(); }

    // Members are destroyed from the last to the first: the kit, made from the state, goes before
    // it, and the folder is removed after both.
    QTemporaryDir m_dir;
    std::unique_ptr<KestrunState> m_state;
    std::unique_ptr<widgets::WindowKit> m_kit;
    QWidget m_main;
    XPButton m_queryserv{u"Server Info"_s};
    QStringList m_messages;
    QStringList m_captions; // what the Server Info button was told to read, in order
};

TEST_F(QueryServerTest, OpeningSendsOneByteToGamePortPlus123AndPlacesTheWindow)
{
    // Here the test is the server itself: a loopback socket on a port the system picks, with the
    // game port set 123 below it so that the request lands on this socket.
    QUdpSocket server;
    ASSERT_TRUE(server.bind(QHostAddress::LocalHost, 0));
    m_state->setIp(u"127.0.0.1"_s);
    m_state->setPort(QString::number(server.localPort() - 123));

    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(m_state->queryWindowFlag(), u"1"_s);
    EXPECT_EQ(m_queryserv.Caption(), u"Server Info"_s);
    // No event has been run since open(), so both captions were sent within the call and the
    // button is back to normal when it returns.
    EXPECT_EQ(m_captions, (QStringList{u"Loading.."_s, u"Server Info"_s}));
    // Opens 3000 twips left of the main window's x and 1000 twips below the top of the screen. At
    // 15 twips to the pixel that is 200 pixels, so x is 700.
    EXPECT_EQ(window->pos(), QPoint(900 - platform::twipsToPixelsX(3000), platform::twipsToPixelsY(1000)));
    EXPECT_EQ(text(window, "serveradi"), u"Please Wait..."_s);
    EXPECT_EQ(text(window, "ipveport"), u"127.0.0.1:"_s + m_state->port());
    EXPECT_EQ(text(window, "oyunmodu"), u"GameMode:"_s);
    EXPECT_EQ(text(window, "harita"), u"Map: "_s);
    EXPECT_EQ(text(window, "oyuncusayisi"), u"Players: "_s);
    EXPECT_EQ(text(window, "Label1"), u"Server's ASE_Register option should be active"_s);
    EXPECT_FALSE(window->findChild<QLabel *>(u"Label1"_s)->isVisible())
        << "no server has failed to answer yet";
    // Server names are whatever a stranger's server says: never rich text.
    for (QLabel *label : window->findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    EXPECT_FALSE(button(window, "auto")->isVisible());
    EXPECT_FALSE(button(window, "whatisthis")->isVisible());
    auto *timer = m_state->autoJoin().findChild<QTimer *>(u"Timer1"_s);
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 5000);
    // The poll timer exists from the start with its 5 second interval, but stays idle until Auto
    // Join is armed.
    EXPECT_FALSE(timer->isActive());

    ASSERT_TRUE(waitFor([&] { return server.hasPendingDatagrams(); }));
    const QNetworkDatagram request = server.receiveDatagram();
    EXPECT_EQ(request.data(), QByteArray("s"));
    // The request leaves from the window's own socket, so the sender port is the address that the
    // replies below are sent to.
    EXPECT_EQ(request.senderPort(), window->findChild<QUdpSocket *>(u"Winsock1"_s)->localPort());

    // A reply from another port on the same host is not the server's: nothing changes.
    QUdpSocket stranger;
    // A second socket on the same host has the right address but another port, which shows that
    // the port is compared as well as the host.
    ASSERT_TRUE(stranger.bind(QHostAddress::LocalHost, 0));
    stranger.writeDatagram(QByteArray("EYE1\x04vrk\x01\x06"
                                      "Fake!\x02x\x01\x01\x01\x02"
                                      "0\x03"
                                      "16",
                                      22),
                           QHostAddress::LocalHost, request.senderPort());
    // An ignored reply leaves no sign to wait for, so the test gives it 300 ms to do harm and then
    // checks that the labels have not moved.
    settle();
    EXPECT_EQ(text(window, "serveradi"), u"Please Wait..."_s);
    EXPECT_EQ(text(window, "oyunmodu"), u"GameMode:"_s);

    // The same garbage from the server itself counts: "Server Closed" alone.
    server.writeDatagram(QByteArray("hello"), request.senderAddress(), request.senderPort());
    // The sender is right this time, so the datagram is taken as the server's answer even though
    // it cannot be read. The title says so and the three status labels go blank, losing even their
    // "GameMode:" and "Map: " prefixes.
    ASSERT_TRUE(waitFor([&] { return text(window, "serveradi") == u"Server Closed"_s; }));
    EXPECT_FALSE(window->findChild<QLabel *>(u"Label1"_s)->isVisible()) << "the server answered";
    EXPECT_EQ(text(window, "oyunmodu"), QString());
    EXPECT_EQ(text(window, "harita"), QString());
    EXPECT_EQ(text(window, "oyuncusayisi"), QString());

    // A second Server Info click does nothing; "X" closes and the next click opens again.
    EXPECT_EQ(open(), nullptr);
    // The refused call must leave the first window in place, not close or replace it.
    EXPECT_EQ(current(), window.data());
    button(window, "kapat")->click();
    // The flag drops within the click, while the window object goes later through the event loop;
    // hence the direct check here and the wait on the QPointer below.
    EXPECT_EQ(m_state->queryWindowFlag(), u"0"_s);
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    QPointer<ServerInfoWindow> again = open();
    EXPECT_TRUE(again);
    EXPECT_EQ(m_state->queryWindowFlag(), u"1"_s);
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(QueryServerTest, EmptyFieldsAskForThemAndABadPortSendsNothing)
{
    // Only the IP is set, so the empty port alone must be enough to refuse the window.
    m_state->setIp(u"127.0.0.1"_s);
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(m_messages, QStringList{u"Enter an IP and Port"_s});
    EXPECT_EQ(m_state->queryWindowFlag(), u"0"_s);

    m_messages.clear();
    // "abc" is not empty, so the window opens and shows it as typed. It gives no port number, so
    // the socket is never opened and the title stays at "Please Wait...".
    m_state->setPort(u"abc"_s);
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_EQ(text(window, "serveradi"), u"Please Wait..."_s);
    EXPECT_EQ(text(window, "ipveport"), u"127.0.0.1:abc"_s);
    EXPECT_FALSE(window->findChild<QUdpSocket *>(u"Winsock1"_s)->isOpen());
}

TEST_F(QueryServerTest, ASilentServerShowsTheAseHint)
{
    QUdpSocket silent; // bound, never answers
    // With the port bound, the request is delivered and goes unanswered, rather than coming back
    // as unreachable.
    ASSERT_TRUE(silent.bind(QHostAddress::LocalHost, 0));
    m_state->setIp(u"127.0.0.1"_s);
    m_state->setPort(QString::number(silent.localPort() - 123));
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    QLabel *hint = window->findChild<QLabel *>(u"Label1"_s);
    EXPECT_FALSE(hint->isVisible());
    // The wait of 5 seconds has to be longer than the time the window itself allows for an answer.
    EXPECT_TRUE(waitFor([&] { return hint->isVisible(); }));
}

TEST_F(QueryServerTest, MouseMovesOverTheWindowResetTheIdleCounter)
{
    m_state->setIp(u"127.0.0.1"_s);
    // A port that is no number keeps the network out of this test: the window opens but sends
    // nothing.
    m_state->setPort(u"abc"_s);
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    // Two labels, one of them hidden, and two buttons: a move over a child widget must count just
    // as one over the window does.
    for (const char *name : {"serveradi", "Label1", "yenile", "kapat"}) {
        m_state->idle().idleTick();
        m_state->idle().idleTick();
        // Proves that the ticks raised the counter; without this, the zero below could be one that
        // never changed.
        ASSERT_GT(m_state->idleCounter(), 0);
        auto *target = window->findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(target) << name;
        // The event is made by hand and sent straight to the child, so no real pointer is needed.
        // The global position is mapped from the same point to keep the two in agreement.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        EXPECT_EQ(m_state->idleCounter(), 0) << name;
    }
}

TEST_F(QueryServerTest, HostNamesResolveWithoutBlocking)
{
    QUdpSocket server;
    ASSERT_TRUE(server.bind(QHostAddress::LocalHost, 0));
    m_state->setIp(u"localhost"_s);
    m_state->setPort(QString::number(server.localPort() - 123));
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    // The button reads normally again as soon as open() returns, before the request has been seen,
    // so looking up the name did not hold up the call.
    EXPECT_EQ(m_queryserv.Caption(), u"Server Info"_s);
    ASSERT_TRUE(waitFor([&] { return server.hasPendingDatagrams(); }));
    const QNetworkDatagram request = server.receiveDatagram();
    EXPECT_EQ(request.data(), QByteArray("s"));
    // After the tag, each field starts with a length byte that counts itself: \x05 stands before
    // the four letters of "Home", \x04 before "Pit", and \x01 alone is an empty field. The
    // literals are split because a hex escape takes in every hex digit that follows: "\x05Duel"
    // would be read as \x05D and then "uel". No byte is zero, so QByteArray finds the length by
    // itself.
    server.writeDatagram(QByteArray("EYE1\x01\x01\x05"
                                    "Home\x05"
                                    "Duel\x04"
                                    "Pit\x01\x01\x02"
                                    "2\x02"
                                    "8"),
                         request.senderAddress(), request.senderPort());
    ASSERT_TRUE(waitFor([&] { return text(window, "serveradi") == u"Home"_s; }));
    EXPECT_EQ(text(window, "oyuncusayisi"), u"Players: 2 / 8"_s);
}

// One stand-in server for every reply shape.
class StandinReplies : public QueryServerTest
{
protected:
    // Starting the process once per suite saves doing it for each test. ReplyTable inherits this
    // and is a suite of its own, so it gets a fresh folder and server in the same two pointers.
    // Settings carry over between tests, so each one calls set() before it opens a window.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_server = new StandinServer(s_dir->path());
    }
    static void TearDownTestSuite()
    {
        // The server goes first, since its control file lies in the folder that is removed next.
        delete s_server;
        delete s_dir;
    }
    void SetUp() override
    {
        // The base class creates m_state, so it has to run before the address is filled in.
        QueryServerTest::SetUp();
        // A port of 0 means that the constructor got no usable banner. A fatal failure in SetUp
        // keeps the test body from running, so there is one clear message instead of a row of
        // timeouts.
        ASSERT_NE(s_server->queryPort(), 0) << "stand-in ASE server did not start";
        m_state->setIp(u"127.0.0.1"_s);
        m_state->setPort(s_server->gamePort());
    }
    static QTemporaryDir *s_dir;
    static StandinServer *s_server;
};
QTemporaryDir *StandinReplies::s_dir = nullptr;
StandinServer *StandinReplies::s_server = nullptr;

// One row of the table: what the server is told to send, and what each label must then read.
struct ReplyCase
{
    const char *name;
    QStringList settings;
    // A null QString equals an empty one, so QString() in a row means a label that is blank.
    QString serveradi, oyunmodu, harita, oyuncusayisi;
    // Covers both the Auto Join button and its help button, which show and hide together.
    bool autoJoinShown;
};

// GoogleTest finds this by argument lookup and prints the case's name; otherwise a failure would
// dump the struct's bytes.
void PrintTo(const ReplyCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReplyTable : public StandinReplies, public ::testing::WithParamInterface<ReplyCase>
{
};

TEST_P(ReplyTable, ShowsTheReply)
{
    const ReplyCase &c = GetParam();
    s_server->set(c.settings);
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    // Waits for the title to change in any way, so the same test serves good replies, unreadable
    // ones and "No response". The other labels are read with no further wait, so the window has to
    // fill them together with the title.
    ASSERT_TRUE(waitFor([&] { return text(window, "serveradi") != u"Please Wait..."_s; }));
    EXPECT_EQ(text(window, "serveradi"), c.serveradi);
    EXPECT_EQ(text(window, "oyunmodu"), c.oyunmodu);
    EXPECT_EQ(text(window, "harita"), c.harita);
    EXPECT_EQ(text(window, "oyuncusayisi"), c.oyuncusayisi);
    EXPECT_EQ(button(window, "auto")->isVisible(), c.autoJoinShown);
    EXPECT_EQ(button(window, "whatisthis")->isVisible(), c.autoJoinShown);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ReplyTable,
    ::testing::Values(
        ReplyCase{"room",
                  {u"players=3"_s, u"max=16"_s},
                  u"Stand-in Server"_s,
                  u"GameMode: Capture"_s,
                  u"Map: Harbor"_s,
                  u"Players: 3 / 16"_s,
                  false},
        ReplyCase{"one slot left",
                  {u"players=15"_s, u"max=16"_s},
                  u"Stand-in Server"_s,
                  u"GameMode: Capture"_s,
                  u"Map: Harbor"_s,
                  u"Players: 15 / 16"_s,
                  false},
        ReplyCase{"full",
                  {u"players=16"_s, u"max=16"_s, u"name=Café <b>Bold</b>"_s},
                  u"Café <b>Bold</b>"_s,
                  u"GameMode: Capture"_s,
                  u"Map: Harbor"_s,
                  u"Players: 16 / 16"_s,
                  true},
        ReplyCase{"zero of zero counts as full",
                  {u"players=0"_s, u"max=0"_s},
                  u"Stand-in Server"_s,
                  u"GameMode: Capture"_s,
                  u"Map: Harbor"_s,
                  u"Players: 0 / 0"_s,
                  true},
        ReplyCase{"eight kilobytes",
                  {u"mode=big"_s, u"players=9"_s, u"max=16"_s},
                  u"Stand-in Server"_s,
                  u"GameMode: Capture"_s,
                  u"Map: Harbor"_s,
                  u"Players: 9 / 16"_s,
                  false},
        ReplyCase{"no game type blanks the rest",
                  {u"type="_s, u"players=16"_s, u"max=16"_s},
                  u"Stand-in Server"_s,
                  QString(),
                  QString(),
                  QString(),
                  false},
        ReplyCase{"garbage", {u"mode=garbage"_s}, u"Server Closed"_s, QString(), QString(), QString(), false},
        ReplyCase{
            "wrong tag", {u"mode=badtag"_s}, u"Server Closed"_s, QString(), QString(), QString(), false},
        // Status fields that stop before the counts are no status: never an offer to wait for a slot.
        ReplyCase{"zero length byte",
                  {u"mode=zero"_s, u"players=16"_s, u"max=16"_s},
                  u"Server Closed"_s,
                  QString(),
                  QString(),
                  QString(),
                  false},
        ReplyCase{
            "cut in the map", {u"mode=cut"_s}, u"Server Closed"_s, QString(), QString(), QString(), false},
        ReplyCase{"UTF-8 name",
                  {u"encoding=utf8"_s, u"name=Caf\u00e9 \u00fcber \u20ac"_s},
                  u"Caf\u00e9 \u00fcber \u20ac"_s,
                  u"GameMode: Capture"_s,
                  u"Map: Harbor"_s,
                  u"Players: 3 / 16"_s,
                  false},
        ReplyCase{"Windows-1252 name",
                  {u"encoding=ansi"_s, u"name=Caf\u00e9 \u00fcber \u20ac"_s},
                  u"Caf\u00e9 \u00fcber \u20ac"_s,
                  u"GameMode: Capture"_s,
                  u"Map: Harbor"_s,
                  u"Players: 3 / 16"_s,
                  false},
        ReplyCase{"reply from another port",
                  {u"mode=otherport"_s},
                  u"No response"_s,
                  QString(),
                  QString(),
                  QString(),
                  false},
        ReplyCase{"no reply", {u"mode=silent"_s}, u"No response"_s, QString(), QString(), QString(), false}),
    [](const ::testing::TestParamInfo<ReplyCase> &info) {
        // Test names may hold only letters, digits and underscores, so "one slot left" becomes
        // "one_slot_left" and "UTF-8 name" becomes "UTF_8_name". Two cases whose names differ only
        // in punctuation would collide. The cast is needed because isalnum is undefined for
        // negative char values.
        std::string n = info.param.name;
        for (char &ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(StandinReplies, AutoJoinWaitsForAFreeSlotThenStartsTheGame)
{
    // The stand-in game records its command line in varnok-log.txt beside itself.
    const QString game = m_dir.path() + u"/Varnok.exe"_s;
    // The copy runs from the temporary folder, so its log is written there, is new for this test
    // and goes away with the folder.
    ASSERT_TRUE(QFile::copy(binDir() + u"/varnok-standin"_s, game));
    testsupport::writeFile(m_dir.path() + u"/Varnok.ini"_s, "[PLAYER]\r\nName=Major\r\n");
    m_state->setGameLocation(game);
    // With no password the command line ends at the port, which the check of the arguments below
    // depends on.
    m_state->setPass(QString());

    // The player is away: the join is announced on the desktop's notification service.
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    testsupport::FakeNotificationService service;
    // The service and the notifier have separate connections to the private bus, so the notice
    // really crosses it and never reaches the desktop of whoever runs the tests.
    ASSERT_TRUE(service.registerOn(bus.connect(u"service"_s)));
    query::DesktopNotifier notifier(bus.connect(u"kestrun"_s));
    m_state->setNotifier([&](const QString &title, const QString &body) { notifier.notify(title, body); });
    EXPECT_EQ(notifier.channel(), query::DesktopNotifier::Channel::NotificationService);

    s_server->set({u"players=16"_s, u"max=16"_s, u"name=Fish & <Chips>"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return button(window, "auto")->isVisible(); }));

    button(window, "whatisthis")->click();
    // The box can be found right after the click, so it is opened without a loop of its own that
    // would hold the test up.
    auto *help = window->findChild<QMessageBox *>(u"autoJoinHelp"_s);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->windowTitle(), u"Auto Join?"_s);
    EXPECT_EQ(help->text(),
              u"Automatically checks the server every 5 sec. and joins the game if the server is not full"_s);
    EXPECT_EQ(help->icon(), QMessageBox::Information);
    help->accept();

    auto *timer = m_state->autoJoin().findChild<QTimer *>(u"Timer1"_s);
    // Set before the button is clicked, so arming must start the timer with the interval it has.
    // At 5 seconds the three further requests awaited below could not fit into waitFor's limit.
    timer->setInterval(200); // the 5-second rhythm, sped up
    button(window, "auto")->click();
    EXPECT_EQ(button(window, "auto")->Caption(), u"Stop Auto Join"_s);
    EXPECT_TRUE(timer->isActive());

    // Full: it keeps asking and stays.
    const int before = s_server->requests();
    // Three more requests show that the poll repeats while the server is full. The count starts
    // from `before` because the log also holds the requests of earlier tests.
    ASSERT_TRUE(waitFor([&] { return s_server->requests() >= before + 3; }));
    EXPECT_TRUE(window);
    EXPECT_FALSE(QFile::exists(m_dir.path() + u"/varnok-log.txt"_s));

    // A slot frees up. The poll is far off now, so only the reply that shows the slot can join.
    timer->setInterval(60 * 60 * 1000);
    s_server->set({u"players=15"_s, u"max=16"_s, u"name=Fish & <Chips>"_s});
    // Refresh asks by hand while the wait is still armed; its reply shows 15 of 16, and that alone
    // has to set off the join.
    button(window, "yenile")->click();
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    EXPECT_EQ(m_state->queryWindowFlag(), u"0"_s);
    EXPECT_EQ(m_state->modName(), u"---"_s);
    const QString log = m_dir.path() + u"/varnok-log.txt"_s;
    // The log exists as soon as the game starts writing, so its presence is not enough. Five
    // "arg=" entries are awaited: -mod, ---, -join, the address and the port.
    ASSERT_TRUE(waitFor([&] { return QFile::exists(log) && testsupport::readFile(log).count("arg=") >= 5; }));
    const QByteArray args = testsupport::readFile(log);
    const QByteArray expected =
        "arg=-mod\narg=---\narg=-join\narg=127.0.0.1\narg=" + s_server->gamePort().toLatin1() + "\n";
    // Compares just the end, leaving room for whatever the log holds before these arguments.
    EXPECT_TRUE(args.endsWith(expected)) << args.toStdString();
    EXPECT_TRUE(m_messages.isEmpty());

    // One notice, naming the server as plain text.
    ASSERT_TRUE(waitFor([&] { return !service.received.isEmpty(); }));
    // A little more time after the first notice, so that an unwanted second one would have arrived
    // before they are counted.
    settle(100);
    ASSERT_EQ(service.received.size(), 1);
    EXPECT_EQ(service.received[0].summary, u"Joining Fish & <Chips>"_s);
    EXPECT_EQ(service.received[0].body,
              u"Auto Join found a free slot on 127.0.0.1:"_s + s_server->gamePort() + u"."_s);
}

// Auto join with a game that cannot start: a second notice says so. Without a notification service
// and without a tray, nothing is shown and nothing fails.
TEST_F(StandinReplies, AutoJoinSaysWhenTheGameDoesNotStart)
{
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    query::DesktopNotifier notifier(bus.connect(u"kestrun"_s));
    // The offscreen platform has no tray either.
    EXPECT_EQ(notifier.channel(), query::DesktopNotifier::Channel::None);
    notifier.notify(u"Nobody"_s, u"listens"_s);

    testsupport::FakeNotificationService service;
    // The service appears after the notifier was made. The notices below still arrive, so the
    // notifier does not settle on its channel once and for all when it is constructed.
    ASSERT_TRUE(service.registerOn(bus.connect(u"service"_s)));
    m_state->setNotifier([&](const QString &title, const QString &body) { notifier.notify(title, body); });
    // The folder does not exist, so starting the game is bound to fail.
    m_state->setGameLocation(m_dir.path() + u"/missing/Varnok.exe"_s);
    s_server->set({u"players=16"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return button(window, "auto")->isVisible(); }));
    button(window, "auto")->click();
    s_server->set({u"players=3"_s, u"max=16"_s});
    button(window, "yenile")->click();
    // Exactly two: the notice sent while no service was there must not have been kept and
    // delivered later. The join is announced first and the failure after it.
    ASSERT_TRUE(waitFor([&] { return service.received.size() == 2; }));
    EXPECT_EQ(service.received[0].summary, u"Joining Stand-in Server"_s);
    EXPECT_EQ(service.received[1].summary, u"Cannot start Varnok for Stand-in Server"_s);
    EXPECT_TRUE(service.received[1].body.contains(u"but the game did not start"_s));
    // There is no wait for the deletion here, so the window may be gone already or merely closed.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // The failure is told through the notice alone; no message box opens for a player who is away.
    EXPECT_TRUE(m_messages.isEmpty());
}

// One wait at a time: the favourites' auto join takes the window's place (its button may arm it again),
// and closing the window then leaves the favourites' wait alone.
TEST_F(StandinReplies, TheFavouritesAutoJoinTakesTheWindowsPlace)
{
    s_server->set({u"players=16"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return button(window, "auto")->isVisible(); }));
    button(window, "auto")->click();
    EXPECT_EQ(button(window, "auto")->Caption(), u"Stop Auto Join"_s);
    EXPECT_EQ(m_state->autoJoin().wait(), query::AutoJoin::Wait::One);

    // Starts the wait for several servers while the window's own is armed. The two checks that
    // follow run no events, so the window must hear within this call that it has lost its place.
    m_state->autoJoin().startMany({{u"127.0.0.1"_s, s_server->gamePort()}},
                                  [](const query::AutoJoin::Target &) { return false; });
    EXPECT_EQ(button(window, "auto")->Caption(), u"Auto Join"_s);
    EXPECT_FALSE(window->findChild<QLabel *>(u"autoJoinWait"_s)->isVisible());
    window->close();
    // The window may end just the wait that it holds itself; closing it now must not touch the one
    // that replaced it.
    EXPECT_EQ(m_state->autoJoin().wait(), query::AutoJoin::Wait::Many);
    // Nothing else ends this wait, so it is stopped here rather than left polling into the
    // teardown.
    m_state->autoJoin().stop();
}

// After a reply, a server that falls silent must not go on looking as it did: the labels clear and the
// window says so. Asking again brings the status back.
TEST_F(StandinReplies, ASilentServerClearsWhatItSaidBefore)
{
    s_server->set({u"players=16"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return text(window, "oyuncusayisi") == u"Players: 16 / 16"_s; }));
    EXPECT_TRUE(text(window, "ping").startsWith(u"Ping: "_s));

    s_server->set({u"mode=silent"_s});
    button(window, "yenile")->click();
    // Checked before any event runs: the click itself resets the title, so the wait below cannot
    // be met by an old text.
    EXPECT_EQ(text(window, "serveradi"), u"Please Wait..."_s);
    ASSERT_TRUE(waitFor([&] { return text(window, "serveradi") == u"No response"_s; }));
    EXPECT_EQ(text(window, "oyunmodu"), QString());
    EXPECT_EQ(text(window, "harita"), QString());
    EXPECT_EQ(text(window, "oyuncusayisi"), QString());
    EXPECT_EQ(text(window, "ping"), QString());
    // The offer to wait rested on the last reply's 16 of 16, so it goes when that reply no longer
    // counts.
    EXPECT_FALSE(button(window, "auto")->isVisible());

    s_server->set({u"players=4"_s, u"max=16"_s});
    button(window, "yenile")->click();
    ASSERT_TRUE(waitFor([&] { return text(window, "oyuncusayisi") == u"Players: 4 / 16"_s; }));
    EXPECT_EQ(text(window, "serveradi"), u"Stand-in Server"_s);
}

// The players of the reply, on request: the window keeps its small size until asked.
TEST_F(StandinReplies, PlayersAndPingOnRequest)
{
    s_server->set({u"players=3"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return text(window, "serveradi") == u"Stand-in Server"_s; }));
    const QString ping = text(window, "ping");
    // The time differs from run to run, so the pattern fixes just the form: digits between "Ping:
    // " and " ms", with nothing before or after.
    EXPECT_TRUE(QRegularExpression(u"^Ping: \\d+ ms$"_s).match(ping).hasMatch()) << ping.toStdString();

    auto *list = window->findChild<morphlistbox::MorphListBox *>(u"playerList"_s);
    ASSERT_TRUE(list);
    XPButton *toggle = button(window, "showPlayers");
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(list->isVisible());
    // Kept to show at the end that hiding the list gives back exactly the size the window had.
    const QSize small = window->size();
    EXPECT_TRUE(toggle->isEnabled());
    toggle->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(window->height(), small.height());
    // Name, score, ping: the stand-in's players score 10 a head and ping 20 plus their number.
    ASSERT_EQ(list->ListCount(), 3);
    // The player's number gives the values: Player1 has 10 points and 20 + 1 = 21 ms, Player3 has
    // 30 points and 23 ms.
    EXPECT_EQ(list->List(0).simplified(), u"Player1 10 21 ms"_s);
    EXPECT_EQ(list->List(2).simplified(), u"Player3 30 23 ms"_s);
    // Under headings that line up with the rows' text: the same font, from the same left edge.
    auto *headings = window->findChild<QLabel *>(u"playerHeadings"_s);
    ASSERT_TRUE(headings);
    EXPECT_TRUE(headings->isVisible());
    EXPECT_EQ(headings->text().simplified(), u"Name Score Ping"_s);
    EXPECT_EQ(headings->font(), list->rowFont());
    // The list draws its text some way in from its edge, so the label starts at the list's x plus
    // that inset, not at the list's x.
    EXPECT_EQ(headings->x(), list->x() + morphlistbox::ListProbe(*list).textLeft());
    EXPECT_LE(headings->geometry().bottom(), list->geometry().top());
    const QFontMetrics fm(list->rowFont());
    // Measures a row up to and with its last "s", the end of "ms", so blanks after the number do
    // not count.
    const auto pingEnd = [&fm](const QString &row) {
        return fm.horizontalAdvance(row.left(row.lastIndexOf(u's') + 1));
    };
    // Headings and rows are padded with blanks, so they can miss each other by up to one blank's
    // width; between two rows 2 pixels are allowed.
    EXPECT_NEAR(pingEnd(list->List(0)), fm.horizontalAdvance(headings->text()), fm.horizontalAdvance(u' '));
    EXPECT_NEAR(pingEnd(list->List(0)), pingEnd(list->List(2)), 2);

    // Whatever moves the list below (the rules shown), the headings stay over the rows.
    button(window, "showRules")->click();
    EXPECT_EQ(headings->x(), list->x() + morphlistbox::ListProbe(*list).textLeft());
    EXPECT_LE(headings->geometry().bottom(), list->geometry().top());
    // An upper limit as well: headings left behind near the top of the window would pass the check
    // above, but not this one.
    EXPECT_GE(headings->y(), list->y() - 2 * headings->height());
    button(window, "showRules")->click();

    // The list follows the next reply.
    s_server->set({u"players=1"_s, u"max=16"_s});
    button(window, "yenile")->click();
    // Refresh fills the list that is already on show; it need not be closed and opened again.
    ASSERT_TRUE(waitFor([&] { return list->ListCount() == 1; }));

    toggle->click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(headings->isVisible());
    EXPECT_EQ(window->size(), small);
}

// Rules as the server sent them, in its order: a long value ends in "…" in its row and is whole in the
// row's tool tip and in the list's accessible description.
TEST_F(StandinReplies, RulesOnRequest)
{
    const QString motd = u"Welcome to the stand-in server, where the rounds are long and the maps are wide"_s;
    s_server->set({u"norules"_s, u"rule=zeta:1"_s, u"rule=alpha:2"_s, u"rule=motd:"_s + motd});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return text(window, "serveradi") == u"Stand-in Server"_s; }));

    auto *list = window->findChild<morphlistbox::MorphListBox *>(u"ruleList"_s);
    ASSERT_TRUE(list);
    XPButton *toggle = button(window, "showRules");
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(toggle->isEnabled());
    const QSize small = window->size();
    toggle->click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(window->height(), small.height());
    ASSERT_EQ(list->ListCount(), 3);
    // Name and value are joined by three blanks, in the rows, the tool tips and the accessible
    // description alike.
    EXPECT_EQ(list->List(0), u"zeta   1"_s);
    EXPECT_EQ(list->List(1), u"alpha   2"_s);
    EXPECT_TRUE(list->List(2).startsWith(u"motd   Welcome"_s)) << list->List(2).toStdString();
    EXPECT_TRUE(list->List(2).endsWith(u"\u2026"_s)) << list->List(2).toStdString();
    EXPECT_LT(list->List(2).size(), QString(u"motd   "_s + motd).size());
    // One rule to a line and nothing cut: a screen reader gets the whole text that the row has no
    // room for.
    EXPECT_EQ(list->accessibleDescription(), u"zeta   1\nalpha   2\nmotd   "_s + motd);
    // The list sits below every control it could cover.
    for (const char *name : {"yenile", "joinserver", "auto", "whatisthis", "showPlayers"})
        EXPECT_LE(button(window, name)->geometry().bottom(), list->geometry().top()) << name;

    // The row's tool tip is the whole rule.
    EXPECT_EQ(window->ruleTip(2), u"motd   "_s + motd);
    EXPECT_EQ(window->ruleTip(0), u"zeta   1"_s);
    // Three rules have the indexes 0 to 2; an index past the end gives an empty tip.
    EXPECT_EQ(window->ruleTip(3), QString());

    // The next reply's rules replace these; none at all leaves an empty list.
    s_server->set({u"norules"_s});
    button(window, "yenile")->click();
    ASSERT_TRUE(waitFor([&] { return list->ListCount() == 0; }));
    // The reply without rules came while the list was shown. The button still has to work now, or
    // the empty list could not be put away; once it is hidden there is nothing to show and the
    // button is disabled.
    toggle->click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(window->size(), small);
    EXPECT_FALSE(toggle->isEnabled());
}

TEST_F(StandinReplies, JoinServerClosesTheWindowFirst)
{
    // A game that is not there keeps the test from starting a program and lets it check that the
    // failed start stays quiet.
    m_state->setGameLocation(m_dir.path() + u"/missing/Varnok.exe"_s);
    s_server->set({u"players=3"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    button(window, "joinserver")->click();
    // The flag is already down when the click returns, so the window was closed as part of the
    // join and not by some later event.
    EXPECT_EQ(m_state->queryWindowFlag(), u"0"_s);
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    // The window's join is quiet about a game that cannot start.
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_TRUE(open());
}

TEST_F(StandinReplies, MainWindowActionsCloseIt)
{
    s_server->set({u"players=3"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    // Unlike a second Server Info click, which is refused while a window is up, this closes the
    // old window and returns a new one.
    QPointer<ServerInfoWindow> fresh = ServerInfoWindow::reopen(m_state->launchFields(), m_state->launcher(),
                                                                m_state->autoJoin(), *m_kit, &m_main);
    ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    // Read after the old window has been deleted: its end must not clear the flag, which now
    // belongs to the new one.
    EXPECT_EQ(m_state->queryWindowFlag(), u"1"_s);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->pos(), QPoint(900 - platform::twipsToPixelsX(3000), platform::twipsToPixelsY(1000)));

    m_state->setGameLocation(m_dir.path() + u"/missing/Varnok.exe"_s);
    // Starting the game from the main window also closes the window, even though the game itself
    // is missing.
    m_state->runGame();
    ASSERT_TRUE(waitFor([&] { return fresh.isNull(); }));
    EXPECT_EQ(m_state->queryWindowFlag(), u"0"_s);
}

} // namespace

namespace {

// Asks the accessibility layer, so the name is what a screen reader receives, with Qt's own
// fallbacks such as a button's text.
QString accessibleName(QWidget *w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// A screen reader tells the window's controls apart: no two say the same, and each says what it does or
// shows, whether its list is shown or not.
TEST_F(StandinReplies, EveryControlHasANameOfItsOwn)
{
    s_server->set({u"players=16"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    ASSERT_TRUE(waitFor([&] { return button(window, "auto")->isVisible(); }));
    // Collects the names of the buttons and lists on show. Hidden ones are left out, since a
    // screen reader does not offer them.
    const auto names = [&] {
        QStringList seen;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (w->isVisibleTo(window) &&
                (qobject_cast<QAbstractButton *>(w) || qobject_cast<morphlistbox::MorphListBox *>(w)))
                seen.append(accessibleName(w));
        }
        return seen;
    };
    // The first round looks at the window with both lists hidden, and its clicks show them for the
    // second. The second round's clicks hide them again, so the names checked after the loop are
    // those of the closed state.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        const QStringList seen = names();
        // A set drops repeats, so the sizes agree only when no name occurs twice: eight controls
        // with two called "Close" would give 7 against 8.
        EXPECT_EQ(QSet<QString>(seen.cbegin(), seen.cend()).size(), seen.size())
            << seen.join(u", "_s).toStdString();
        button(window, "showPlayers")->click();
        button(window, "showRules")->click();
    }
    EXPECT_EQ(accessibleName(window->findChild<morphlistbox::MorphListBox *>(u"playerList"_s)),
              u"Player list"_s);
    EXPECT_EQ(accessibleName(button(window, "showPlayers")), u"Show players"_s);
    EXPECT_EQ(accessibleName(window->findChild<morphlistbox::MorphListBox *>(u"ruleList"_s)), u"Rule list"_s);
    EXPECT_EQ(accessibleName(button(window, "showRules")), u"Show rules"_s);
    EXPECT_EQ(accessibleName(button(window, "kapat")), u"Close"_s);
    EXPECT_EQ(accessibleName(button(window, "whatisthis")), u"What is Auto Join?"_s);
    button(window, "showPlayers")->click();
    // The name follows the state, so it tells what the next click will do.
    EXPECT_EQ(accessibleName(button(window, "showPlayers")), u"Hide players"_s);
}

// While Auto Join waits, the window says so, and since when it last asked; the same button stops it.
TEST_F(StandinReplies, AutoJoinSaysItWaitsAndCanBeStopped)
{
    qint64 now = 1'000'000;
    s_server->set({u"players=16"_s, u"max=16"_s});
    QPointer<ServerInfoWindow> window = open();
    ASSERT_TRUE(window);
    // The window reads the test's variable in milliseconds through this function, so time passes
    // only when the test changes `now`.
    window->setClock([&now] { return now; });
    ASSERT_TRUE(waitFor([&] { return button(window, "auto")->isVisible(); }));
    auto *wait = window->findChild<QLabel *>(u"autoJoinWait"_s);
    auto *plot = window->findChild<QWidget *>(u"historyPlot"_s);
    ASSERT_TRUE(wait && plot);
    EXPECT_FALSE(wait->isVisible());
    // Top of the plot and size of the window without the waiting line; both must come back once
    // the wait is stopped.
    const int plotTop = plot->y();
    const QSize small = window->size();

    button(window, "auto")->click();
    EXPECT_EQ(m_state->autoJoin().wait(), query::AutoJoin::Wait::One);
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->text(), u"Waiting for a free slot\u2026 (asked 0 s ago)"_s);
    // The line takes room of its own: nothing below it is covered.
    EXPECT_GE(plot->y(), wait->geometry().bottom());
    // The plot has moved down, so the line was given space and does not lie over what was there.
    EXPECT_GT(plot->y(), plotTop);
    EXPECT_LE(button(window, "auto")->geometry().bottom(), wait->y());

    // The line counts on by itself; each poll's request starts it again.
    window->findChild<QTimer *>(u"autoJoinWaitClock"_s)->setInterval(10);
    // The timer above only makes the window look at the clock more often; the age comes from
    // `now`. 12,400 ms later the line reads 12 s, in whole seconds.
    now += 12'400;
    ASSERT_TRUE(waitFor([&] { return wait->text() == u"Waiting for a free slot\u2026 (asked 12 s ago)"_s; }))
        << wait->text().toStdString();
    button(window, "yenile")->click();
    // Read without running events: the age counts from the sending of a request, not from its
    // reply.
    EXPECT_EQ(wait->text(), u"Waiting for a free slot\u2026 (asked 0 s ago)"_s);

    // Stop: the wait ends, the line goes, the button arms it again.
    const int before = s_server->requests();
    button(window, "auto")->click();
    EXPECT_EQ(m_state->autoJoin().wait(), query::AutoJoin::Wait::None);
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(button(window, "auto")->Caption(), u"Auto Join"_s);
    // Stopping ends the wait but not the offer: the last reply still says full, so the button
    // stays and can arm the wait again.
    EXPECT_TRUE(button(window, "auto")->isVisible());
    EXPECT_EQ(plot->y(), plotTop);
    EXPECT_EQ(window->size(), small);
    auto *poll = m_state->autoJoin().findChild<QTimer *>(u"Timer1"_s);
    EXPECT_FALSE(poll->isActive());
    // Time for a poll that was not really stopped to show up in the count below.
    settle(100);
    EXPECT_LE(s_server->requests(), before + 1); // at most the Refresh still on its way
    EXPECT_TRUE(window);

    button(window, "auto")->click();
    EXPECT_EQ(m_state->autoJoin().wait(), query::AutoJoin::Wait::One);
    EXPECT_TRUE(wait->isVisible());
}

// Escape closes the window from wherever the key is pressed in it, as the X does.
TEST_F(StandinReplies, EscapeClosesIt)
{
    s_server->set({u"players=3"_s, u"max=16"_s});
    // The empty name means the window itself; the other two are a list and a button, which could
    // keep a key for themselves.
    for (const char *target : {"", "playerList", "yenile"}) {
        SCOPED_TRACE(target);
        QPointer<ServerInfoWindow> window = open();
        ASSERT_TRUE(window);
        // Shows the player list, so that it is a visible receiver when its turn comes.
        button(window, "showPlayers")->click();
        QWidget *receiver = *target ? window->findChild<QWidget *>(QLatin1String(target)) : window.data();
        ASSERT_TRUE(receiver);
        // An ordinary key first: the window must close on Escape, not on just any key.
        QTest::keyClick(receiver, Qt::Key_A);
        EXPECT_TRUE(window && window->isVisible());
        QTest::keyClick(receiver, Qt::Key_Escape);
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        EXPECT_EQ(m_state->queryWindowFlag(), u"0"_s);
        // Waits until this window is deleted, so the next round opens its own with nothing left of
        // the last.
        ASSERT_TRUE(waitFor([&] { return window.isNull(); }));
    }
}

} // namespace
