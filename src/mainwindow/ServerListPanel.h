#pragma once

#include <QObject>

class KestrunState;
class QWidget;
class XPButton;
namespace widgets {
class WindowKit;
}
namespace morphlistbox {
class MorphListBox;
}

// The sidebar's controls the server list drives.
struct ServerListControls
{
    XPButton *addButton = nullptr;    // ekle
    XPButton *deleteButton = nullptr; // sil
};

// The server list of the sidebar: List1 shows the names of the program state's server list, whose
// addresses stay in the state, row for row. Picking a server fills the IP and port fields (and asks the
// open server information window again); Add opens the add-server window; Del removes the picked
// server at once.
class ServerListPanel final : public QObject
{
    Q_OBJECT
public:
    // Builds the list on `host` (the sidebar) at its place and takes over the given buttons; the
    // windows it opens go through `kit`.
    ServerListPanel(QWidget *host, KestrunState &state, widgets::WindowKit &kit,
                    const ServerListControls &controls);

    morphlistbox::MorphListBox *list() const { return m_list; }

    // The pick's split of an address text at its first ":"; without one, all of it is the port.
    static void splitAddress(const QString &address, QString *ip, QString *port);

public slots:
    void pickServer();
    void deletePickedServer();
    void openAddServer();
    // Picks the highlighted row when a key moved the highlight off the picked one.
    void followKeyboardPick();

private:
    void mirrorState();

    QWidget *m_host;
    KestrunState &m_state;
    widgets::WindowKit &m_kit;
    ServerListControls m_controls;
    morphlistbox::MorphListBox *m_list;
    int m_pickedRow = -1; // the row whose address the IP and Port fields hold
};
