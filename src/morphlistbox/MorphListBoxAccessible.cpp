/*
 * Presents the list and its rows to Qt's accessibility layer. A factory makes one interface per
 * list, and that interface makes row interfaces on demand, registers them and deletes them again
 * when it goes. A row stores nothing but a guarded list pointer and an index, so each query reads
 * the list's present state and must first check that the index still names an item. Actions run
 * the other way: they change the list through its own input routines and then call
 * notifyListAccessibility, which announces the result.
 */
#include "morphlistbox/MorphListBoxAccessible.h"

#include "morphlistbox/MorphListBox.h"

#include <QWindow>

#include <algorithm>

namespace morphlistbox {

namespace {

// Qt offers objects of other classes to this factory too; returning null leaves them to the other
// factories.
QAccessibleInterface *listFactory(const QString & /*className*/, QObject *object)
{
    if (auto *list = qobject_cast<MorphListBox *>(object))
        return new MorphListBoxAccessible(list);
    return nullptr;
}

// Accepts a null list because a row's guarded pointer turns null once the list is destroyed. With
// three items, 0 to 2 pass, while -1 and 3 fail.
bool validItem(const MorphListBox *list, int index)
{
    return list && index >= 0 && index < list->ListCount();
}

} // namespace

void installListAccessibility()
{
    // A function-local static is initialised once, so repeated calls do not install the factory a
    // second time.
    static const bool installed = [] {
        QAccessible::installFactory(listFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyListAccessibility(MorphListBox *list)
{
    // With no assistive client active, no event is built, which keeps this cheap enough to call
    // after each input step.
    if (!QAccessible::isActive() || !list)
        return;
    QAccessibleEvent selection(list, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&selection);
    if (list->hasFocus() && validItem(list, list->focusIndex())) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        // The child number makes the focus event speak of the row; without it the event would name
        // the list itself. A client resolves the number through child().
        focus.setChild(list->focusIndex());
        QAccessible::updateAccessibility(&focus);
    }
}

// ---- the list ---------------------------------------------------------------------------------------

MorphListBoxAccessible::MorphListBoxAccessible(MorphListBox *list)
    : QAccessibleWidget(list, QAccessible::List)
{
}

// Rows have no QObject whose destruction could drop them from Qt's registry, so the ids that
// child() registered must be released here.
MorphListBoxAccessible::~MorphListBoxAccessible()
{
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
}

MorphListBox *MorphListBoxAccessible::list() const
{
    return static_cast<MorphListBox *>(widget());
}

int MorphListBoxAccessible::childCount() const
{
    return list()->ListCount();
}

// Returns the same interface for the same index as long as its id still resolves, so clients can
// compare and keep rows. If the id no longer resolves, a new row is registered and replaces the
// old entry.
QAccessibleInterface *MorphListBoxAccessible::child(int index) const
{
    if (!validItem(list(), index))
        return nullptr;
    const auto found = m_children.constFind(index);
    if (found != m_children.constEnd()) {
        if (QAccessibleInterface *iface = QAccessible::accessibleInterface(*found))
            return iface;
    }
    auto *item = new MorphListBoxItemAccessible(list(), index);
    m_children.insert(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int MorphListBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *item = dynamic_cast<const MorphListBoxItemAccessible *>(child);
    // A foreign interface, a row past the present end and a row of another list all give -1.
    if (!item || !item->isValid() || child->parent() != this)
        return -1;
    return item->index();
}

QAccessibleInterface *MorphListBoxAccessible::childAt(int x, int y) const
{
    MorphListBox *lb = list();
    const QPoint local = lb->mapFromGlobal(QPoint(x, y));
    // RowFromY needs at least one laid-out row, so an empty page must be turned away before it is
    // called.
    if (!lb->IsInListArea(float(local.x()), float(local.y())) || lb->visibleRows() < 1 ||
        lb->firstVisible() < 0)
        return nullptr;
    // The page row becomes an item index: with item 10 at the top, a hit on row 3 means item 13.
    // The check after it rejects a hit on blank space below the last item.
    const qint32 index = lb->firstVisible() + lb->RowFromY(float(local.y()));
    return validItem(lb, index) && lb->IsItemVisible(index) ? child(index) : nullptr;
}

QAccessibleInterface *MorphListBoxAccessible::focusChild() const
{
    const MorphListBox *lb = list();
    if (!lb->hasFocus() || !validItem(lb, lb->focusIndex()))
        return nullptr;
    return child(lb->focusIndex());
}

QAccessible::State MorphListBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    const MorphListBox *lb = list();
    if (lb->Style() == 1 || lb->MultiSelect() != 0)
        s.multiSelectable = true;
    if (lb->Style() == 0 && lb->MultiSelect() == 2)
        s.extSelectable = true;
    return s;
}

QString MorphListBoxAccessible::text(QAccessible::Text t) const
{
    const MorphListBox *lb = list();
    switch (t) {
    case QAccessible::Name: {
        // A control without an accessible name falls back to its object name.
        const QString name = lb->accessibleName();
        return name.isEmpty() ? lb->objectName() : name;
    }
    case QAccessible::Value:
        return lb->Text();
    default:
        return QAccessibleWidget::text(t);
    }
}

// ---- one row ----------------------------------------------------------------------------------------

MorphListBoxItemAccessible::MorphListBoxItemAccessible(MorphListBox *list, int index)
    : m_list(list), m_index(index)
{
}

bool MorphListBoxItemAccessible::isValid() const
{
    return validItem(m_list, m_index);
}

QObject *MorphListBoxItemAccessible::object() const
{
    // A row is not a QObject. This is why child() has to register it explicitly.
    return nullptr;
}

QWindow *MorphListBoxItemAccessible::window() const
{
    return m_list ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface *MorphListBoxItemAccessible::parent() const
{
    return m_list ? QAccessible::queryAccessibleInterface(m_list.data()) : nullptr;
}

QString MorphListBoxItemAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    if (t == QAccessible::Description)
        return m_list->itemDescription(m_index);
    if (t != QAccessible::Name)
        return QString();
    return m_list->List(m_index);
}

QRect MorphListBoxItemAccessible::rect() const
{
    if (!isValid() || !m_list->IsItemVisible(m_index))
        return QRect();
    const MorphListBox &lb = *m_list;
    // rowTop() reads its table without a bounds check, so the row number is checked as well as the
    // item's visibility.
    const int row = m_index - lb.firstVisible();
    if (row < 0 || row >= lb.visibleRows())
        return QRect();
    const int BW = lb.BorderWidth();
    // The scrollbar strip lies on the left in right-to-left mode. With border 1, a 15 pixel
    // scrollbar and an inner width of 200, rows are 183 wide and start at 16, or at 1 in
    // left-to-right mode.
    const int left = lb.RightToLeft() ? BW + lb.scrollbarWidth() : BW;
    const int width = lb.scaleWidth() - 2 * BW - lb.scrollbarWidth();
    const QRect local(left, lb.rowTop(row), std::max(width, 0), lb.m_RowHeight);
    return QRect(lb.mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role MorphListBoxItemAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State MorphListBoxItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    const MorphListBox &lb = *m_list;
    const bool flag = lb.itemSelected(m_index);
    s.selectable = true;
    s.focusable = true;
    s.selected = flag;
    s.focused = lb.hasFocus() && lb.focusIndex() == m_index;
    // In the check-box style the one selection flag is reported both as selected and as checked.
    if (lb.Style() == 1) {
        s.checkable = true;
        s.checked = flag;
    }
    if (!lb.IsItemVisible(m_index) || !lb.isVisible())
        s.offscreen = true;
    if (!lb.Enabled())
        s.disabled = true;
    return s;
}

void *MorphListBoxItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed because the class has two bases: the action part has its own address
    // within the object, and a plain this passed through void * would point at the wrong part.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList MorphListBoxItemAccessible::actionNames() const
{
    if (!isValid() || !m_list->Enabled())
        return {};
    QStringList names{pressAction(), setFocusAction()};
    // Must stay the same condition as the toggle branch in doAction(), or clients would be offered
    // an action that does nothing.
    if (m_list->Style() == 1 || m_list->MultiSelect() != 0)
        names.append(toggleAction());
    return names;
}

void MorphListBoxItemAccessible::doAction(const QString &actionName)
{
    // Checked again because a client may act on names it fetched before the item was removed or
    // the list disabled.
    if (!isValid() || !m_list->Enabled())
        return;
    MorphListBox &lb = *m_list;
    if (actionName == pressAction()) {
        lb.pickItem(m_index);
        notifyListAccessibility(&lb);
        // Click comes last, so the client has been told of the new selection before a host handler
        // runs and perhaps changes the list again.
        emit lb.Click();
    } else if (actionName == toggleAction() && (lb.Style() == 1 || lb.MultiSelect() != 0)) {
        lb.toggleItem(m_index);
        notifyListAccessibility(&lb);
    } else if (actionName == setFocusAction()) {
        // The list takes the focus before the notification, since notifyListAccessibility sends
        // the row's focus event only while the list has it.
        lb.setFocus(Qt::OtherFocusReason);
        lb.moveCaretTo(m_index);
        notifyListAccessibility(&lb);
    }
}

QStringList MorphListBoxItemAccessible::keyBindingsForAction(const QString & /*actionName*/) const
{
    return {};
}

} // namespace morphlistbox
