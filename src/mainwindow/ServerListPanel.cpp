#include "mainwindow/ServerListPanel.h"

#include "morphlistbox/ListBoxError.h"

#include "core/DataFiles.h"
#include "core/GameLauncher.h"
#include "core/LaunchFields.h"
#include "core/StatusInterval.h"
#include "dialogs/AddServerWindow.h"
#include "dialogs/FriendsWindow.h"
#include "mainwindow/ListControls.h"
#include "morphlistbox/MorphListBox.h"
#include "query/HistorySummary.h"
#include "query/ServerHistory.h"
#include "query/ServerInfoWindow.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHelpEvent>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolTip>

using namespace Qt::Literals::StringLiterals;
using morphlistbox::MorphListBox;

ServerListPanel::ServerListPanel(QWidget *host, const ServerListServices &services, widgets::WindowKit &kit,
                                 const ServerListControls &controls)
    : QObject(host), m_host(host), m_services(services), m_servers(services.files.servers()), m_kit(kit),
      m_controls(controls)
{
    setObjectName(u"ServerListPanel"_s);
    m_list = mainwindow::makeFormList(host, u"List1"_s, 105, 1200, 2220, 750);
    m_list->setToolTip(tr("Servers"));
    m_list->setAccessibleName(tr("Servers"));
    m_list->setItemDescriber([panel = QPointer<ServerListPanel>(this)](qint32 row) {
        return panel ? panel->statusDescription(row) : QString();
    });
    setUpStatusMarks();
    mirrorState();

    connect(m_controls.addButton, &QAbstractButton::clicked, this, &ServerListPanel::openAddServer);
    connect(m_controls.deleteButton, &QAbstractButton::clicked, this, &ServerListPanel::deletePickedServer);
    connect(m_list, &MorphListBox::Click, this, &ServerListPanel::pickServer);
    // Arrow keys, Home, End and the page keys move the pick as a click does, and the IP and Port
    // fields must follow, or Server Info and Join go to the server picked before. Queued: the list
    // moves its pick after it raised the key.
    connect(m_list, &MorphListBox::KeyDown, this, &ServerListPanel::followKeyboardPick, Qt::QueuedConnection);
    kit.watch(m_list);
}

void ServerListPanel::mirrorState()
{
    // The program state holds names and addresses; the control shows the names row for row (it is
    // never sorted, so its rows are the state's rows).
    EntryList &servers = m_servers;
    mainwindow::showNames(m_list, servers);
    connect(&servers, &EntryList::appended, this, [this](int row) {
        m_list->AddItem(m_servers.name(row));
        m_rowsByKeyStale = true;
        m_listChanged->start();
    });
    connect(&servers, &EntryList::inserted, this, [this](int row) {
        m_list->AddItem(m_servers.name(row), row);
        m_listChanged->start();
    });
    connect(&servers, &EntryList::removed, this, [this](int row) {
        m_list->RemoveItem(row);
        m_rowsByKeyStale = true;
        m_listChanged->start();
    });
    connect(&servers, &EntryList::cleared, this, [this] {
        m_list->Clear();
        m_rowsByKeyStale = true;
        m_listChanged->start();
    });
}

void ServerListPanel::setUpStatusMarks()
{
    m_sweep = new query::ServerStatusSweep(this);
    m_statusTimer = new QTimer(this);
    m_statusTimer->setObjectName(u"statusRefresh"_s);
    m_statusTimer->setInterval(kStatusRefreshMs);
    m_asking = m_services.interval.seconds() != 0;
    if (m_asking)
        m_statusTimer->setInterval(m_services.interval.seconds() * 1000);
    connect(&m_services.interval, &core::StatusInterval::changed, this, &ServerListPanel::setStatusEvery);
    m_listChanged = new QTimer(this);
    m_listChanged->setSingleShot(true);
    m_listChanged->setInterval(0);

    // Item images must be on before the rows are added: rows added without them carry no image slot.
    // The pictures themselves wait for the first status (loadMarkPictures): until then no row shows
    // one, and the first image read sets up Qt's image readers, which the first frame need not wait for.
    m_list->setShowItemImages(true);
    m_list->installEventFilter(this);

    connect(m_sweep, &query::ServerStatusSweep::statusKnown, this, &ServerListPanel::showStatus);
    setUpHistory();
    setUpFriendNotices();

    m_favouritesAutoJoin = &m_services.autoJoin;
    // What the waiting learns about a server shows in its mark as well.
    connect(m_favouritesAutoJoin->sweep(), &query::ServerStatusSweep::statusKnown, this,
            &ServerListPanel::showStatus);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &ServerListPanel::showListMenu);
    connect(m_statusTimer, &QTimer::timeout, this, &ServerListPanel::refreshStatus);
    connect(m_listChanged, &QTimer::timeout, this, [this] {
        applyMarks();
        if (m_statusTimer->isActive())
            refreshStatus();
    });
}

void ServerListPanel::setUpHistory()
{
    // Every pass of the marks' sweep goes into the favourites' history; the file opens with the marks.
    m_history = new query::ServerHistory(m_services.files.dataFile(u"history.sqlite"_s), this);
    m_history->attach(m_sweep);
    m_history->attach(m_services.autoJoin.sweep()); // its passes stand in for ours while it waits
    // Every join, wherever it was asked for (Join, Auto Join, across the favourites), goes to the launcher.
    connect(&m_services.launcher, &core::GameLauncher::joined, this, [this](const QString &address) {
        m_history->recordJoin(address);
        m_history->requestRecent();
    });
    connect(m_history, &query::ServerHistory::recentReady, this,
            [this](const QList<query::RecentJoin> &joins) { m_recent = joins; });
    m_busiestRefresh = new QTimer(this);
    m_busiestRefresh->setObjectName(u"busiestRefresh"_s);
    m_busiestRefresh->setInterval(kBusiestRefreshMs);
    connect(m_busiestRefresh, &QTimer::timeout, this, &ServerListPanel::requestBusiestHours);
    connect(m_history, &query::ServerHistory::pointsReady, this,
            [this](const QString &address, qint64 from, qint64 to, const QList<query::HistoryPoint> &points) {
                if (from != m_busiestFrom || to != m_busiestTo)
                    return;
                if (const std::optional<int> hour = query::busiestHour(points, to))
                    m_busiestHour.insert(address, *hour);
                else
                    m_busiestHour.remove(address);
            });
    // Every server information window, however it opened, plots its server's day from this history.
    connect(&m_kit, &widgets::WindowKit::opened, this, [this](QWidget *window) {
        if (auto *info = qobject_cast<query::ServerInfoWindow *>(window)) {
            info->showHistoryFrom(m_history);
            info->offerAddingFriendsTo(&m_services.friends);
        }
    });
    connect(m_history, &query::ServerHistory::problem, this,
            [this](const QString &message) { m_services.launcher.showMessage(message); });
}

void ServerListPanel::setUpFriendNotices()
{
    // A friend who appears on a favourite is told once, on the desktop, when the pass that saw it ends.
    connect(m_sweep, &query::ServerStatusSweep::statusKnown, this,
            [this](const query::ServerStatusSweep::Target &target, const query::ServerStatus &status) {
                if (status.kind != query::ServerStatus::Kind::NoAnswer)
                    m_passSeen.append({statusKey(target), status.info.serverName, status.info.players,
                                       status.info.maxPlayers, m_friendsOn.value(statusKey(target))});
            });
    connect(m_sweep, &query::ServerStatusSweep::finished, this, [this] {
        const QList<core::FavouriteSeen> seen = std::exchange(m_passSeen, {});
        publishFriendsSeen();
        if (m_services.friends.patterns().isEmpty())
            return;
        // Followed while off too: turning them on again tells only who comes after.
        const QList<core::FriendNotice> notices = m_friendWatch.sweepDone(seen);
        if (!m_services.settings.flag(settings::Key::FriendNotifications))
            return;
        for (const core::FriendNotice &notice : notices)
            tellFriendNotice(notice);
    });
    // A friend added or deleted shows on the favourites at once, from the players they last reported.
    connect(&m_services.friends, &core::FriendsList::changed, this, [this] {
        m_friendsOn.clear();
        const QList<core::FriendPattern> &friends = m_services.friends.patterns();
        if (!friends.isEmpty()) {
            for (auto it = m_statuses.cbegin(); it != m_statuses.cend(); ++it)
                m_friendsOn.insert(it.key(), core::friendsAmong(friends, it->playerNames));
        }
        publishFriendsSeen();
    });
}

void ServerListPanel::tellFriendNotice(const core::FriendNotice &notice)
{
    if (notice.address.isEmpty() || !m_services.notifyClickable) {
        if (m_services.notify)
            m_services.notify(notice.summary, notice.body);
        return;
    }
    m_services.notifyClickable(notice.summary, notice.body,
                               [panel = QPointer<ServerListPanel>(this), address = notice.address] {
                                   if (panel)
                                       panel->pickAddress(address);
                               });
}

void ServerListPanel::startStatusMarks()
{
    reloadFriends();
    m_history->start();
    m_history->requestRecent();
    m_marksStarted = true;
    if (m_asking)
        m_statusTimer->start();
    requestBusiestHours();
    m_busiestRefresh->start();
    // The first sweep goes out from the event loop, once the sidebar is up.
    m_listChanged->start();
}

void ServerListPanel::setStatusEvery(int seconds)
{
    const bool wasAsking = m_asking;
    m_asking = seconds > 0;
    if (!m_asking) {
        m_statusTimer->stop();
        m_sweep->stop();
    } else {
        m_statusTimer->setInterval(seconds * 1000); // restarts a running timer from now
        if (m_marksStarted && !m_statusTimer->isActive()) {
            m_statusTimer->start();
            m_listChanged->start(); // the marks are old news: ask at once
        }
    }
    if (wasAsking != m_asking)
        applyMarks();
}

query::ServerStatusSweep::Target ServerListPanel::targetOf(int row) const
{
    query::ServerStatusSweep::Target target;
    splitAddress(m_servers.value(row), &target.host, &target.gamePort);
    return target;
}

void ServerListPanel::refreshStatus()
{
    // Auto Join across the favourites asks them all every few seconds and its answers mark the rows:
    // a pass of our own would only send each server a second datagram.
    if (m_favouritesAutoJoin->wait() == query::AutoJoin::Wait::Many)
        return;
    QList<query::ServerStatusSweep::Target> targets;
    const int count = m_servers.count();
    for (int row = 0; row < count; ++row)
        targets.append(targetOf(row));
    m_sweep->sweep(targets);
}

namespace {

int markOf(query::ServerStatus::Kind kind)
{
    switch (kind) {
    case query::ServerStatus::Kind::Free:
        return ServerListPanel::kMarkFree;
    case query::ServerStatus::Kind::Full:
        return ServerListPanel::kMarkFull;
    case query::ServerStatus::Kind::NoAnswer:
        return ServerListPanel::kMarkNoAnswer;
    case query::ServerStatus::Kind::Unknown:
        break;
    }
    return -1;
}

} // namespace

QString ServerListPanel::statusKey(const query::ServerStatusSweep::Target &target)
{
    return target.host + u':' + target.gamePort;
}

// An answer touches only the rows of its server: at 10 favourites and at 10,000 it costs the same.
void ServerListPanel::showStatus(const query::ServerStatusSweep::Target &target,
                                 const query::ServerStatus &status)
{
    const QString key = statusKey(target);
    m_statuses.insert(key, status);
    if (const QList<core::FriendPattern> &friends = m_services.friends.patterns(); !friends.isEmpty())
        m_friendsOn.insert(key, core::friendsAmong(friends, status.playerNames));
    if (m_rowsByKeyStale) {
        applyMarks(); // rebuilds the index as it goes over every row
        return;
    }
    const int mark = shownMark(status.kind);
    const int count = std::min<int>(m_servers.count(), m_list->ListCount());
    for (const int row : m_rowsByKey.value(key)) {
        if (row < count && m_list->ImageIndex(row) != mark) {
            loadMarkPictures();
            m_list->setImageIndex(row, mark);
        }
    }
}

query::ServerStatus ServerListPanel::statusOf(int row) const
{
    return m_statuses.value(statusKey(targetOf(row)));
}

int ServerListPanel::shownMark(query::ServerStatus::Kind kind) const
{
    const int mark = markOf(kind);
    return mark >= 0 && !m_asking ? mark + kMarkOff : mark;
}

void ServerListPanel::loadMarkPictures()
{
    if (m_markPicturesLoaded)
        return;
    m_markPicturesLoaded = true;
    try {
        // In the order of StatusMark, the grey twins after.
        for (const QString &mark :
             {u":/mainwindow/marks/free.png"_s, u":/mainwindow/marks/full.png"_s,
              u":/mainwindow/marks/silent.png"_s, u":/mainwindow/marks/free-off.png"_s,
              u":/mainwindow/marks/full-off.png"_s, u":/mainwindow/marks/silent-off.png"_s})
            m_list->AddImage(mark);
    } catch (const morphlistbox::ListBoxError &) {
        // A mark that cannot be loaded leaves its rows without a picture; the tool tip still tells.
    }
}

// One redraw for all the marks that changed, none when nothing did.
void ServerListPanel::applyMarks()
{
    const int count = std::min<int>(m_servers.count(), m_list->ListCount());
    QList<std::pair<int, int>> changes;
    m_rowsByKey.clear();
    for (int row = 0; row < count; ++row) {
        const QString key = statusKey(targetOf(row));
        m_rowsByKey[key].append(row);
        const auto known = m_statuses.constFind(key);
        const int mark =
            shownMark(known == m_statuses.cend() ? query::ServerStatus::Kind::Unknown : known->kind);
        if (m_list->ImageIndex(row) != mark)
            changes.append({row, mark});
    }
    m_rowsByKeyStale = false;
    if (changes.isEmpty())
        return;
    loadMarkPictures();
    m_list->setRedrawFlag(false);
    for (const auto &[row, mark] : changes)
        m_list->setImageIndex(row, mark);
    m_list->setRedrawFlag(true);
}

namespace {

// A count as the server sent it, in the locale's digits when it is one.
QString localeNumber(const QLocale &locale, const QString &sent)
{
    bool isNumber = false;
    const int n = sent.toInt(&isNumber);
    return isNumber ? locale.toString(n) : sent;
}

QString answerTip(const query::ServerStatus &status, const QStringList &friends)
{
    switch (status.kind) {
    case query::ServerStatus::Kind::Unknown:
        return QString();
    case query::ServerStatus::Kind::NoAnswer:
        return QCoreApplication::translate("ServerListPanel", "No response");
    case query::ServerStatus::Kind::Free:
    case query::ServerStatus::Kind::Full:
        break;
    }
    const QLocale locale;
    QString tip =
        QCoreApplication::translate("ServerListPanel", "Players: %1 / %2\nMap: %3\nPing: %4 ms")
            .arg(localeNumber(locale, status.info.players), localeNumber(locale, status.info.maxPlayers),
                 status.info.map, locale.toString((status.roundTripUs + 500) / 1000));
    if (!friends.isEmpty())
        tip +=
            u'\n' + QCoreApplication::translate("ServerListPanel", "Friends: %1").arg(friends.join(u", "_s));
    return tip;
}

} // namespace

QString ServerListPanel::statusTip(int row) const
{
    const QString key = statusKey(targetOf(row));
    QString tip = answerTip(m_statuses.value(key), m_friendsOn.value(key));
    // The habit holds whether or not the server answered just now.
    const auto busiest = m_busiestHour.constFind(key);
    if (busiest != m_busiestHour.cend()) {
        if (!tip.isEmpty())
            tip += u'\n';
        tip += query::busiestText(*busiest);
    }
    return tip;
}

QString ServerListPanel::statusDescription(int row) const
{
    QStringList parts;
    switch (statusOf(row).kind) {
    case query::ServerStatus::Kind::Free:
        parts << tr("Free", "a server with room for one more player");
        break;
    case query::ServerStatus::Kind::Full:
        parts << tr("Full", "a server with no free slot");
        break;
    case query::ServerStatus::Kind::NoAnswer: // the tool tip says so
    case query::ServerStatus::Kind::Unknown:
        break;
    }
    const QString tip = statusTip(row);
    if (!tip.isEmpty())
        parts << tip.split(u'\n');
    return parts.join(tr(", ", "between the parts of a server's status read aloud"));
}

void ServerListPanel::requestBusiestHours()
{
    constexpr qint64 kWeekMinutes = 7 * 24 * 60;
    m_busiestTo = m_history->nowMinute();
    m_busiestFrom = m_busiestTo - kWeekMinutes;
    QSet<QString> asked;
    for (int row = 0; row < m_servers.count(); ++row) {
        const QString key = statusKey(targetOf(row));
        if (asked.contains(key))
            continue;
        asked.insert(key);
        m_history->requestPoints(key, m_busiestFrom, m_busiestTo);
    }
}

void ServerListPanel::reloadFriends()
{
    m_services.friends.reload();
}

// Who plays where, for the Friends window: every favourite whose last answer is known.
void ServerListPanel::publishFriendsSeen()
{
    QList<core::FavouriteSeen> seen;
    for (auto it = m_statuses.cbegin(); it != m_statuses.cend(); ++it) {
        if (it->kind == query::ServerStatus::Kind::Free || it->kind == query::ServerStatus::Kind::Full)
            seen.append({it.key(), it->info.serverName, it->info.players, it->info.maxPlayers,
                         m_friendsOn.value(it.key())});
    }
    m_services.friends.setSeen(seen);
}

// A click on a friend's notice: the favourite's row is picked as a click on it would, or, when it is no
// longer listed, its address goes into the fields.
void ServerListPanel::pickAddress(const QString &address)
{
    for (int row = 0; row < m_services.files.servers().count(); ++row) {
        if (m_services.files.servers().value(row) == address && row < m_list->ListCount()) {
            m_list->setListIndex(row);
            pickServer();
            return;
        }
    }
    pickRecent(address);
}

// Each row has its own tool tip; between rows, or before any answer, the list's own ("Servers").
bool ServerListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int row = m_list->MouseOverIndex(float(help->pos().y()));
        const QString tip = statusTip(row);
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, m_list);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ServerListPanel::splitAddress(const QString &address, QString *ip, QString *port)
{
    const qsizetype colon = address.indexOf(u':');
    *ip = colon < 0 ? QString() : address.left(colon);
    *port = colon < 0 ? address : address.mid(colon + 1);
}

void ServerListPanel::followKeyboardPick()
{
    if (m_list->ListIndex() >= 0 && m_list->ListIndex() != m_pickedRow)
        pickServer();
}

void ServerListPanel::pickServer()
{
    m_pickedRow = m_list->ListIndex();
    QString ip;
    QString port;
    splitAddress(m_servers.value(m_list->ListIndex()), &ip, &port);
    m_services.fields.setIp(ip);
    m_services.fields.setPort(port);
    emit serverPicked(m_servers.value(m_list->ListIndex()));
    if (m_services.launcher.queryWindowFlag() == u"1"_s)
        query::ServerInfoWindow::reopen(m_services.fields, m_services.launcher, m_services.autoJoin, m_kit,
                                        m_host->window());
}

void ServerListPanel::deletePickedServer()
{
    // No confirmation; with nothing picked the index is -1 and nothing goes.
    m_servers.removeAt(m_list->ListIndex());
}

void ServerListPanel::openFriends()
{
    m_kit.showOrRaise<FriendsWindow>([this] { return new FriendsWindow(m_services.friends, m_kit); });
}

void ServerListPanel::openAddServer()
{
    m_kit.showOrRaise<AddServerWindow>([this] { return new AddServerWindow(m_services.fields, m_servers); });
}

void ServerListPanel::showListMenu(const QPoint &at)
{
    auto *menu = new QMenu(m_list);
    menu->setObjectName(u"serverListMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_favouritesAutoJoin->wait() == query::AutoJoin::Wait::Many) {
        menu->addAction(tr("Stop Auto Join"), this, &ServerListPanel::stopFavouritesAutoJoin);
    } else {
        QAction *start = menu->addAction(tr("Auto Join the first free server"), this,
                                         &ServerListPanel::startFavouritesAutoJoin);
        start->setEnabled(m_servers.count() > 0);
    }
    addRecentMenu(menu);
    menu->addAction(tr("Friends…"), this, &ServerListPanel::openFriends)->setObjectName(u"openFriends"_s);
    menu->popup(m_list->mapToGlobal(at));
}

namespace {

// "127.0.0.1:23073 — 21:04" for a join of today, the locale's short date for one before.
QString recentCaption(const query::RecentJoin &join, qint64 nowMinute)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(join.minute * 60).toLocalTime();
    const QDate today = QDateTime::fromSecsSinceEpoch(nowMinute * 60).toLocalTime().date();
    const QLocale locale;
    const QString shown = when.date() == today ? locale.toString(when.time(), QLocale::ShortFormat)
                                               : locale.toString(when.date(), QLocale::ShortFormat);
    return join.address + u" — "_s + shown;
}

} // namespace

void ServerListPanel::addRecentMenu(QMenu *menu)
{
    QMenu *recent = menu->addMenu(tr("Recent", "servers joined lately"));
    recent->setObjectName(u"recentServers"_s);
    recent->setEnabled(!m_recent.isEmpty());
    const qint64 now = m_history->nowMinute();
    for (const query::RecentJoin &join : std::as_const(m_recent)) {
        QAction *action = recent->addAction(recentCaption(join, now));
        const QString address = join.address;
        connect(action, &QAction::triggered, this, [this, address] { pickRecent(address); });
    }
}

void ServerListPanel::pickRecent(const QString &address)
{
    QString ip;
    QString port;
    splitAddress(address, &ip, &port);
    m_services.fields.setIp(ip);
    m_services.fields.setPort(port);
}

void ServerListPanel::startFavouritesAutoJoin()
{
    QList<query::ServerStatusSweep::Target> targets;
    for (int row = 0; row < m_servers.count(); ++row)
        targets.append(targetOf(row));
    // Its passes take over from the marks' own (refreshStatus), this one too: the servers it has not
    // asked yet would get two datagrams.
    m_sweep->stop();
    m_passSeen.clear();
    // The engine is the session's and may outlive this panel.
    const query::AutoJoin::LateJoin join = [panel = QPointer<ServerListPanel>(this)](
                                               const query::AutoJoin::Target &target,
                                               std::function<void(bool)> done) {
        if (!panel) {
            done(false);
            return;
        }
        if (!panel->m_passwordFor) {
            done(panel->joinFavourite(target));
            return;
        }
        // The favourite's remembered password goes with it; the store answers later.
        panel->m_passwordFor(statusKey(target), [panel, target, done](const std::optional<QString> &pass) {
            if (panel && pass) {
                // The address first: Pass then belongs to the favourite it is for.
                panel->m_services.fields.setIp(target.host);
                panel->m_services.fields.setPort(target.gamePort);
                panel->m_services.fields.setPass(*pass);
            }
            done(panel && panel->joinFavourite(target));
        });
    };
    m_favouritesAutoJoin->startMany(targets, join);
}

void ServerListPanel::stopFavouritesAutoJoin()
{
    if (m_favouritesAutoJoin->wait() == query::AutoJoin::Wait::Many)
        m_favouritesAutoJoin->stop();
}

// As the server information window's Auto Join does it: the address goes into the IP and port fields,
// the query window closes, the game starts.
bool ServerListPanel::joinFavourite(const query::AutoJoin::Target &target)
{
    if (auto *window = m_kit.find<query::ServerInfoWindow>())
        window->close();
    m_services.fields.setIp(target.host);
    m_services.fields.setPort(target.gamePort);
    return m_services.launcher.joinSequence();
}
