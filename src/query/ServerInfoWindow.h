#pragma once

#include "widgets/ToolWindow.h"

#include <QPointer>

class KestrunState;
class QLabel;
class QTimer;
class XPButton;

namespace widgets {
class WindowKit;
}
namespace morphlistbox {
class MorphListBox;
}

namespace query {

class AseClient;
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
    static ServerInfoWindow *openFromMainWindow(KestrunState &state, widgets::WindowKit &kit,
                                                QWidget *mainWindow);
    // Closes the open window if any and opens a fresh one at the same place for the current address
    // (picking another server while the window is open). Sets the flag to "1".
    static ServerInfoWindow *reopen(KestrunState &state, widgets::WindowKit &kit, QWidget *mainWindow);

    // Builds the window; the first request goes out with queryCycle().
    ServerInfoWindow(KestrunState &state, widgets::WindowKit &kit, QWidget *parent = nullptr);
    ~ServerInfoWindow() override;

    // Places the window 3000 twips left of `mainWindowLeft` (pixels) and 1000 twips below the top of
    // the screen.
    void placeBeside(int mainWindowLeft);

    // Refresh: "Please Wait...", then one request "s" to the query port.
    void queryCycle();
    // Join Server: closes this window, then the main window's join sequence.
    void join();
    // Auto Join: the 5-second poll that joins on the first reply with a free slot.
    void startAutoJoin();
    // Players: shows or hides the player list of the last reply under the status (the window grows).
    void togglePlayers();

signals:
    // What the main window's Server Info button should read: "Loading.." while the window opens,
    // "Server Info" once a request is on its way.
    void queryButtonCaptionChanged(const QString &caption);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static ServerInfoWindow *openBeside(KestrunState &state, widgets::WindowKit &kit, QWidget *mainWindow,
                                        bool announceLoading);
    void showReply(const ServerInfo &info);
    void showNoResponse();
    void showPlayers();
    void setAutoJoinOffered(bool offered);
    void showAutoJoinHelp();
    void autoJoin();

    QPointer<KestrunState> m_state;
    AseClient *m_client;

    QLabel *m_serverNameLabel;
    QLabel *m_addressLabel;
    QLabel *m_gameModeLabel;
    QLabel *m_mapLabel;
    QLabel *m_playersLabel;
    QLabel *m_pingLabel;
    QLabel *m_aseHintLabel; // shown only once a query went unanswered
    XPButton *m_refreshButton;
    XPButton *m_joinButton;
    XPButton *m_autoJoinButton;
    XPButton *m_autoJoinHelpButton;
    XPButton *m_closeButton;
    XPButton *m_playersButton;
    morphlistbox::MorphListBox *m_playerList;
};

} // namespace query
