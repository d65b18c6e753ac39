/*
 * Builds a small tool window over a shared friends list and keeps its rows in step with that list.
 * Add and Delete only ask the list to change; the rows are rebuilt by showFriends when the list
 * signals a change or a new sighting. Row order equals list order, which lets a picked row be
 * deleted by its position. The window does not own the list, so the slots check the guarded
 * pointer before they use it.
 */
#include "dialogs/FriendsWindow.h"

#include "core/Friends.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Size and places in twips, the demo player's proportions.
constexpr int kWidth = 3960;
constexpr int kHeight = 4740;

} // namespace

FriendsWindow::FriendsWindow(core::FriendsList &friends, widgets::WindowKit &kit, QWidget *parent)
    : ToolWindow(parent), m_friends(&friends)
{
    setObjectName(u"frmFriends"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    widgets::style::applyToolFields(this);
    setDraggable(true);
    setWindowTitle(tr("Friends"));
    resizeTwips(kWidth, kHeight);
    setFrame(Frame::Inset, widgets::style::toolFrameLine());
    const auto watch = [&kit](QWidget *w) { kit.watch(w, widgets::WindowKit::MouseMove); };
    watch(this);

    QLabel *title = makeLabel(u"friendsTitle"_s, tr("Friends"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    placeTwips(title, 240, 120, 3000, 330);
    watch(title);

    XPButton *closeButton = makeCloseButton();
    placeTwips(closeButton, 3420, 120, 270, 270);
    watch(closeButton);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(u"friendList"_s);
    m_list->setAccessibleName(tr("Friends"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Name"), tr("Playing on")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setStretchLastSection(true);
    m_list->setStyleSheet(u"QTreeWidget { background: white; color: black; }"_s);
    placeTwips(m_list, 240, 540, 3420, 2700);
    // Needs the width set by placeTwips just above; the stretched last column takes the other
    // half.
    m_list->setColumnWidth(0, m_list->width() / 2);
    watch(m_list);
    // An item view gets its mouse events on the viewport, so watching the list alone would miss
    // moves over the rows.
    watch(m_list->viewport());

    m_nameField = new QLineEdit(this);
    m_nameField->setObjectName(u"friendName"_s);
    m_nameField->setAccessibleName(tr("Friend's name"));
    m_nameField->setToolTip(tr("A player's name; * stands for any text, as in [ABC]*"));
    placeTwips(m_nameField, 240, 3360, 2160, 315);
    watch(m_nameField);

    m_addButton = makeButton(u"addFriend"_s, tr("Add", "adds the name typed to the friends"));
    m_addButton->setToolTip(tr("Add the name typed to the friends"));
    placeTwips(m_addButton, 2460, 3360, 1200, 315);
    watch(m_addButton);

    m_deleteButton = makeButton(u"deleteFriend"_s, tr("Delete", "deletes the picked friend"));
    m_deleteButton->setToolTip(tr("Delete the picked friend"));
    placeTwips(m_deleteButton, 2460, 3780, 1200, 315);
    watch(m_deleteButton);

    m_notice = makeLabel(u"friendsNotice"_s, QString());
    // The notice can hold a typed name, a path or an error text; plain text keeps any markup in
    // them from being interpreted.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setStyleSheet(u"QLabel { color: yellow; }"_s);
    // Ends at 240 + 2160 = 2400, short of the Delete button at 2460, so a long message wraps
    // beside the button.
    placeTwips(m_notice, 240, 3780, 2160, 780);
    watch(m_notice);

    connect(m_addButton, &XPButton::Click, this, &FriendsWindow::addTyped);
    connect(m_nameField, &QLineEdit::returnPressed, this, &FriendsWindow::addTyped);
    connect(m_deleteButton, &XPButton::Click, this, &FriendsWindow::deletePicked);
    connect(m_nameField, &QLineEdit::textChanged, this, &FriendsWindow::updateButtons);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &FriendsWindow::updateButtons);
    connect(&friends, &core::FriendsList::changed, this, &FriendsWindow::showFriends);
    connect(&friends, &core::FriendsList::seenChanged, this, &FriendsWindow::showFriends);
    // The list belongs to the session; the window cannot outlive it.
    connect(&friends, &QObject::destroyed, this, &QWidget::close);

    // What the player edited in the file since the last read counts.
    friends.reload();
    // Fills the rows and sets the first state of both buttons, whether or not the reload signalled
    // a change.
    showFriends();
}

FriendsWindow::~FriendsWindow() = default;

void FriendsWindow::showFriends()
{
    if (!m_friends)
        return;
    // The pick stays on the same name when the rows are rebuilt.
    const QList<QTreeWidgetItem *> picked = m_list->selectedItems();
    // The name is copied out because clear() deletes the items, and the pointers in the selection
    // with them.
    const QString pickedName = picked.isEmpty() ? QString() : picked.first()->text(0);
    m_list->clear();
    const QStringList names = m_friends->names();
    // Row i must stay entry i of the list: serversOf takes this index, and deletePicked hands a
    // row's position to removeAt. Sorting the view would break that.
    for (int i = 0; i < names.size(); ++i) {
        const QStringList servers = m_friends->serversOf(i);
        const QString where = servers.isEmpty() ? u"—"_s : servers.join(u", "_s);
        auto *item = new QTreeWidgetItem(m_list, {names[i], where});
        item->setToolTip(1, where);
        if (names[i] == pickedName)
            item->setSelected(true);
    }
    // The picked friend may be gone after the rebuild, and Delete must then be disabled.
    updateButtons();
}

void FriendsWindow::addTyped()
{
    if (!m_friends)
        return;
    const QString name = m_nameField->text().trimmed();
    // Return in the field gets here even while the Add button is disabled, so a blank name is
    // stopped again.
    if (name.isEmpty())
        return;
    QString error;
    switch (m_friends->add(name, &error)) {
    case core::FriendsList::Change::Done:
        // Clearing fires textChanged, which disables Add. In the other two cases the text stays
        // for the player to correct or try again.
        m_nameField->clear();
        showNotice(QString());
        break;
    case core::FriendsList::Change::Nothing:
        showNotice(tr("%1 is a friend already.").arg(name));
        break;
    case core::FriendsList::Change::Failed:
        // Both values go into one arg() call, so a "%2" inside the path is not taken for a
        // placeholder.
        showNotice(tr("Cannot write %1: %2").arg(m_friends->path(), error));
        break;
    }
}

void FriendsWindow::deletePicked()
{
    if (!m_friends)
        return;
    const QList<QTreeWidgetItem *> picked = m_list->selectedItems();
    if (picked.isEmpty())
        return;
    QString error;
    // Only a failure gets a message; any other result clears the old notice, and the row goes when
    // the list signals its change.
    if (m_friends->removeAt(m_list->indexOfTopLevelItem(picked.first()), &error) ==
        core::FriendsList::Change::Failed)
        showNotice(tr("Cannot write %1: %2").arg(m_friends->path(), error));
    else
        showNotice(QString());
}

void FriendsWindow::showNotice(const QString &text)
{
    m_notice->setText(text);
}

// Uses the same trimmed test as addTyped, so a name of spaces alone leaves Add disabled.
void FriendsWindow::updateButtons()
{
    m_addButton->setEnabled(!m_nameField->text().trimmed().isEmpty());
    m_deleteButton->setEnabled(!m_list->selectedItems().isEmpty());
}
