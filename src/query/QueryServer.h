#pragma once

#include "query/AsePacket.h"

#include <QHostAddress>
#include <QPointer>
#include <QWidget>

class KestrunState;
class QLabel;
class QTimer;
class QUdpSocket;
class XPButton;

// The server information window: asks the server in the main window's IP and port fields for its
// status over UDP, shows the reply, refreshes, joins, and with Auto Join polls every 5 seconds until a
// slot is free and then joins by itself. Unloaded (deleted) when it closes; each opening is fresh.
//
// Only a datagram from the address and query port that were asked counts as the reply: nothing any
// other host or port sends can change the labels or trigger a join.
class QueryServer final : public QWidget
{
    Q_OBJECT
public:
    // The main window's Server Info button: "Enter an IP and Port" when a field is empty; otherwise
    // opens the window when the query window flag is "0" ("Loading.." on the button meanwhile) and
    // places it left of `mainWindow`. A click while it is open does nothing. Returns the window
    // opened, or nullptr.
    static QueryServer *openFromMainWindow(KestrunState &state, QWidget *mainWindow, XPButton *queryserv);
    // Closes the open window if any and opens a fresh one at the same place for the current address
    // (picking another server while the window is open). Sets the flag to "1".
    static QueryServer *reopen(KestrunState &state, QWidget *mainWindow, XPButton *queryserv);
    // The window that is open, if any.
    static QueryServer *current();

    // The program-wide server information record: the nine texts of the last ASE reply.
    static query::ServerInfo &record();

    QueryServer(KestrunState &state, XPButton *queryserv, QWidget *parent = nullptr);
    ~QueryServer() override;

    // Places the window 3000 twips left of `mainWindowLeft` (pixels) and 1000 twips below the top of
    // the screen.
    void placeBeside(int mainWindowLeft);

    // Refresh: "Please Wait...", then one request "s" to the query port.
    void queryCycle();
    // Join Server: closes this window, then the main window's join sequence.
    void join();
    // Auto Join: the 5-second poll that joins on the first reply with a free slot.
    void startAutoJoin();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void send(const QHostAddress &address);
    void readReplies();
    void showReply(const QByteArray &datagram);
    void autoJoinTick();
    void showAutoJoinHelp();

    QPointer<KestrunState> m_state;
    QPointer<XPButton> m_queryserv;

    QLabel *m_serveradi;
    QLabel *m_ipveport;
    QLabel *m_oyunmodu;
    QLabel *m_harita;
    QLabel *m_oyuncusayisi;
    QLabel *m_label1;
    XPButton *m_yenile;
    XPButton *m_joinserver;
    XPButton *m_auto;
    XPButton *m_whatisthis;
    XPButton *m_kapat;
    QUdpSocket *m_winsock;
    QTimer *m_timer;

    // Where the current request went; replies from anywhere else are dropped.
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    int m_lookupId = -1;
};
