#include "query/ServerInfoWindow.h"

#include "core/Friends.h"
#include "core/GameLauncher.h"
#include "core/LaunchFields.h"
#include "morphlistbox/MorphListBox.h"
#include "morphlistbox/PropertyBag.h"
#include "platform/Screen.h"
#include "query/AseClient.h"
#include "query/AutoJoin.h"
#include "query/HistoryPlot.h"
#include "query/ServerHistory.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace query {

namespace {

// Design size and control places, in twips (left, top, width, height).
constexpr int kWidth = 2940;
constexpr int kHeight = 2520;
// With the player list shown, the window grows downwards by this much.
constexpr int kPlayersExtraHeight = 1800;

struct Place
{
    int left, top, width, height;
};

constexpr Place kServerNamePlace{120, 150, 2460, 255};
constexpr Place kAddressPlace{120, 420, 2700, 225};
constexpr Place kGameModePlace{120, 690, 2700, 225};
constexpr Place kMapPlace{120, 915, 2700, 225};
constexpr Place kPlayersPlace{120, 1140, 1560, 225};
constexpr Place kPingPlace{1740, 1140, 1080, 225};
constexpr Place kAseHintPlace{120, 1380, 2040, 345};
constexpr Place kPlayersButtonPlace{2220, 1410, 600, 285};
constexpr Place kPlayerListPlace{120, 2490, 2700, 1680};
constexpr Place kRefreshPlace{120, 1770, 1290, 285};
constexpr Place kJoinPlace{1470, 1770, 1350, 285};
constexpr Place kAutoJoinPlace{120, 2115, 2400, 285}; // "?" explains it, just right of it
constexpr Place kAutoJoinHelpPlace{2580, 2115, 240, 285};
constexpr Place kClosePlace{2640, 90, 240, 240};
// Below the buttons, each section under the one before: the player list (when shown), then the plot
// of the server's day with its range button beside it.
constexpr int kSectionsTop = 2490;
constexpr Place kHistoryPlotPlace{120, 0, 2220, 1260}; // top: where the sections above end
constexpr Place kHistoryRangePlace{2400, 0, 420, 285};
constexpr Place kRulesButtonPlace{2400, 345, 420, 285}; // below the range button
constexpr Place kRuleListPlace{120, 0, 2700, 1680};
constexpr int kRulesExtraHeight = 1800;
constexpr int kHistoryExtraHeight = 1380;
constexpr qint64 kWeekMinutes = 7 * 24 * 60;

void place(QWidget *widget, const Place &p)
{
    widgets::ToolWindow::placeTwips(widget, p.left, p.top, p.width, p.height);
}

} // namespace

ServerInfoWindow *ServerInfoWindow::openFromMainWindow(core::LaunchFields &fields,
                                                       core::GameLauncher &launcher, AutoJoin &autoJoin,
                                                       widgets::WindowKit &kit, QWidget *mainWindow)
{
    if (fields.ip().isEmpty() || fields.port().isEmpty()) {
        launcher.showMessage(u"Enter an IP and Port"_s);
        return nullptr;
    }
    if (launcher.queryWindowFlag() != u"0"_s)
        return nullptr;
    return openBeside(fields, launcher, autoJoin, kit, mainWindow, true);
}

ServerInfoWindow *ServerInfoWindow::reopen(core::LaunchFields &fields, core::GameLauncher &launcher,
                                           AutoJoin &autoJoin, widgets::WindowKit &kit, QWidget *mainWindow)
{
    if (ServerInfoWindow *old = kit.find<ServerInfoWindow>())
        old->close();
    return openBeside(fields, launcher, autoJoin, kit, mainWindow, false);
}

ServerInfoWindow *ServerInfoWindow::openBeside(core::LaunchFields &fields, core::GameLauncher &launcher,
                                               AutoJoin &autoJoin, widgets::WindowKit &kit,
                                               QWidget *mainWindow, bool announceLoading)
{
    // Shown without being raised or activated, as it always opened: the player stays where they were.
    auto *window = new ServerInfoWindow(fields, launcher, autoJoin, kit);
    kit.adopt(window);
    window->placeBeside(mainWindow ? mainWindow->x() : 0);
    window->show();
    if (announceLoading)
        emit window->queryButtonCaptionChanged(u"Loading.."_s);
    window->queryCycle();
    launcher.setQueryWindowFlag(u"1"_s);
    return window;
}

ServerInfoWindow::ServerInfoWindow(core::LaunchFields &fields, core::GameLauncher &launcher,
                                   AutoJoin &autoJoin, widgets::WindowKit &kit, QWidget *parent)
    : ToolWindow(parent), m_fields(&fields), m_launcher(&launcher), m_autoJoin(&autoJoin),
      m_client(new AseClient(fields.lastServerInfo(), this))
{
    setObjectName(u"QueryServer"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Server Info"_s);
    resizeTwips(kWidth, kHeight);
    setFrame(Frame::Edge, Qt::white);

    const auto label = [this](const QString &name, const QString &text, const Place &where) {
        QLabel *l = makeLabel(name, text);
        // Server names come from whoever runs the server: never let a label read them as rich text.
        l->setTextFormat(Qt::PlainText);
        place(l, where);
        return l;
    };
    const auto button = [this](const QString &name, const QString &caption, const QString &tip,
                               const Place &where) {
        XPButton *b = makeButton(name, caption);
        if (!tip.isEmpty())
            b->setToolTip(tip);
        place(b, where);
        return b;
    };

    m_serverNameLabel = label(u"serveradi"_s, QString(), kServerNamePlace);
    QFont bold = widgets::style::font();
    bold.setBold(true);
    m_serverNameLabel->setFont(bold);
    m_addressLabel = label(u"ipveport"_s, QString(), kAddressPlace);
    m_gameModeLabel = label(u"oyunmodu"_s, u"GameMode:"_s, kGameModePlace);
    m_mapLabel = label(u"harita"_s, u"Map: "_s, kMapPlace);
    m_playersLabel = label(u"oyuncusayisi"_s, u"Players: "_s, kPlayersPlace);
    m_aseHintLabel = label(u"Label1"_s, u"Server's ASE_Register option should be active"_s, kAseHintPlace);
    m_aseHintLabel->setWordWrap(true);
    m_pingLabel = label(u"ping"_s, QString(), kPingPlace);
    // The hint is the likely reason when a server stays silent; while servers answer it is no news.
    m_aseHintLabel->hide();

    m_refreshButton = button(u"yenile"_s, u"Refresh"_s, QString(), kRefreshPlace);
    m_joinButton = button(u"joinserver"_s, u"Join Server"_s, QString(), kJoinPlace);
    m_autoJoinButton = button(u"auto"_s, u"Auto Join"_s, QString(), kAutoJoinPlace);
    m_autoJoinHelpButton = button(u"whatisthis"_s, u"?"_s, u"What is this?"_s, kAutoJoinHelpPlace);
    m_closeButton = makeCloseButton();
    place(m_closeButton, kClosePlace);
    m_autoJoinButton->hide();
    m_autoJoinHelpButton->hide();
    m_playersButton = button(u"showPlayers"_s, u"Players"_s, u"Show the players"_s, kPlayersButtonPlace);
    m_playersButton->setEnabled(false);

    // The player list in the sidebar's server list look; one row per player: name, score, ping.
    m_playerList = new morphlistbox::MorphListBox(this);
    m_playerList->setObjectName(u"playerList"_s);
    if (const auto bag = morphlistbox::loadFormListProperties(u"List1"_s))
        m_playerList->readProperties(*bag);
    m_playerList->setAccessibleName(u"Players"_s);
    m_playerList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_playerList, &QWidget::customContextMenuRequested, this, &ServerInfoWindow::showPlayerMenu);
    place(m_playerList, kPlayerListPlace);
    m_playerList->hide();

    // The server's rules, in the player list's look.
    m_ruleList = new morphlistbox::MorphListBox(this);
    m_ruleList->setObjectName(u"ruleList"_s);
    if (const auto bag = morphlistbox::loadFormListProperties(u"List1"_s))
        m_ruleList->readProperties(*bag);
    m_ruleList->setSorted(false); // as the server sent them: its order groups what belongs together
    m_ruleList->setAccessibleName(u"Rules"_s);
    m_ruleList->installEventFilter(this);
    m_ruleList->hide();
    m_rulesButton = button(u"showRules"_s, u"Rules"_s, u"Show the server's rules"_s, kRulesButtonPlace);
    m_rulesButton->setEnabled(false);

    // The server's players over the last day (or week): empty until a history says otherwise.
    m_historyPlot = new HistoryPlot(this);
    m_historyPlot->setPoints({}, QDateTime::currentSecsSinceEpoch() / 60);
    m_historyRangeButton =
        button(u"historyRange"_s, u"7 days"_s, u"Show the last 7 days"_s, kHistoryRangePlace);
    layOutSections();

    connect(m_client, &AseClient::replyReceived, this, &ServerInfoWindow::showReply);
    // After the reply is shown: joined on the reply that shows the slot.
    connect(m_client, &AseClient::replyReceived, this, [this](const ServerInfo &info) {
        if (autoJoinArmed())
            m_autoJoin->offer({m_askedHost, m_askedPort}, info);
    });
    connect(m_client, &AseClient::noResponse, this, &ServerInfoWindow::showNoResponse);
    connect(m_playersButton, &XPButton::Click, this, &ServerInfoWindow::togglePlayers);
    connect(m_historyRangeButton, &XPButton::Click, this, &ServerInfoWindow::toggleHistoryRange);
    connect(m_rulesButton, &XPButton::Click, this, &ServerInfoWindow::toggleRules);
    // Only while this window's wait runs: a wait on the favourites asks by itself.
    connect(&autoJoin, &AutoJoin::pollDue, this, [this] {
        if (autoJoinArmed())
            queryCycle();
    });
    connect(&autoJoin, &AutoJoin::stopped, this, &ServerInfoWindow::autoJoinEnded);
    connect(m_refreshButton, &XPButton::Click, this, &ServerInfoWindow::queryCycle);
    connect(m_joinButton, &XPButton::Click, this, &ServerInfoWindow::join);
    connect(m_autoJoinButton, &XPButton::Click, this, &ServerInfoWindow::startAutoJoin);
    connect(m_autoJoinHelpButton, &XPButton::Click, this, &ServerInfoWindow::showAutoJoinHelp);
    connect(&launcher, &core::GameLauncher::closeQueryWindowRequested, this, &QWidget::close);
    // The services outliving every window is the session's job; if they go first, so does this window.
    connect(&launcher, &QObject::destroyed, this, &QWidget::close);
    connect(&fields, &QObject::destroyed, this, &QWidget::close);

    for (QWidget *w : std::initializer_list<QWidget *>{
             this, m_serverNameLabel, m_addressLabel, m_gameModeLabel, m_mapLabel, m_playersLabel,
             m_aseHintLabel, m_refreshButton, m_joinButton, m_autoJoinButton, m_autoJoinHelpButton,
             m_closeButton, m_pingLabel, m_playersButton, m_playerList, m_rulesButton, m_ruleList,
             m_historyPlot, m_historyRangeButton})
        kit.watch(w);
}

ServerInfoWindow::~ServerInfoWindow() = default;

void ServerInfoWindow::placeBeside(int mainWindowLeft)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int screenTop = screen ? screen->availableGeometry().top() : 0;
    move(mainWindowLeft - platform::twipsToPixelsX(3000, screen),
         screenTop + platform::twipsToPixelsY(1000, screen));
}

void ServerInfoWindow::queryCycle()
{
    m_serverNameLabel->setText(u"Please Wait..."_s);
    if (!m_fields)
        return;
    const QString ip = m_fields->ip();
    const QString port = m_fields->port();
    m_addressLabel->setText(ip + u':' + port);
    m_askedHost = ip;
    m_askedPort = port;
    m_client->query(ip, port);
    emit queryButtonCaptionChanged(u"Server Info"_s);
    requestHistory();
}

void ServerInfoWindow::showReply(const ServerInfo &info)
{
    m_aseHintLabel->hide();
    m_serverNameLabel->setText(info.serverName);
    m_pingLabel->setText(u"Ping: %1 ms"_s.arg((m_client->lastRoundTripUs() + 500) / 1000));
    showPlayers();
    showRules();
    // No game type, or status fields that could not be read to the counts: no server state to show.
    if (info.gameType.isEmpty() || m_client->lastStatus() != HeaderStatus::Complete) {
        m_gameModeLabel->clear();
        m_mapLabel->clear();
        m_playersLabel->clear();
        setAutoJoinOffered(false);
        return;
    }
    m_gameModeLabel->setText(u"GameMode: "_s + info.gameType);
    m_mapLabel->setText(u"Map: "_s + info.map);
    m_playersLabel->setText(u"Players: "_s + info.players + u" / "_s + info.maxPlayers);
    if (isFull(info))
        setAutoJoinOffered(true);
}

// Nothing said within the wait: what the labels showed before is no longer known to be true. Refresh
// and an armed Auto Join keep asking.
void ServerInfoWindow::showNoResponse()
{
    m_serverNameLabel->setText(u"No response"_s);
    m_aseHintLabel->show();
    m_gameModeLabel->clear();
    m_mapLabel->clear();
    m_playersLabel->clear();
    m_pingLabel->clear();
    m_playerList->Clear();
    m_playersButton->setEnabled(false);
    m_ruleList->Clear();
    m_ruleTexts.clear();
    m_ruleList->setAccessibleDescription(QString());
    m_rulesButton->setEnabled(m_ruleList->isVisible());
    if (!autoJoinArmed())
        setAutoJoinOffered(false);
}

void ServerInfoWindow::setAutoJoinOffered(bool offered)
{
    // Once armed, the button stays in sight (disabled) until the join: it is the only sign it is armed.
    if (!offered && autoJoinArmed())
        return;
    m_autoJoinButton->setVisible(offered);
    m_autoJoinHelpButton->setVisible(offered);
}

// Filled only while shown: drawing a hidden list on every reply would cost more than the query.
void ServerInfoWindow::showPlayers()
{
    const QList<PlayerEntry> &players = m_client->lastPlayers();
    m_playersButton->setEnabled(!players.isEmpty() || m_playerList->isVisible());
    if (!m_playerList->isVisible())
        return;
    m_playerList->setRedrawFlag(false);
    m_playerList->Clear();
    for (const PlayerEntry &p : players) {
        QString row = p.name;
        if (!p.score.isEmpty())
            row += u"   "_s + p.score;
        if (!p.ping.isEmpty())
            row += u"   "_s + p.ping + u" ms"_s;
        m_playerList->AddItem(row);
    }
    m_playerList->setRedrawFlag(true);
}

void ServerInfoWindow::togglePlayers()
{
    const bool show = !m_playerList->isVisible();
    m_playerList->setVisible(show);
    showPlayers();
    layOutSections();
    m_playersButton->setCaption(show ? u"Hide"_s : u"Players"_s);
}

// Like the players: filled only while shown. A value too long for its row ends in "…"; the tool tip
// and the accessible description keep it whole.
void ServerInfoWindow::showRules()
{
    const QList<ServerRule> &rules = m_client->lastRules();
    m_rulesButton->setEnabled(!rules.isEmpty() || m_ruleList->isVisible());
    if (!m_ruleList->isVisible())
        return;
    m_ruleTexts.clear();
    const QFontMetrics metrics = m_ruleList->fontMetrics();
    // Room for the borders and a scroll bar.
    const int room = m_ruleList->width() - metrics.averageCharWidth() * 6;
    m_ruleList->setRedrawFlag(false);
    m_ruleList->Clear();
    for (const ServerRule &rule : rules) {
        const QString row = rule.key + u"   "_s + rule.value;
        m_ruleTexts.append(row);
        m_ruleList->AddItem(metrics.elidedText(row, Qt::ElideRight, room));
    }
    m_ruleList->setRedrawFlag(true);
    m_ruleList->setAccessibleDescription(m_ruleTexts.join(u'\n'));
}

void ServerInfoWindow::toggleRules()
{
    const bool show = !m_ruleList->isVisible();
    m_ruleList->setVisible(show);
    layOutSections();
    showRules();
    m_rulesButton->setCaption(show ? u"Hide"_s : u"Rules"_s);
}

bool ServerInfoWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ruleList && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int row = m_ruleList->MouseOverIndex(float(help->pos().y()));
        if (const QString tip = ruleTip(row); !tip.isEmpty())
            QToolTip::showText(help->globalPos(), tip, m_ruleList);
        else
            QToolTip::hideText();
        return true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void ServerInfoWindow::layOutSections()
{
    int top = kSectionsTop;
    if (m_playerList->isVisible())
        top += kPlayersExtraHeight;
    if (m_ruleList->isVisible()) {
        place(m_ruleList, {kRuleListPlace.left, top, kRuleListPlace.width, kRuleListPlace.height});
        top += kRulesExtraHeight;
    }
    place(m_historyPlot, {kHistoryPlotPlace.left, top, kHistoryPlotPlace.width, kHistoryPlotPlace.height});
    place(m_rulesButton, {kRulesButtonPlace.left, top + kRulesButtonPlace.top, kRulesButtonPlace.width,
                          kRulesButtonPlace.height});
    place(m_historyRangeButton,
          {kHistoryRangePlace.left, top, kHistoryRangePlace.width, kHistoryRangePlace.height});
    resizeTwips(kWidth, kHeight + (top - kSectionsTop) + kHistoryExtraHeight);
}

void ServerInfoWindow::showHistoryFrom(ServerHistory *history)
{
    if (m_history)
        disconnect(m_history, nullptr, this, nullptr);
    m_history = history;
    if (m_history)
        connect(m_history, &ServerHistory::pointsReady, this, &ServerInfoWindow::showHistory);
    requestHistory();
}

// The week is read whole, whichever span shows: the range button then needs no second read.
void ServerInfoWindow::requestHistory()
{
    if (!m_history || !m_fields)
        return;
    m_historyAddress = m_fields->ip() + u':' + m_fields->port();
    m_historyTo = m_history->nowMinute();
    m_historyFrom = m_historyTo - kWeekMinutes;
    m_history->requestPoints(m_historyAddress, m_historyFrom, m_historyTo);
}

void ServerInfoWindow::showHistory(const QString &address, qint64 fromMinute, qint64 toMinute,
                                   const QList<HistoryPoint> &points)
{
    if (address != m_historyAddress || fromMinute != m_historyFrom || toMinute != m_historyTo)
        return;
    m_historyPlot->setPoints(points, toMinute);
}

void ServerInfoWindow::toggleHistoryRange()
{
    const bool week = m_historyPlot->range() == HistoryPlot::Range::Day;
    m_historyPlot->setRange(week ? HistoryPlot::Range::Week : HistoryPlot::Range::Day);
    m_historyRangeButton->setCaption(week ? u"24 hours"_s : u"7 days"_s);
    m_historyRangeButton->setToolTip(week ? u"Show the last 24 hours"_s : u"Show the last 7 days"_s);
}

void ServerInfoWindow::offerAddingFriendsTo(core::FriendsList *friends)
{
    m_friends = friends;
}

// The row under the pointer (or, from the keyboard's menu key, the picked one).
void ServerInfoWindow::showPlayerMenu(const QPoint &at)
{
    if (!m_friends)
        return;
    int row = m_playerList->MouseOverIndex(float(at.y()));
    if (row < 0 || row >= m_playerList->ListCount())
        row = m_playerList->ListIndex();
    if (row < 0 || row >= m_client->lastPlayers().size())
        return;
    auto *menu = new QMenu(m_playerList);
    menu->setObjectName(u"playerMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *add = menu->addAction(tr("Add to friends"), this, [this, row] { addPlayerToFriends(row); });
    add->setObjectName(u"addToFriends"_s);
    const QString name = m_client->lastPlayers().at(row).name.trimmed();
    const bool already = std::any_of(m_friends->patterns().cbegin(), m_friends->patterns().cend(),
                                     [&name](const core::FriendPattern &p) { return p.matches(name); });
    add->setEnabled(!name.isEmpty() && !already);
    menu->popup(m_playerList->mapToGlobal(at));
}

bool ServerInfoWindow::addPlayerToFriends(int row)
{
    // The rows are the last reply's players in its order (the list is never sorted).
    if (!m_friends || row < 0 || row >= m_client->lastPlayers().size())
        return false;
    QString error;
    switch (m_friends->add(m_client->lastPlayers().at(row).name, &error)) {
    case core::FriendsList::Change::Done:
        return true;
    case core::FriendsList::Change::Nothing:
        return false;
    case core::FriendsList::Change::Failed:
        if (m_launcher)
            m_launcher->showMessage(tr("Cannot write %1: %2").arg(m_friends->path(), error));
        return false;
    }
    return false;
}

void ServerInfoWindow::join()
{
    const QPointer<core::GameLauncher> launcher = m_launcher;
    close();
    if (launcher)
        launcher->joinSequence();
}

// The player armed Auto Join and usually left the desk or went to another window: the engine tells
// them which server is being joined, and if the game does not start, that too.
void ServerInfoWindow::startAutoJoin()
{
    if (!m_autoJoin)
        return;
    const QPointer<ServerInfoWindow> window = this;
    const QPointer<core::GameLauncher> launcher = m_launcher;
    m_autoJoin->startOne({m_askedHost, m_askedPort}, [window, launcher](const AutoJoin::Target &) {
        if (window)
            window->close();
        return launcher && launcher->joinSequence();
    });
    m_autoJoinArmed = true;
    m_autoJoinButton->setEnabled(false);
}

bool ServerInfoWindow::autoJoinArmed() const
{
    return m_autoJoinArmed && m_autoJoin && m_autoJoin->wait() == AutoJoin::Wait::One;
}

// Another wait took this one's place (the favourites): the button may arm it again.
void ServerInfoWindow::autoJoinEnded()
{
    if (!std::exchange(m_autoJoinArmed, false))
        return;
    m_autoJoinButton->setEnabled(true);
}

void ServerInfoWindow::showAutoJoinHelp()
{
    auto *box = new QMessageBox(QMessageBox::Information, u"Auto Join?"_s,
                                u"Automatically checks the server every 5 sec. and joins the game if the "
                                u"server is not full"_s,
                                QMessageBox::Ok, this);
    box->setObjectName(u"autoJoinHelp"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// However the window goes (X, a join, the main window), the flag follows: a window that is gone must
// never keep Server Info from opening the next one.
void ServerInfoWindow::closeEvent(QCloseEvent *event)
{
    m_client->stop();
    if (autoJoinArmed())
        m_autoJoin->stop();
    m_autoJoinArmed = false;
    if (m_launcher)
        m_launcher->setQueryWindowFlag(u"0"_s);
    ToolWindow::closeEvent(event);
}

} // namespace query
