#pragma once

#include "widgets/ToolWindow.h"

class EntryList;
class QLabel;
class QLineEdit;
class XPButton;

namespace widgets {
class WindowKit;
}

// The add-feed window: a name and a feed address; OK appends the feed to the end of the feed list. One
// at a time, like the add-server window.
class AddFeedWindow final : public widgets::ToolWindow
{
    Q_OBJECT
public:
    // The feed goes into `feeds`.
    AddFeedWindow(EntryList &feeds, widgets::WindowKit &kit, QWidget *parent = nullptr);

    // Appends the feed and closes; a name the list file cannot hold is refused with the reason shown in
    // the window (false).
    bool addClicked();

private:
    void showProblem(const QString &problem);

    EntryList &m_feeds;
    QLineEdit *m_nameField;
    QLineEdit *m_addressField;
    QLabel *m_messageLabel;
    XPButton *m_okButton;
    XPButton *m_cancelButton;
};
