#pragma once

#include <QObject>
#include <QPointer>

class KestrunState;
class QWidget;
class XPButton;
namespace morphlistbox {
class MorphListBox;
}

// The server list of the sidebar: List1 shows the names of the program state's server pair and the
// hidden List1IPport holds their addresses, row for row. Picking a server fills the IP and port fields
// (and asks the open server information window again); Add opens the add-server window; Del removes the
// picked server at once.
class ServerListPanel final : public QObject
{
    Q_OBJECT
public:
    // Builds the two lists on `host` (the sidebar) at their places and takes over its ekle / sil /
    // queryserv buttons, found by name.
    ServerListPanel(QWidget *host, KestrunState &state);

    morphlistbox::MorphListBox *List1() const { return m_list1; }
    morphlistbox::MorphListBox *List1IPport() const { return m_list1IPport; }

    // The pick's split of an address text at its first ":"; without one, all of it is the port.
    static void splitAddress(const QString &address, QString *ip, QString *port);

public slots:
    void List1_Click();
    void sil_Click();
    void ekle_Click();

private:
    void mirrorState();

    QWidget *m_host;
    KestrunState &m_state;
    morphlistbox::MorphListBox *m_list1;
    morphlistbox::MorphListBox *m_list1IPport;
    QPointer<XPButton> m_queryserv;
};
