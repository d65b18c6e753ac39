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
#include "query/PlayerColumns.h"
#include "query/ServerHistory.h"
#include "widgets/CaptionFit.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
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
constexpr Place kAseHintPlace{120, 1380, 1680, 345};
constexpr Place kPlayersButtonPlace{1860, 1410, 960, 285};
// The player list's headings and the list under them; top: where the sections begin.
constexpr Place kPlayerHeadingPlace{120, 0, 2700, 225};
constexpr Place kPlayerListPlace{120, 240, 2700, 1440};
constexpr Place kRefreshPlace{120, 1770, 1290, 285};
constexpr Place kJoinPlace{1470, 1770, 1350, 285};
constexpr Place kAutoJoinPlace{120, 2115, 2400, 285}; // "?" explains it, just right of it
constexpr Place kAutoJoinHelpPlace{2580, 2115, 240, 285};
// While Auto Join waits, a line under its button says so; the sections below move down to make room.
constexpr Place kAutoJoinWaitPlace{120, 2430, 2700, 450}; // two lines: a longer language wraps
constexpr int kAutoJoinWaitExtraHeight = 540;
constexpr int kAutoJoinWaitTickMs = 1000;
constexpr Place kClosePlace{2640, 90, 240, 240};
// Below the buttons, each section under the one before: the Auto Join wait line and the player list
// (each when shown), then the plot of the server's day with its range and rules buttons under it.
constexpr int kSectionsTop = 2490;
constexpr Place kHistoryPlotPlace{120, 0, 2700, 1260}; // top: where the sections above end
constexpr Place kHistoryRangePlace{120, 1320, 1320, 285};
constexpr Place kRulesButtonPlace{1500, 1320, 1320, 285};
constexpr Place kRuleListPlace{120, 0, 2700, 1680};
constexpr int kRulesExtraHeight = 1800;
constexpr int kHistoryExtraHeight = 1725;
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
        launcher.showMessage(tr("Enter an IP and Port"));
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
        emit window->queryButtonCaptionChanged(
            tr("Loading..", "the Server Info button while its window opens"));
    window->queryCycle();
    launcher.setQueryWindowFlag(u"1"_s);
    return window;
}

ServerInfoWindow::ServerInfoWindow(core::LaunchFields &fields, core::GameLauncher &launcher,
                                   AutoJoin &autoJoin, widgets::WindowKit &kit, QWidget *parent)
    : ToolWindow(parent), m_fields(&fields), m_launcher(&launcher), m_autoJoin(&autoJoin),
      m_client(new AseClient(fields.lastServerInfo(), this)),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    setObjectName(u"QueryServer"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Server Info"));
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
    m_gameModeLabel = label(u"oyunmodu"_s, tr("GameMode:"), kGameModePlace);
    m_mapLabel = label(u"harita"_s, tr("Map: %1").arg(QString()), kMapPlace);
    m_playersLabel =
        label(u"oyuncusayisi"_s, tr("Players: %1", "the count of players on the server").arg(QString()),
              kPlayersPlace);
    m_aseHintLabel = label(u"Label1"_s, tr("Server's ASE_Register option should be active"), kAseHintPlace);
    m_aseHintLabel->setWordWrap(true);
    m_pingLabel = label(u"ping"_s, QString(), kPingPlace);
    // The hint is the likely reason when a server stays silent; while servers answer it is no news.
    m_aseHintLabel->hide();

    m_refreshButton = button(u"yenile"_s, tr("Refresh", "ask the server again"), QString(), kRefreshPlace);
    m_joinButton = button(u"joinserver"_s, tr("Join Server"), QString(), kJoinPlace);
    m_autoJoinButton = button(u"auto"_s, tr("Auto Join"), QString(), kAutoJoinPlace);
    m_autoJoinHelpButton =
        button(u"whatisthis"_s, tr("?", "asks what Auto Join is"), tr("What is this?"), kAutoJoinHelpPlace);
    // The caption is a sign; a screen reader says what it explains.
    m_autoJoinHelpButton->setAccessibleName(tr("What is Auto Join?"));
    m_autoJoinWaitLabel = label(u"autoJoinWait"_s, QString(), kAutoJoinWaitPlace);
    m_autoJoinWaitLabel->setWordWrap(true);
    m_autoJoinWaitLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_autoJoinWaitLabel->hide();
    m_autoJoinWaitClock = new QTimer(this);
    m_autoJoinWaitClock->setObjectName(u"autoJoinWaitClock"_s);
    m_autoJoinWaitClock->setInterval(kAutoJoinWaitTickMs);
    connect(m_autoJoinWaitClock, &QTimer::timeout, this, &ServerInfoWindow::showAutoJoinWait);
    m_closeButton = makeCloseButton();
    place(m_closeButton, kClosePlace);
    m_autoJoinButton->hide();
    m_autoJoinHelpButton->hide();
    m_playersButton = button(u"showPlayers"_s, tr("Players", "shows the player list"), tr("Show the players"),
                             kPlayersButtonPlace);
    // The button and the list it shows must not sound alike to a screen reader.
    m_playersButton->setAccessibleName(tr("Show players"));
    m_playersButton->setEnabled(false);

    // The player list in the sidebar's server list look; one row per player: name, score, ping, in
    // columns under their headings.
    m_playerList = new morphlistbox::MorphListBox(this);
    m_playerList->setObjectName(u"playerList"_s);
    if (const auto bag = morphlistbox::loadFormListProperties(u"List1"_s))
        m_playerList->readProperties(*bag);
    m_playerList->setAccessibleName(tr("Player list"));
    m_playerList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_playerList, &QWidget::customContextMenuRequested, this, &ServerInfoWindow::showPlayerMenu);
    m_playerList->hide();
    m_playerHeading = label(u"playerHeadings"_s, QString(), kPlayerHeadingPlace);
    m_playerHeading->hide();

    // The server's rules, in the player list's look.
    m_ruleList = new morphlistbox::MorphListBox(this);
    m_ruleList->setObjectName(u"ruleList"_s);
    if (const auto bag = morphlistbox::loadFormListProperties(u"List1"_s))
        m_ruleList->readProperties(*bag);
    m_ruleList->setSorted(false); // as the server sent them: its order groups what belongs together
    m_ruleList->setAccessibleName(tr("Rule list"));
    m_ruleList->installEventFilter(this);
    m_ruleList->hide();
    m_rulesButton = button(u"showRules"_s, tr("Rules", "shows the server's rules"),
                           tr("Show the server's rules"), kRulesButtonPlace);
    m_rulesButton->setAccessibleName(tr("Show rules"));
    m_rulesButton->setEnabled(false);

    // The server's players over the last day (or week): empty until a history says otherwise.
    m_historyPlot = new HistoryPlot(this);
    m_historyPlot->setPoints({}, QDateTime::currentSecsSinceEpoch() / 60);
    m_historyRangeButton =
        button(u"historyRange"_s, tr("7 days"), tr("Show the last 7 days"), kHistoryRangePlace);
    layOutSections();

    fitLabels();

    connect(m_client, &AseClient::replyReceived, this, &ServerInfoWindow::showReply);
    // After the reply is shown: joined on the reply that shows the slot.
    connect(m_client, &AseClient::replyReceived, this, [this](const ServerInfo &info) {
        if (autoJoinArmed())
            m_autoJoin->offer({m_askedHost, m_askedPort}, info);
    });
    connect(m_client, &AseClient::noResponse, this, &ServerInfoWindow::showNoResponse);
    connect(m_playersButton, &QAbstractButton::clicked, this, &ServerInfoWindow::togglePlayers);
    connect(m_historyRangeButton, &QAbstractButton::clicked, this, &ServerInfoWindow::toggleHistoryRange);
    connect(m_rulesButton, &QAbstractButton::clicked, this, &ServerInfoWindow::toggleRules);
    // Only while this window's wait runs: a wait on the favourites asks by itself.
    connect(&autoJoin, &AutoJoin::pollDue, this, [this] {
        if (autoJoinArmed())
            queryCycle();
    });
    connect(&autoJoin, &AutoJoin::stopped, this, &ServerInfoWindow::autoJoinEnded);
    connect(m_refreshButton, &QAbstractButton::clicked, this, &ServerInfoWindow::queryCycle);
    connect(m_joinButton, &QAbstractButton::clicked, this, &ServerInfoWindow::join);
    connect(m_autoJoinButton, &QAbstractButton::clicked, this, &ServerInfoWindow::autoJoinClicked);
    connect(m_autoJoinHelpButton, &QAbstractButton::clicked, this, &ServerInfoWindow::showAutoJoinHelp);
    connect(&launcher, &core::GameLauncher::closeQueryWindowRequested, this, &QWidget::close);
    // The services outliving every window is the session's job; if they go first, so does this window.
    connect(&launcher, &QObject::destroyed, this, &QWidget::close);
    connect(&fields, &QObject::destroyed, this, &QWidget::close);

    for (QWidget *w : std::initializer_list<QWidget *>{this,
                                                       m_serverNameLabel,
                                                       m_addressLabel,
                                                       m_gameModeLabel,
                                                       m_mapLabel,
                                                       m_playersLabel,
                                                       m_aseHintLabel,
                                                       m_refreshButton,
                                                       m_joinButton,
                                                       m_autoJoinButton,
                                                       m_autoJoinHelpButton,
                                                       m_closeButton,
                                                       m_pingLabel,
                                                       m_playersButton,
                                                       m_playerHeading,
                                                       m_playerList,
                                                       m_rulesButton,
                                                       m_ruleList,
                                                       m_historyPlot,
                                                       m_historyRangeButton,
                                                       m_autoJoinWaitLabel})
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
    m_serverNameLabel->setText(tr("Please Wait..."));
    m_askedAtMs = m_clock();
    showAutoJoinWait();
    if (!m_fields)
        return;
    const QString ip = m_fields->ip();
    const QString port = m_fields->port();
    m_addressLabel->setText(ip + u':' + port);
    m_askedHost = ip;
    m_askedPort = port;
    m_client->query(ip, port);
    emit queryButtonCaptionChanged(tr("Server Info"));
    requestHistory();
    fitLabels();
}

// Texts of any length, in any language: a label whose text is too long for it gets a smaller font.
void ServerInfoWindow::fitLabels()
{
    for (QLabel *l : {m_serverNameLabel, m_addressLabel, m_gameModeLabel, m_mapLabel, m_playersLabel,
                      m_pingLabel, m_aseHintLabel, m_autoJoinWaitLabel})
        widgets::fitLabel(l);
}

void ServerInfoWindow::showReply(const ServerInfo &info)
{
    m_aseHintLabel->hide();
    m_serverNameLabel->setText(info.serverName);
    const QLocale locale;
    m_pingLabel->setText(tr("Ping: %1 ms").arg(locale.toString((m_client->lastRoundTripUs() + 500) / 1000)));
    showPlayers();
    showRules();
    // No game type, or status fields that could not be read to the counts: no server state to show.
    if (info.gameType.isEmpty() || m_client->lastStatus() != HeaderStatus::Complete) {
        m_gameModeLabel->clear();
        m_mapLabel->clear();
        m_playersLabel->clear();
        setAutoJoinOffered(false);
        fitLabels();
        return;
    }
    // The counts as the server sent them, in the player's digits when they are numbers.
    const auto count = [&locale](const QString &text) {
        bool ok = false;
        const int n = text.toInt(&ok);
        return ok ? locale.toString(n) : text;
    };
    m_gameModeLabel->setText(tr("GameMode: %1").arg(info.gameType));
    m_mapLabel->setText(tr("Map: %1").arg(info.map));
    m_playersLabel->setText(
        tr("Players: %1", "the count of players on the server")
            .arg(tr("%1 / %2", "players of most players").arg(count(info.players), count(info.maxPlayers))));
    fitLabels();
    if (isFull(info))
        setAutoJoinOffered(true);
}

// Nothing said within the wait: what the labels showed before is no longer known to be true. Refresh
// and an armed Auto Join keep asking.
void ServerInfoWindow::showNoResponse()
{
    m_serverNameLabel->setText(tr("No response"));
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
    fitLabels();
}

void ServerInfoWindow::setAutoJoinOffered(bool offered)
{
    // Once armed, the button (now the way to stop) stays in sight until the join.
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
    // The rows' own font and room, less a scroll bar's width: the columns stay put when one appears.
    const QFontMetrics metrics(m_playerList->rowFont());
    const int textLeft = m_playerList->rowTextLeft();
    const int room = m_playerList->width() - textLeft - metrics.averageCharWidth() * 4;
    const PlayerTable table = playerTable(players, metrics, room);
    m_playerHeading->setFont(m_playerList->rowFont());
    m_playerHeading->setText(players.isEmpty() ? QString() : table.heading);
    alignHeadings();
    m_playerList->setRedrawFlag(false);
    m_playerList->Clear();
    for (const QString &row : table.rows)
        m_playerList->AddItem(row);
    m_playerList->setRedrawFlag(true);
}

// The headings start where the rows' text does, whatever moved the list.
void ServerInfoWindow::alignHeadings()
{
    const int textLeft = m_playerList->rowTextLeft();
    m_playerHeading->setGeometry(m_playerList->x() + textLeft, m_playerHeading->y(),
                                 m_playerList->width() - textLeft, m_playerHeading->height());
}

void ServerInfoWindow::togglePlayers()
{
    const bool show = !m_playerList->isVisible();
    m_playerList->setVisible(show);
    m_playerHeading->setVisible(show);
    layOutSections();
    showPlayers();
    m_playersButton->setCaption(show ? tr("Hide", "hides the player list")
                                     : tr("Players", "shows the player list"));
    m_playersButton->setAccessibleName(show ? tr("Hide players") : tr("Show players"));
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
    m_rulesButton->setCaption(show ? tr("Hide", "hides the server's rules")
                                   : tr("Rules", "shows the server's rules"));
    m_rulesButton->setAccessibleName(show ? tr("Hide rules") : tr("Show rules"));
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
    if (m_autoJoinWaitLabel->isVisibleTo(this))
        top += kAutoJoinWaitExtraHeight;
    // Placed while hidden too: shown, the list appears where it already is.
    place(m_playerHeading, {kPlayerHeadingPlace.left, top + kPlayerHeadingPlace.top,
                            kPlayerHeadingPlace.width, kPlayerHeadingPlace.height});
    place(m_playerList, {kPlayerListPlace.left, top + kPlayerListPlace.top, kPlayerListPlace.width,
                         kPlayerListPlace.height});
    alignHeadings();
    if (m_playerList->isVisibleTo(this))
        top += kPlayersExtraHeight;
    if (m_ruleList->isVisible()) {
        place(m_ruleList, {kRuleListPlace.left, top, kRuleListPlace.width, kRuleListPlace.height});
        top += kRulesExtraHeight;
    }
    place(m_historyPlot, {kHistoryPlotPlace.left, top, kHistoryPlotPlace.width, kHistoryPlotPlace.height});
    place(m_rulesButton, {kRulesButtonPlace.left, top + kRulesButtonPlace.top, kRulesButtonPlace.width,
                          kRulesButtonPlace.height});
    place(m_historyRangeButton, {kHistoryRangePlace.left, top + kHistoryRangePlace.top,
                                 kHistoryRangePlace.width, kHistoryRangePlace.height});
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
    m_historyRangeButton->setCaption(week ? tr("24 hours") : tr("7 days"));
    m_historyRangeButton->setToolTip(week ? tr("Show the last 24 hours") : tr("Show the last 7 days"));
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
    m_autoJoinButton->setCaption(tr("Stop Auto Join"));
    m_autoJoinButton->setToolTip(tr("Stop waiting for a free slot"));
    m_autoJoinWaitLabel->show();
    showAutoJoinWait();
    m_autoJoinWaitClock->start();
    layOutSections();
}

void ServerInfoWindow::stopAutoJoin()
{
    if (autoJoinArmed())
        m_autoJoin->stop(); // its stopped() puts the button back
    else
        autoJoinEnded();
}

void ServerInfoWindow::autoJoinClicked()
{
    if (autoJoinArmed())
        stopAutoJoin();
    else
        startAutoJoin();
}

void ServerInfoWindow::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_askedAtMs = m_clock();
    showAutoJoinWait();
}

// The poll goes on unseen; the player needs to know it is alive and when it last asked.
void ServerInfoWindow::showAutoJoinWait()
{
    if (!m_autoJoinWaitLabel->isVisibleTo(this))
        return;
    const int seconds = int(std::max<qint64>(0, (m_clock() - m_askedAtMs) / 1000));
    m_autoJoinWaitLabel->setText(tr("Waiting for a free slot… (asked %n s ago)", nullptr, seconds));
    widgets::fitLabel(m_autoJoinWaitLabel);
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
    m_autoJoinWaitClock->stop();
    m_autoJoinWaitLabel->hide();
    m_autoJoinButton->setCaption(tr("Auto Join"));
    m_autoJoinButton->setToolTip(QString());
    layOutSections();
}

void ServerInfoWindow::showAutoJoinHelp()
{
    auto *box = new QMessageBox(QMessageBox::Information, tr("Auto Join?"),
                                tr("Automatically checks the server every 5 sec. and joins the game if the "
                                   "server is not full"),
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
