#pragma once

#include "widgets/ToolWindow.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QTreeWidget;
class XPButton;

namespace core {
class FriendsList;
}
namespace widgets {
class WindowKit;
}

// The Friends window: the lines of friends.txt, each with the favourites its friend plays on now ("—"
// when none the last sweep saw), a name field with Add, and Delete for the picked friend. Every change
// goes straight to the file; the window follows the list and the sweeps while it is open.
class FriendsWindow final : public widgets::ToolWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FriendsWindow)
public:
    FriendsWindow(core::FriendsList &friends, widgets::WindowKit &kit, QWidget *parent = nullptr);
    ~FriendsWindow() override;

public slots:
    // Adds the name typed; the field empties when it was added.
    void addTyped();
    // Deletes the picked friend.
    void deletePicked();

private:
    void showFriends();
    void showNotice(const QString &text);
    void updateButtons();

    QPointer<core::FriendsList> m_friends;
    QTreeWidget *m_list;
    QLineEdit *m_nameField;
    XPButton *m_addButton;
    XPButton *m_deleteButton;
    QLabel *m_notice;
};
