#pragma once

#include "widgets/ToolWindow.h"

#include <QPointer>

#include <functional>

class QLabel;
class QTimer;
class XPButton;

namespace core {
class FriendsList;
class GameLauncher;
class LaunchFields;
} // namespace core
namespace widgets {
class WindowKit;
}
namespace morphlistbox {
class MorphListBox;
}

namespace query {

class AseClient;
class AutoJoin;
class HistoryPlot;
class ServerHistory;
struct HistoryPoint;
struct ServerInfo;

// The server information window: a view over an AseClient that asks the server in the main window's
// IP and port fields for its status. Shows the reply, refreshes, joins, and with Auto Join joins by
// itself once a slot is free. Unloaded (deleted) when it closes; each opening is fresh.
class ServerInfoWindow final : public widgets::ToolWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerInfoWindow)
public:
    // The main window's Server Info button: "Enter an IP and Port" when a field is empty; otherwise
    // opens the window when the query window flag is "0" ("Loading.." on the button meanwhile) and
    // places it left of `mainWindow`. A click while it is open does nothing. Returns the window
    // opened, or nullptr.
    static ServerInfoWindow *openFromMainWindow(core::LaunchFields &fields, core::GameLauncher &launcher,
                                                AutoJoin &autoJoin, widgets::WindowKit &kit,
                                                QWidget *mainWindow);
    // Closes the open window if any and opens a fresh one at the same place for the current address
    // (picking another server while the window is open). Sets the flag to "1".
    static ServerInfoWindow *reopen(core::LaunchFields &fields, core::GameLauncher &launcher,
                                    AutoJoin &autoJoin, widgets::WindowKit &kit, QWidget *mainWindow);

    // Builds the window; the first request goes out with queryCycle().
    ServerInfoWindow(core::LaunchFields &fields, core::GameLauncher &launcher, AutoJoin &autoJoin,
                     widgets::WindowKit &kit, QWidget *parent = nullptr);
    ~ServerInfoWindow() override;

    // Places the window 3000 twips left of `mainWindowLeft` (pixels) and 1000 twips below the top of
    // the screen.
    void placeBeside(int mainWindowLeft);

    // Refresh: "Please Wait...", then one request "s" to the query port.
    void queryCycle();
    // Join Server: closes this window, then the main window's join sequence.
    void join();
    // Auto Join: the 5-second poll that joins on the first reply with a free slot. While it waits, the
    // window says so and since when it last asked, and the button stops it.
    void startAutoJoin();
    void stopAutoJoin();
    // Milliseconds since some fixed moment: what "asked 12 s ago" counts with. The system's by default.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);
    // Players: shows or hides the player list of the last reply under the status (the window grows).
    void togglePlayers();
    // Rules: shows or hides the key/value rules of the last reply, as received (the window grows).
    void toggleRules();
    // A rule row's tool tip: the whole rule, however its row was shortened. Empty past the last row.
    QString ruleTip(int row) const { return m_ruleTexts.value(row); }
    // The plot of the server's players reads the favourites' history from now on (the sidebar gives
    // it); without one, or for a server that is no favourite, the plot stays empty.
    void showHistoryFrom(ServerHistory *history);
    // "7 days" / "24 hours": the span the plot shows.
    void toggleHistoryRange();
    // The player list's context menu offers "Add to friends" from now on (the sidebar gives the list).
    void offerAddingFriendsTo(core::FriendsList *friends);
    // "Add to friends" for the player of `row` in the player list: the name as the server reported
    // it, trimmed. False when there is no such player, no friends list, or nothing was written.
    bool addPlayerToFriends(int row);

signals:
    // What the main window's Server Info button should read: "Loading.." while the window opens,
    // "Server Info" once a request is on its way.
    void queryButtonCaptionChanged(const QString &caption);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static ServerInfoWindow *openBeside(core::LaunchFields &fields, core::GameLauncher &launcher,
                                        AutoJoin &autoJoin, widgets::WindowKit &kit, QWidget *mainWindow,
                                        bool announceLoading);
    void showReply(const ServerInfo &info);
    void showNoResponse();
    void showPlayers();
    void showPlayerMenu(const QPoint &at);
    void showRules();
    void setAutoJoinOffered(bool offered);
    void autoJoinClicked();
    void showAutoJoinWait();
    void showAutoJoinHelp();
    void autoJoinEnded();
    bool autoJoinArmed() const;
    void requestHistory();
    void showHistory(const QString &address, qint64 fromMinute, qint64 toMinute,
                     const QList<HistoryPoint> &points);
    // Places the sections below the buttons (players, the plot) and sizes the window to hold them.
    void layOutSections();
    void fitLabels();
    void alignHeadings();

    QPointer<core::LaunchFields> m_fields;
    QPointer<core::GameLauncher> m_launcher;
    QPointer<AutoJoin> m_autoJoin;
    AseClient *m_client;
    // The address the last request went to, and whether this window's auto join wait runs.
    QString m_askedHost;
    QString m_askedPort;
    bool m_autoJoinArmed = false;

    QLabel *m_serverNameLabel;
    QLabel *m_addressLabel;
    QLabel *m_gameModeLabel;
    QLabel *m_mapLabel;
    QLabel *m_playersLabel;
    QLabel *m_pingLabel;
    QLabel *m_aseHintLabel;      // shown only once a query went unanswered
    QLabel *m_autoJoinWaitLabel; // shown while this window's Auto Join waits
    QTimer *m_autoJoinWaitClock;
    Clock m_clock;
    qint64 m_askedAtMs = 0;
    XPButton *m_refreshButton;
    XPButton *m_joinButton;
    XPButton *m_autoJoinButton;
    XPButton *m_autoJoinHelpButton;
    XPButton *m_closeButton;
    XPButton *m_playersButton;
    QLabel *m_playerHeading; // the player list's column headings, over its columns
    morphlistbox::MorphListBox *m_playerList;
    XPButton *m_rulesButton;
    morphlistbox::MorphListBox *m_ruleList;
    // The rules shown, whole: the list's rows may end in "…".
    QStringList m_ruleTexts;
    HistoryPlot *m_historyPlot;
    XPButton *m_historyRangeButton;
    QPointer<ServerHistory> m_history;
    QPointer<core::FriendsList> m_friends;
    // The history read last asked for: an answer to any other (an older address) is not this plot's.
    QString m_historyAddress;
    qint64 m_historyFrom = -1;
    qint64 m_historyTo = -1;
};

} // namespace query
