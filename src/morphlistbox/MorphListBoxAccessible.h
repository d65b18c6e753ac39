#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace morphlistbox {

class MorphListBox;

// How screen readers and UI automation (AT-SPI on Linux) see the list control: a list whose items are
// children with their text and their selected (or checked) state. An item is picked through its actions:
// press selects it as a click does (and the host hears Click), toggle flips its mark in the multiple and
// check-box modes, set focus moves the caret to it.
class MorphListBoxAccessible final : public QAccessibleWidget
{
public:
    explicit MorphListBoxAccessible(MorphListBox *list);
    ~MorphListBoxAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    MorphListBox *list() const;

private:
    // One registered interface per row index, kept for the life of the list's interface.
    mutable QHash<int, QAccessible::Id> m_children;
};

// One row of the list. It stands for the item at its index: when items come and go, the row shows
// whichever item is there now, and a row past the end is no longer valid.
class MorphListBoxItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MorphListBoxItemAccessible(MorphListBox *list, int index);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    int index() const { return m_index; }

private:
    QPointer<MorphListBox> m_list;
    int m_index;
};

// Registers the factory that gives every MorphListBox its interface (once per process).
void installListAccessibility();
// Input moved the caret or changed the selection: tell assistive tools.
void notifyListAccessibility(MorphListBox *list);

} // namespace morphlistbox
