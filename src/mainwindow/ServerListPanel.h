#pragma once

#include "core/Friends.h"
#include "query/AutoJoin.h"
#include "query/HistoryDatabase.h"
#include "query/ServerStatusSweep.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

class QMenu;
class QTimer;

class EntryList;
namespace core {
class DataFiles;
class GameLauncher;
class LaunchFields;
class StatusInterval;
} // namespace core
class QWidget;
class XPButton;
namespace settings {
class Store;
}
namespace widgets {
class WindowKit;
}
namespace morphlistbox {
class MorphListBox;
}
namespace query {
class ServerHistory;
}

// The sidebar's controls the server list drives.
struct ServerListControls
{
    XPButton *addButton = nullptr;    // ekle
    XPButton *deleteButton = nullptr; // sil
};

// What the server list works with; each service outlives the panel.
struct ServerListServices
{
    core::DataFiles &files;         // the favourites; friends.txt and the history in the data folder
    core::LaunchFields &fields;     // a pick fills IP and Port
    core::GameLauncher &launcher;   // joins, and messages to the player
    query::AutoJoin &autoJoin;      // auto join across the favourites
    core::StatusInterval &interval; // how often the statuses are asked
    query::AutoJoin::Notify notify; // a friend came on
    settings::Store &settings;      // whether friends' notices are wanted
    core::FriendsList &friends;     // friends.txt and who plays where
    // A notice whose click picks the server, where the desktop's notices take clicks.
    std::function<void(const QString &title, const QString &body, std::function<void()> onClick)>
        notifyClickable;
};

// The server list of the sidebar: List1 shows the names of the program state's server list, whose
// addresses stay in the state, row for row. Picking a server fills the IP and port fields (and asks the
// open server information window again); Add opens the add-server window; Del removes the picked
// server at once.
//
// Each row carries a status mark (free slots / full / no answer, the list control's item images) with
// players, map and ping in the row's tool tip. Once started, the statuses are asked for at once, when
// the list changes and then every statusEvery seconds (60 unless the menu says otherwise; a pass still
// out is finished first), one datagram per server (one more for a silent one), many out at once at a
// paced rate. Off asks nothing at all: the marks of the last answers stay, drawn in grey. Each pass is kept
// in the favourites' history (history.sqlite in the data folder), and so is every join: the list's context
// menu offers the servers joined lately ("Recent"), and picking one fills the IP and port fields.
class ServerListPanel final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerListPanel)
public:
    static constexpr int kStatusRefreshMs = 60 * 1000;
    // How often each favourite's week is read back for "Busiest around": the habit of a server moves
    // over days, so an hour is fresh enough and the file is not read on every sweep.
    static constexpr int kBusiestRefreshMs = 60 * 60 * 1000;
    // The list's item images, by index; each has a grey twin kMarkOff further on, shown while the
    // statuses are not asked for (Off), as the last answer is no news of now.
    enum StatusMark { kMarkFree = 0, kMarkFull = 1, kMarkNoAnswer = 2, kMarkOff = 3 };

    // Builds the list on `host` (the sidebar) at its place and takes over the given buttons; the
    // windows it opens go through `kit`.
    ServerListPanel(QWidget *host, const ServerListServices &services, widgets::WindowKit &kit,
                    const ServerListControls &controls);

    morphlistbox::MorphListBox *list() const { return m_list; }

    // The pick's split of an address text at its first ":"; without one, all of it is the port.
    static void splitAddress(const QString &address, QString *ip, QString *port);

    // What the last status request said about the server of `row` (Unknown before the first answer).
    query::ServerStatus statusOf(int row) const;
    // The row's tool tip: players / max, map and ping, or that the server does not answer; and when it
    // is usually busiest, once its history holds a day of answers.
    QString statusTip(int row) const;
    // What assistive tools read about the row beside its name: free or full, then its tool tip.
    QString statusDescription(int row) const;
    query::ServerStatusSweep *statusSweep() const { return m_sweep; }
    query::ServerHistory *history() const { return m_history; }
    // Where the waiting across the favourites finds the password for the favourite it joins: calls back
    // with the text for Pass, or nothing to leave Pass as it is.
    using PasswordSource = std::function<void(
        const QString &address, std::function<void(const std::optional<QString> &pass)> answer)>;
    void setPasswordSource(PasswordSource source) { m_passwordFor = std::move(source); }

public slots:
    void pickServer();
    void deletePickedServer();
    void openAddServer();
    // The Friends window (the list's menu).
    void openFriends();
    // Asks every listed server for its status again.
    void refreshStatus();
    // Starts the status marks: a first sweep now, one after each change of the list, one every
    // statusEvery seconds. Until then (and while that is Off) the list asks no server anything.
    void startStatusMarks();
    // Follows the menu's choice of how often to ask, in seconds; 0 stops asking.
    void setStatusEvery(int seconds);
    // Picks the highlighted row when a key moved the highlight off the picked one.
    void followKeyboardPick();
    // Auto join across the list (its menu): waits for the first listed server with a free slot and
    // joins it once, with the same notices as the server information window's Auto Join.
    void startFavouritesAutoJoin();
    void stopFavouritesAutoJoin();
    query::AutoJoin *favouritesAutoJoin() const { return m_favouritesAutoJoin; }
    // Reads friends.txt from the data folder again (the status marks start with it).
    void reloadFriends();
    // Picks the favourite of `address` (a friend's notice was clicked).
    void pickAddress(const QString &address);
    // Reads every favourite's last 7 days back from the history, in the background, for the busiest hour.
    void requestBusiestHours();

signals:
    // A pick put the address of a favourite (as the list holds it) into the IP and Port fields.
    void serverPicked(const QString &address);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mirrorState();
    void setUpStatusMarks();
    // The favourites' history: every pass and every join, the recent joins, the busiest hours.
    void setUpHistory();
    // A friend seen on a favourite, told once when the pass that saw it ends.
    void setUpFriendNotices();
    void showStatus(const query::ServerStatusSweep::Target &target, const query::ServerStatus &status);
    void applyMarks();
    int shownMark(query::ServerStatus::Kind kind) const;
    // Reads the mark pictures into the list, once, before the first row shows one.
    void loadMarkPictures();
    query::ServerStatusSweep::Target targetOf(int row) const;
    static QString statusKey(const query::ServerStatusSweep::Target &target);
    void showListMenu(const QPoint &at);
    bool joinFavourite(const query::AutoJoin::Target &target);
    void addRecentMenu(QMenu *menu);
    void pickRecent(const QString &address);
    void publishFriendsSeen();
    void tellFriendNotice(const core::FriendNotice &notice);

    QWidget *m_host;
    ServerListServices m_services;
    EntryList &m_servers;
    widgets::WindowKit &m_kit;
    ServerListControls m_controls;
    morphlistbox::MorphListBox *m_list;
    query::ServerStatusSweep *m_sweep;
    QTimer *m_statusTimer;
    // Coalesces a burst of list changes (a whole list loaded, several deletes) into one sweep.
    QTimer *m_listChanged;
    query::AutoJoin *m_favouritesAutoJoin;
    query::ServerHistory *m_history;
    // By the address text as the list stores it: rows move, servers keep their address.
    QHash<QString, query::ServerStatus> m_statuses;
    // The rows of each address, so an answer marks its own rows only; rebuilt after the list changed.
    QHash<QString, QList<int>> m_rowsByKey;
    bool m_rowsByKeyStale = true;
    // Friends: who plays where, and what the marks' pass saw so far.
    QHash<QString, QStringList> m_friendsOn;
    // The hour each favourite is usually busiest, by address; absent until a day of answers is kept.
    QHash<QString, int> m_busiestHour;
    QTimer *m_busiestRefresh;
    qint64 m_busiestFrom = -1; // the week last asked for, to tell its answers from other readers'
    qint64 m_busiestTo = -1;
    QList<core::FavouriteSeen> m_passSeen;
    core::FriendWatch m_friendWatch;
    // The servers joined lately, newest first, as the history last told them.
    QList<query::RecentJoin> m_recent;
    PasswordSource m_passwordFor;
    int m_pickedRow = -1; // the row whose address the IP and Port fields hold
    bool m_markPicturesLoaded = false;
    bool m_marksStarted = false;
    bool m_asking = true; // false while statusEvery is Off
};
