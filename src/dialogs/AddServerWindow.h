#pragma once

#include "widgets/ToolWindow.h"

class EntryList;
namespace core {
class LaunchFields;
}
class QLabel;
class QLineEdit;
class XPButton;

// The add-server window: a name and the address from the main window's IP and port fields; OK appends
// the server to the end of the server list. One at a time (through the window kit): opening it while
// it is open brings the same window forward with what was typed; closing it unloads it.
class AddServerWindow final : public widgets::ToolWindow
{
    Q_OBJECT
public:
    // Unlike the add-feed window it watches no activity, so it needs no window kit.
    // The IP and port start as the launch fields hold them; the server goes into `servers`.
    AddServerWindow(const core::LaunchFields &fields, EntryList &servers, QWidget *parent = nullptr);

    // Appends the entry and closes; an entry the list file cannot hold or the game cannot join is
    // refused with the reason shown in the window (false).
    bool addClicked();

private:
    void showProblem(const QString &problem);

    EntryList &m_servers;
    QLineEdit *m_nameField;
    QLineEdit *m_ipField;
    QLineEdit *m_portField;
    QLabel *m_messageLabel;
    XPButton *m_okButton;
    XPButton *m_cancelButton;
};
