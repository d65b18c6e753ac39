/*
 * Checks the list control through Qt's accessibility interfaces, the way an assistive tool reaches
 * it. Each test builds a fixture list, asks for the list's interface and takes rows from it as
 * children, then compares what they report with the control's own state. Actions are run on the
 * interface but judged on the control, by its selection and by the events the fixture records.
 */
#include "InputFixture.h"
#include "TestSupport.h"

#include <QAccessible>

#include <gtest/gtest.h>

using inputtest::ListFixture;
using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

namespace {

// A null item gives null, so one ASSERT_TRUE on the result covers both a missing row and a row
// without actions.
QAccessibleActionInterface *actions(QAccessibleInterface *item)
{
    return item ? item->actionInterface() : nullptr;
}

} // namespace

TEST(MorphListBoxAccessible, PresentsAListOfItemsWithTextAndSelection)
{
    ListFixture f(12);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    lb.setObjectName(u"List1"_qs);
    lb.setListIndex(3);
    lb.show();

    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&lb);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), u"List1"_qs);
    EXPECT_EQ(list->text(QAccessible::Value), u"item 3"_qs);
    ASSERT_EQ(list->childCount(), 12);
    EXPECT_FALSE(list->state().multiSelectable);

    // Children count from 0, so this is the row of item 3, the fourth one.
    QAccessibleInterface *third = list->child(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->role(), QAccessible::ListItem);
    EXPECT_EQ(third->text(QAccessible::Name), u"item 3"_qs);
    EXPECT_TRUE(third->state().selected);
    EXPECT_TRUE(third->state().selectable);
    EXPECT_FALSE(list->child(4)->state().selected);
    EXPECT_EQ(third->parent(), list);
    EXPECT_EQ(list->indexOfChild(third), 3);
    EXPECT_EQ(list->child(3), third) << "one interface per row";
    EXPECT_TRUE(list->child(11)->state().offscreen) << "below the page";
    EXPECT_FALSE(third->state().offscreen);
    // An index equal to the row count is already out of range and gives null, not the last row.
    EXPECT_EQ(list->child(12), nullptr);

    // The row's place on screen, and the row found from a point in it.
    const QRect r = third->rect();
    EXPECT_EQ(r.top(), lb.mapToGlobal(QPoint(0, probe.rowTop(3))).y());
    // childAt takes screen coordinates, the same kind rect returns, so the centre goes in
    // unmapped.
    EXPECT_EQ(list->childAt(r.center().x(), r.center().y()), third);
}

TEST(MorphListBoxAccessible, PressSelectsAnItemAsAClickDoes)
{
    ListFixture f(30);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&lb);
    ASSERT_TRUE(list);
    QAccessibleInterface *item = list->child(25);
    ASSERT_TRUE(actions(item));
    EXPECT_TRUE(actions(item)->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions(item)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lb.ListIndex(), 25);
    EXPECT_EQ(lb.SelCount(), 1);
    EXPECT_TRUE(item->state().selected);
    EXPECT_TRUE(probe.isItemVisible(25)) << "the page follows the picked item";
    // The whole event list is compared: a MouseDown or MouseUp beside the Click would fail too.
    EXPECT_EQ(f.events, QStringList{u"Click"_qs}) << "the host hears the pick";

    actions(list->child(2))->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lb.ListIndex(), 2);
    EXPECT_FALSE(item->state().selected);
}

TEST(MorphListBoxAccessible, CheckBoxItemsToggleAndShowTheirMark)
{
    ListFixture f(6);
    f.setDesignTime([](MorphListBox &lb) { lb.setStyle(1); });
    MorphListBox &lb = *f.lb;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&lb);
    ASSERT_TRUE(list);
    // The check box style alone makes the list multi-selectable; MultiSelect is not set here.
    EXPECT_TRUE(list->state().multiSelectable);
    QAccessibleInterface *item = list->child(4);
    EXPECT_TRUE(item->state().checkable);
    EXPECT_FALSE(item->state().checked);
    ASSERT_TRUE(actions(item)->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions(item)->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(lb.Selected(4));
    EXPECT_TRUE(item->state().checked);
    EXPECT_EQ(lb.SelCount(), 1);
    actions(item)->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(lb.Selected(4));
    EXPECT_EQ(lb.SelCount(), 0);
}

TEST(MorphListBoxAccessible, RowsFollowTheItemsAndADisabledListOffersNoActions)
{
    ListFixture f(5);
    MorphListBox &lb = *f.lb;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&lb);
    QAccessibleInterface *last = list->child(4);
    ASSERT_TRUE(last && last->isValid());
    // Interfaces belong to row positions, not to items: after the removal item 1 answers as row 0,
    // and the old row 4 has nothing behind it.
    lb.RemoveItem(0);
    EXPECT_EQ(list->childCount(), 4);
    EXPECT_FALSE(last->isValid()) << "the row past the end is gone";
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), u"item 1"_qs);

    lb.setEnabled(false);
    QAccessibleInterface *first = list->child(0);
    EXPECT_TRUE(first->state().disabled);
    EXPECT_TRUE(actions(first)->actionNames().isEmpty());
    // Called although no action name is offered, since a client may skip that query; the disabled
    // list must ignore it.
    actions(first)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lb.SelCount(), 0);
    EXPECT_TRUE(f.events.isEmpty());
}
