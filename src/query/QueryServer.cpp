/*
 * Runs a small frameless window that asks one game server for its status over UDP and shows the
 * answer. queryCycle() starts a request: it resets the socket and peer, looks the host up if
 * needed, and send() binds and transmits. readReplies() filters what comes back, and showReply()
 * parses it into the shared record() and the labels. The auto-join timer repeats that cycle and
 * decides from record(). The state's window flag and openWindow() say whether a window is open,
 * and closeEvent() resets both.
 */
#include "query/QueryServer.h"

#include "core/KestrunState.h"
#include "platform/Screen.h"
#include "widgets/XPButton.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHostInfo>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkDatagram>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QUdpSocket>

using namespace Qt::StringLiterals;

namespace {

// Design size and control places, in twips (left, top, width, height).
constexpr int kWidth = 2940;
constexpr int kHeight = 2520;

struct Place
{
    int left, top, width, height;
};

// This label ends at 120 + 2460 = 2580 twips, which leaves 60 twips before the close button at
// 2640.
constexpr Place kServeradi{120, 150, 2460, 255};
constexpr Place kIpveport{120, 420, 2700, 225};
// This row and the next two touch without a gap: 690 + 225 = 915, and 915 + 225 = 1140. Changing
// one height means moving the rows below it.
constexpr Place kOyunmodu{120, 690, 2700, 225};
constexpr Place kHarita{120, 915, 2700, 225};
constexpr Place kOyuncusayisi{120, 1140, 2700, 225};
constexpr Place kLabel1{120, 1380, 2700, 345};
constexpr Place kYenile{120, 1770, 1290, 285};
constexpr Place kJoinserver{1470, 1770, 1350, 285};
constexpr Place kAuto{120, 2115, 2400, 285}; // "?" explains it, just right of it
constexpr Place kWhatisthis{2580, 2115, 240, 285};
constexpr Place kKapat{2640, 90, 240, 240};

// A QPointer clears itself when the window is destroyed, so this cannot dangle even if a window is
// deleted without being closed first.
QPointer<QueryServer> &openWindow()
{
    static QPointer<QueryServer> window;
    return window;
}

QRect toPixels(const Place &p)
{
    return QRect(platform::twipsToPixelsX(p.left), platform::twipsToPixelsY(p.top),
                 platform::twipsToPixelsX(p.width), platform::twipsToPixelsY(p.height));
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const Place &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // Server names come from whoever runs the server: never let a label read them as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(toPixels(place));
    return label;
}

XPButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QString &tip,
                     const Place &place)
{
    auto *button = new XPButton(caption, parent);
    button->setObjectName(name);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    button->setGeometry(toPixels(place));
    return button;
}

} // namespace

// One record for the whole program: it outlives each window, showReply() rewrites it, and
// autoJoinTick() reads it between replies.
query::ServerInfo &QueryServer::record()
{
    static query::ServerInfo info;
    return info;
}

QueryServer *QueryServer::current()
{
    return openWindow();
}

QueryServer *QueryServer::openFromMainWindow(KestrunState &state, QWidget *mainWindow, XPButton *queryserv)
{
    if (state.ip().isEmpty() || state.port().isEmpty()) {
        state.showMessage(u"Enter an IP and Port"_s);
        return nullptr;
    }
    // Any value other than "0" counts as open, so a second click returns without touching the
    // button or the existing window.
    if (state.queryWindowFlag() != u"0"_s)
        return nullptr;
    // Must come before the window is built: the constructor runs queryCycle(), which sets the
    // caption back to "Server Info".
    if (queryserv)
        queryserv->setCaption(u"Loading.."_s);
    auto *window = new QueryServer(state, queryserv);
    window->placeBeside(mainWindow ? mainWindow->x() : 0);
    window->show();
    state.setQueryWindowFlag(u"1"_s);
    return window;
}

QueryServer *QueryServer::reopen(KestrunState &state, QWidget *mainWindow, XPButton *queryserv)
{
    // Closing first matters for the flag: the old window's closeEvent() sets it to "0", and the
    // "1" below then stands for the new window. The old object itself is deleted later, from the
    // event loop.
    if (QueryServer *old = openWindow())
        old->close();
    auto *window = new QueryServer(state, queryserv);
    window->placeBeside(mainWindow ? mainWindow->x() : 0);
    window->show();
    state.setQueryWindowFlag(u"1"_s);
    return window;
}

QueryServer::QueryServer(KestrunState &state, XPButton *queryserv, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_state(&state), m_queryserv(queryserv)
{
    setObjectName(u"QueryServer"_s);
    // Closing also deletes the window, so callers should hold it through a QPointer or ask
    // current() rather than keep a raw pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Server Info"_s);
    setFixedSize(platform::twipsToPixelsX(kWidth), platform::twipsToPixelsY(kHeight));

    QFont verdana(u"Verdana"_s);
    verdana.setPointSizeF(8.25);
    setFont(verdana);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(49, 60, 74));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    m_serveradi = makeLabel(this, u"serveradi"_s, QString(), kServeradi);
    QFont bold = verdana;
    bold.setBold(true);
    m_serveradi->setFont(bold);
    m_ipveport = makeLabel(this, u"ipveport"_s, QString(), kIpveport);
    m_oyunmodu = makeLabel(this, u"oyunmodu"_s, u"GameMode:"_s, kOyunmodu);
    m_harita = makeLabel(this, u"harita"_s, u"Map: "_s, kHarita);
    m_oyuncusayisi = makeLabel(this, u"oyuncusayisi"_s, u"Players: "_s, kOyuncusayisi);
    m_label1 = makeLabel(this, u"Label1"_s, u"Server's ASE_Register option should be active"_s, kLabel1);
    m_label1->setWordWrap(true);

    m_yenile = makeButton(this, u"yenile"_s, u"Refresh"_s, QString(), kYenile);
    m_joinserver = makeButton(this, u"joinserver"_s, u"Join Server"_s, QString(), kJoinserver);
    m_auto = makeButton(this, u"auto"_s, u"Auto Join"_s, QString(), kAuto);
    m_whatisthis = makeButton(this, u"whatisthis"_s, u"?"_s, u"What is this?"_s, kWhatisthis);
    m_kapat = makeButton(this, u"kapat"_s, u"X"_s, u"Close"_s, kKapat);
    // Auto Join and its help stay out of sight until showReply() sees a full server.
    m_auto->hide();
    m_whatisthis->hide();

    m_winsock = new QUdpSocket(this);
    m_winsock->setObjectName(u"Winsock1"_s);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    // Only the interval is set here; the timer starts in startAutoJoin().
    m_timer->setInterval(5000);

    connect(m_winsock, &QUdpSocket::readyRead, this, &QueryServer::readReplies);
    connect(m_timer, &QTimer::timeout, this, &QueryServer::autoJoinTick);
    connect(m_yenile, &XPButton::Click, this, &QueryServer::queryCycle);
    connect(m_joinserver, &XPButton::Click, this, &QueryServer::join);
    connect(m_auto, &XPButton::Click, this, &QueryServer::startAutoJoin);
    connect(m_whatisthis, &XPButton::Click, this, &QueryServer::showAutoJoinHelp);
    connect(m_kapat, &XPButton::Click, this, &QWidget::close);
    connect(&state, &KestrunState::closeQueryWindowRequested, this, &QWidget::close);
    // The state outliving every window is the main window's job; if it goes first, so does this window.
    connect(&state, &QObject::destroyed, this, &QWidget::close);

    for (QWidget *w :
         std::initializer_list<QWidget *>{this, m_serveradi, m_ipveport, m_oyunmodu, m_harita, m_oyuncusayisi,
                                          m_label1, m_yenile, m_joinserver, m_auto, m_whatisthis, m_kapat})
        state.watchActivity(w);

    // Registration and the first request come last, because queryCycle() writes to labels and uses
    // the socket created above.
    openWindow() = this;
    queryCycle();
}

// A lookup still running would otherwise go on for a window that no longer exists; -1 means none
// is pending.
QueryServer::~QueryServer()
{
    if (m_lookupId >= 0)
        QHostInfo::abortHostLookup(m_lookupId);
}

// The offset of 3000 twips is the window's own width of 2940 plus a gap of 60, so it sits just
// left of the main window. Without a primary screen the top counts as 0.
void QueryServer::placeBeside(int mainWindowLeft)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenTop = screen ? screen->geometry().top() : 0;
    move(mainWindowLeft - platform::twipsToPixelsX(3000, screen),
         screenTop + platform::twipsToPixelsY(1000, screen));
}

void QueryServer::queryCycle()
{
    m_serveradi->setText(u"Please Wait..."_s);
    if (!m_state)
        return;
    const QString ip = m_state->ip();
    const QString port = m_state->port();
    m_ipveport->setText(ip + u':' + port);

    // A fresh local port for every request: a late answer to an earlier one is never taken for this one.
    m_winsock->close();
    // With no peer set, readReplies() drops whatever arrives until send() has chosen the new
    // address.
    m_peer.clear();
    m_peerPort = 0;
    // An earlier lookup must not finish now and send a request to the previous host.
    if (m_lookupId >= 0) {
        QHostInfo::abortHostLookup(m_lookupId);
        m_lookupId = -1;
    }

    // The range is checked before narrowing to quint16, where 65536 would wrap to 0. With no
    // usable port or an empty address nothing is sent, and the name label keeps "Please Wait...".
    const std::optional<qint32> queryPort = query::queryPortFor(port);
    if (queryPort && *queryPort > 0 && *queryPort <= 65535 && !ip.isEmpty()) {
        m_peerPort = quint16(*queryPort);
        QHostAddress address;
        // True only for a literal IP address, which needs no lookup and is asked at once.
        if (address.setAddress(ip)) {
            send(address);
        } else {
            // Names resolve in the background; the sidebar must not freeze on a slow name server.
            m_lookupId = QHostInfo::lookupHost(ip, this, [this](const QHostInfo &info) {
                // A result belonging to a replaced lookup is ignored; only the one stored in
                // m_lookupId may send.
                if (info.lookupId() != m_lookupId)
                    return;
                m_lookupId = -1;
                const QList<QHostAddress> addresses = info.addresses();
                // The first IPv4 address wins; a host with none is asked at its first address of
                // whatever kind, and a failed lookup sends nothing.
                auto it = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress &a) {
                    return a.protocol() == QAbstractSocket::IPv4Protocol;
                });
                if (it != addresses.end())
                    send(*it);
                else if (!addresses.isEmpty())
                    send(addresses.first());
            });
        }
    }

    // The caption returns once the request is under way, without waiting for a lookup or a reply.
    if (m_queryserv)
        m_queryserv->setCaption(u"Server Info"_s);
}

// Expects m_peerPort to be set and the socket closed, as queryCycle() leaves them.
void QueryServer::send(const QHostAddress &address)
{
    // The local socket must be of the same address family as the server, or the datagram could not
    // be sent to it.
    const QHostAddress any =
        address.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4;
    // Port 0 lets the system pick a free port. If binding fails, m_peer stays null and no reply is
    // accepted.
    if (!m_winsock->bind(any, 0))
        return;
    m_peer = address;
    m_winsock->writeDatagram(query::aseRequest(), address, m_peerPort);
}

void QueryServer::readReplies()
{
    // Drains the queue completely, since readyRead is not signalled again for datagrams left
    // unread.
    while (m_winsock->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_winsock->receiveDatagram();
        // Both port and address must match the request. The tolerant comparison treats an IPv4
        // address and its IPv4-mapped IPv6 form as equal, as the system may report either.
        if (m_peer.isNull() || datagram.senderPort() != m_peerPort ||
            !datagram.senderAddress().isEqual(m_peer, QHostAddress::TolerantConversion))
            continue;
        showReply(datagram.data());
    }
}

void QueryServer::showReply(const QByteArray &datagram)
{
    query::ServerInfo &info = record();
    // Preset before parsing, so fields the parser does not fill show these values and not those of
    // the previous reply.
    info.serverName = u"Server Closed"_s;
    info.gameType.clear();
    info.map.clear();
    info.players.clear();
    info.maxPlayers.clear();
    query::parseASEPacket(datagram, 0, info);

    m_serveradi->setText(info.serverName);
    m_oyunmodu->setText(u"GameMode: "_s + info.gameType);
    m_harita->setText(u"Map: "_s + info.map);
    m_oyuncusayisi->setText(u"Players: "_s + info.players + u" / "_s + info.maxPlayers);
    // Only shows the buttons: a later reply with a free slot does not hide them again.
    if (query::isFull(info)) {
        m_auto->show();
        m_whatisthis->show();
    }
    // Runs after the test for a full server so that it has the last word: without a game type
    // there is no status to show and no Auto Join to offer.
    if (info.gameType.isEmpty()) {
        m_oyunmodu->clear();
        m_harita->clear();
        m_oyuncusayisi->clear();
        m_auto->hide();
        m_whatisthis->hide();
    }
}

void QueryServer::join()
{
    // The state is copied to a local first, as close() schedules this window's deletion. Closing
    // before joining also means the flag is already "0" when the join sequence runs.
    const QPointer<KestrunState> state = m_state;
    close();
    if (state)
        state->joinSequence();
}

void QueryServer::startAutoJoin()
{
    // The first tick comes 5 seconds after the click. Nothing but closing the window stops the
    // timer, and the disabled button keeps another click from restarting the count.
    m_timer->start();
    m_auto->setEnabled(false);
}

// The request just sent is not answered yet: the decision rests on the latest reply received.
void QueryServer::autoJoinTick()
{
    // Asks first, then judges the record left by an earlier reply. For example, a free slot
    // reported just after the tick at 5 s leads to the join at 10 s.
    queryCycle();
    if (query::hasFreeSlot(record()))
        join();
}

void QueryServer::showAutoJoinHelp()
{
    // open() returns at once, so polling and replies go on while the box is up; it deletes itself
    // when closed.
    auto *box = new QMessageBox(QMessageBox::Information, u"Auto Join?"_s,
                                u"Automatically checks the server every 5 sec. and joins the game if the "
                                u"server is not full"_s,
                                QMessageBox::Ok, this);
    box->setObjectName(u"autoJoinHelp"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The frame: four one-pixel lines along the top, right, bottom and left edges.
void QueryServer::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    // Taking 10 twips off keeps the line inside the window. At 15 twips a pixel the window is 2940
    // / 15 = 196 pixels wide, and 2930 / 15 gives 195, its last column.
    const int right = platform::twipsToPixelsX(kWidth - 10);
    const int bottom = platform::twipsToPixelsY(kHeight - 10);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(right, 0, right, height() - 1);
    painter.drawLine(0, bottom, width() - 1, bottom);
    painter.drawLine(0, 0, 0, height() - 1);
}

// However the window goes (X, a join, the main window), the flag follows: a window that is gone must
// never keep Server Info from opening the next one.
void QueryServer::closeEvent(QCloseEvent *event)
{
    // The window lives on until its deferred deletion, so the timer is stopped here to keep a late
    // tick from querying or joining.
    m_timer->stop();
    m_winsock->close();
    if (m_state)
        m_state->setQueryWindowFlag(u"0"_s);
    // Clears the entry only if it is still this window's, so that a newer window's registration is
    // left alone.
    if (openWindow() == this)
        openWindow() = nullptr;
    QWidget::closeEvent(event);
}
