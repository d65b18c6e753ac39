/*
 * Drives the list control with mouse and keyboard input and checks the selection, the scrolling
 * and the host events that the fixture records as text. Most tests send their input through the
 * fixture; those about double clicks and the disabled control show the list as a window and use
 * QTest, so that Qt pairs the presses itself. Modes are set before any input, and ListProbe reads
 * state the host does not get from the events, such as the first visible row or the Shift anchor.
 */
#include "InputFixture.h"
#include "TestSupport.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using inputtest::ListFixture;
using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

namespace {

// The events that matter for a click sequence: no moves, enters or leaves.
QStringList clickEvents(const ListFixture &f)
{
    // Keeps the order of the rest, since the tests compare whole sequences; how many moves Qt
    // delivers is not part of them.
    QStringList out;
    for (const QString &e : f.events)
        if (e != u"MouseMove"_qs && e != u"MouseEnter"_qs && e != u"MouseLeave"_qs)
            out << e;
    return out;
}

// Shows the control as its own window so that mouse input goes through the window system path,
// where Qt turns a quick second press into a double click.
QWindow *asWindow(MorphListBox &lb)
{
    lb.show();
    // Null means the window was not exposed in time; callers assert on it before sending input to
    // the handle.
    if (!QTest::qWaitForWindowExposed(&lb))
        return nullptr;
    return lb.windowHandle();
}

// Walks the flags by index, so the result is ascending whatever order the items were picked in,
// and first() and last() give the lowest and highest.
QList<int> selectedItems(const MorphListBox &lb)
{
    QList<int> out;
    for (int i = 0; i < lb.ListCount(); ++i)
        if (lb.Selected(i))
            out << i;
    return out;
}

} // namespace

// ---- click and double click ------------------------------------------------------------------------

TEST(MorphListBoxInput, DoubleClickSequencesFollowDblClickBehavior)
{
    const QString down = u"MouseDown 1"_qs, up = u"MouseUp 1"_qs, click = u"Click"_qs;
    struct Case
    {
        int behavior;
        int style;
        QStringList expected;
    };
    // The first press, release and Click come out alike in all three cases. With behavior 0 and
    // the plain style, DblClick takes the place of the second MouseDown and Click, but the closing
    // MouseUp still arrives.
    const Case cases[] = {
        {1, 0, {down, up, click, down, up, click}},
        {0, 0, {down, up, click, u"DblClick"_qs, up}},
        {0, 1, {down, up, click, down, up, click}}, // check boxes never raise DblClick
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("behavior %1 style %2").arg(c.behavior).arg(c.style).toStdString());
        ListFixture f(5);
        f.setDesignTime([&](MorphListBox &lb) {
            lb.setDblClickBehavior(c.behavior);
            lb.setStyle(c.style);
        });
        f.lb->setRedrawFlag(true); // repaints in the new style
        QWindow *w = asWindow(*f.lb);
        ASSERT_TRUE(w);
        // Drops whatever showing the window may have raised.
        f.events.clear();
        QTest::mouseMove(w, f.row(2));
        QTest::mouseDClick(w, Qt::LeftButton, {}, f.row(2));
        EXPECT_EQ(clickEvents(f), c.expected);
        if (c.style == 0) {
            EXPECT_EQ(f.lb->ListIndex(), 2);
        }
    }
}

TEST(MorphListBoxInput, DoubleClickOutsideTheItemsArrivesAsTwoPresses)
{
    ListFixture f(30);
    f.setDesignTime([](MorphListBox &lb) { lb.setDblClickBehavior(0); });
    QWindow *w = asWindow(*f.lb);
    ASSERT_TRUE(w);
    QTest::mouseMove(w, f.downButton());
    f.events.clear();
    // Behavior 0 would give DblClick over an item, but the scroll button must see two presses, or
    // fast clicking would lose every second line.
    QTest::mouseDClick(w, Qt::LeftButton, {}, f.downButton());
    EXPECT_EQ(clickEvents(f),
              (QStringList{u"MouseDown 1"_qs, u"MouseUp 1"_qs, u"MouseDown 1"_qs, u"MouseUp 1"_qs}));
    EXPECT_EQ(f.probe().firstVisible(), 2) << "each press scrolled a line";
}

TEST(MorphListBoxInput, RightClickGivesNoClickAndSelectsNothing)
{
    ListFixture f(5);
    f.click(f.row(1), Qt::RightButton);
    EXPECT_EQ(clickEvents(f), (QStringList{u"MouseDown 2"_qs, u"MouseUp 2"_qs}));
    EXPECT_EQ(f.lb->ListIndex(), -1);
    EXPECT_EQ(f.lb->SelCount(), 0);

    // A left click on the empty area below the last item selects nothing and gives no Click.
    f.events.clear();
    // Five items fill rows 0 to 4, so row 8 is blank list area.
    f.click(f.row(8));
    EXPECT_EQ(clickEvents(f), (QStringList{u"MouseDown 1"_qs, u"MouseUp 1"_qs}));
    EXPECT_EQ(f.lb->SelCount(), 0);
}

TEST(MorphListBoxInput, DisabledControlStillReportsMovesAndDoubleClicks)
{
    ListFixture f(5);
    f.setDesignTime([](MorphListBox &lb) { lb.setDblClickBehavior(0); });
    QWindow *w = asWindow(*f.lb);
    ASSERT_TRUE(w);
    f.lb->setEnabled(false);
    f.events.clear();
    QTest::mouseMove(w, f.row(1));
    QTest::mouseClick(w, Qt::LeftButton, {}, f.row(1));
    QTest::keyClick(f.lb.get(), Qt::Key_Down);
    EXPECT_TRUE(f.events.contains(u"MouseMove"_qs));
    EXPECT_EQ(clickEvents(f), QStringList{}) << "no MouseDown, MouseUp, Click or key events";
    EXPECT_EQ(f.lb->SelCount(), 0);

    // The events were not cleared after the single click, so this DblClick is the only click event
    // of the whole sequence; even the first press of the pair stays silent.
    QTest::mouseDClick(w, Qt::LeftButton, {}, f.row(1));
    EXPECT_EQ(clickEvents(f), QStringList{u"DblClick"_qs});
}

// ---- selection by mouse ----------------------------------------------------------------------------

TEST(MorphListBoxInput, ExtendedModeUsesTheControlsOwnCtrlAndShift)
{
    ListFixture f(20);
    f.setDesignTime([](MorphListBox &lb) { lb.setMultiSelect(2); });
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);

    // Ctrl held on the mouse alone (its key went elsewhere) is an ordinary click.
    f.click(f.row(3));
    // Sent by hand to put Ctrl in the mouse event's modifiers with no key-down before it; item 3
    // is deselected, as after a plain click.
    f.send(QEvent::MouseButtonPress, f.row(5), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    f.send(QEvent::MouseButtonRelease, f.row(5), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(selectedItems(lb), QList<int>{5});

    // With Ctrl reported to the control: clicks toggle one item each.
    f.keyDownOnly(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(probe.ctrlDown());
    f.click(f.row(3));
    EXPECT_EQ(selectedItems(lb), (QList<int>{3, 5}));
    EXPECT_EQ(lb.SelCount(), 2);
    f.click(f.row(5)); // a selected item is deselected
    EXPECT_EQ(selectedItems(lb), QList<int>{3});
    EXPECT_EQ(lb.SelCount(), 1);
    f.keyUpOnly(Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(probe.ctrlDown());

    // Shift: from the focus item at the Shift key-down to the clicked one, added to the selection.
    f.click(f.row(6));
    f.keyDownOnly(Qt::Key_Shift, Qt::ShiftModifier);
    // The anchor is fixed when Shift goes down, so the click on row 9 selects 6 to 9, both ends
    // included: four items.
    EXPECT_EQ(probe.shiftAnchor(), 6);
    f.click(f.row(9));
    EXPECT_EQ(selectedItems(lb), (QList<int>{6, 7, 8, 9}));
    EXPECT_EQ(lb.SelCount(), 4);
    EXPECT_EQ(lb.ListIndex(), 9);
    f.keyUpOnly(Qt::Key_Shift, Qt::NoModifier);

    // Dragging selects the range from the pressed item to the one under the pointer.
    f.press(f.row(1));
    f.drag(f.row(4));
    EXPECT_EQ(selectedItems(lb), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(lb.SelCount(), 4);
    // The range stays tied to the pressed item and can shrink: going back to row 2 drops items 3
    // and 4 again.
    f.drag(f.row(2));
    EXPECT_EQ(selectedItems(lb), (QList<int>{1, 2}));
    f.release(f.row(2));
}

TEST(MorphListBoxInput, SimpleModeClicksToggle)
{
    ListFixture f(8);
    f.setDesignTime([](MorphListBox &lb) { lb.setMultiSelect(1); });
    MorphListBox &lb = *f.lb;
    f.click(f.row(1));
    f.click(f.row(4));
    EXPECT_EQ(selectedItems(lb), (QList<int>{1, 4}));
    f.click(f.row(1));
    EXPECT_EQ(selectedItems(lb), QList<int>{4});
    EXPECT_EQ(lb.SelCount(), 1);
    // The click that deselected item 1 still made it the current one: ListIndex follows the click,
    // not the selection.
    EXPECT_EQ(lb.ListIndex(), 1);
}

TEST(MorphListBoxInput, CheckBoxClicksOnTextAndOnTheBox)
{
    ListFixture f(8);
    f.setDesignTime([](MorphListBox &lb) { lb.setStyle(1); });
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    lb.setRedrawFlag(true); // repaints in the new style
    // Ten pixels past the border lies on the check box rather than on the text, and the two react
    // differently below.
    const int boxX = lb.BorderWidth() + 10;

    f.click(f.row(2)); // another item's text: the highlight moves, nothing is checked
    EXPECT_EQ(probe.activeIndex(), 2);
    EXPECT_EQ(lb.ListIndex(), 2);
    EXPECT_FALSE(lb.Selected(2));
    EXPECT_EQ(lb.SelCount(), 0);
    f.click(f.row(2)); // the same text again: checked
    EXPECT_TRUE(lb.Selected(2));
    EXPECT_EQ(lb.SelCount(), 1);

    const QPoint box(boxX, f.row(5).y());
    f.click(box); // a box: checked at once
    EXPECT_TRUE(lb.Selected(5));
    EXPECT_EQ(probe.activeIndex(), 5);
    EXPECT_EQ(lb.SelCount(), 2);
    f.click(box);
    EXPECT_FALSE(lb.Selected(5));
    EXPECT_EQ(lb.SelCount(), 1);
}

TEST(MorphListBoxInput, ArmedDragLeavesTheSelectionToTheHost)
{
    // Dragging follows DragEnabled as loaded with the stored properties.
    ListFixture f(0);
    MorphListBox &lb = *f.lb;
    morphlistbox::PropertyBag stored;
    stored.writeBool(u"DragEnabled"_qs, true, false);
    stored.writeBool(u"Sorted"_qs, false, true);
    lb.readProperties(stored);
    inputtest::relayout(lb);
    for (int i = 0; i < 10; ++i)
        lb.AddItem(QStringLiteral("item %1").arg(i));
    const ListProbe probe(lb);
    f.press(f.row(1));
    EXPECT_TRUE(probe.dragArmed());
    f.drag(f.row(5));
    // The press picked item 1; with the drag armed, moving to row 5 must not take the selection
    // along, though MouseMove is still reported.
    EXPECT_EQ(lb.ListIndex(), 1);
    EXPECT_TRUE(f.events.contains(u"MouseMove"_qs));
    f.release(f.row(5));
    EXPECT_FALSE(probe.dragArmed());
    EXPECT_TRUE(lb.DragEnabled()) << "the property keeps its value";
}

// ---- keyboard --------------------------------------------------------------------------------------

TEST(MorphListBoxInput, FirstDownInSingleModeSelectsWithoutMoving)
{
    ListFixture f(5);
    MorphListBox &lb = *f.lb;
    // With nothing selected yet, Down selects item 0 where it stands; only the next Down steps to
    // 1.
    f.key(Qt::Key_Down);
    EXPECT_EQ(lb.ListIndex(), 0);
    EXPECT_EQ(lb.SelCount(), 1);
    f.key(Qt::Key_Down);
    EXPECT_EQ(lb.ListIndex(), 1);
    f.key(Qt::Key_Up);
    f.key(Qt::Key_Up);
    EXPECT_EQ(lb.ListIndex(), 0) << "stays at the first item";
    EXPECT_EQ(selectedItems(lb), QList<int>{0});
}

TEST(MorphListBoxInput, KeysAreIgnoredWhileAButtonIsHeld)
{
    ListFixture f(40);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    f.press(f.row(2));
    f.key(Qt::Key_Down);
    f.key(Qt::Key_End);
    EXPECT_EQ(lb.ListIndex(), 2);
    EXPECT_TRUE(f.events.contains(u"KeyDown 40 0"_qs)) << "the host still hears the key";
    f.release(f.row(2));

    // The press itself scrolls one line, so a first visible item of 1 shows that Home did nothing.
    f.press(f.downButton());
    f.key(Qt::Key_Home);
    EXPECT_EQ(probe.firstVisible(), 1);
    EXPECT_EQ(lb.ListIndex(), 2);
    f.release(f.downButton());

    f.key(Qt::Key_Down);
    EXPECT_EQ(lb.ListIndex(), 3);
}

TEST(MorphListBoxInput, NavigationKeysInEveryMode)
{
    // mode: -1 check boxes, 0 single, 1 simple, 2 extended. Each step: a key (with Shift or not), then
    // the expected ListIndex, SelCount, first visible item and selected items (first and last).
    struct Step
    {
        int key;
        bool shift;
        int listIndex, selCount, firstVisible;
        int firstSelected = -2, lastSelected = -2; // -2: not checked
    };
    struct Case
    {
        int mode;
        std::vector<Step> steps;
    };
    // The page holds ten of the 50 items, so End gives first visible 40. PageDown goes to the last
    // visible row and then on by a page less one: 9, then 18 with item 9 on top. In extended mode
    // the first Down selects item 0, while in simple and check box modes it moves to 1 and selects
    // nothing until Space. Shift+End from item 3 selects 3 to 49, which is 47 items.
    const Case cases[] = {
        {0,
         {{Qt::Key_End, false, 49, 1, 40, 49, 49},
          {Qt::Key_Home, false, 0, 1, 0, 0, 0},
          {Qt::Key_PageDown, false, 9, 1, 0},
          {Qt::Key_PageDown, false, 18, 1, 9},
          {Qt::Key_PageUp, false, 9, 1, 9, 9, 9},
          {Qt::Key_Space, false, 9, 1, 9}}},
        {1,
         {{Qt::Key_Down, false, 1, 0, 0},
          {Qt::Key_Down, false, 2, 0, 0},
          {Qt::Key_Space, false, 2, 1, 0, 2, 2},
          {Qt::Key_Down, false, 3, 1, 0},
          {Qt::Key_Space, false, 3, 2, 0, 2, 3},
          {Qt::Key_Space, false, 3, 1, 0, 2, 2},
          {Qt::Key_End, false, 49, 1, 40}}},
        {2,
         {{Qt::Key_Down, false, 0, 1, 0, 0, 0},
          {Qt::Key_Down, true, 1, 2, 0, 0, 1},
          {Qt::Key_Down, true, 2, 3, 0, 0, 2},
          {Qt::Key_Down, false, 3, 1, 0, 3, 3},
          {Qt::Key_End, true, 49, 47, 40, 3, 49},
          {Qt::Key_Home, false, 0, 1, 0, 0, 0},
          {Qt::Key_PageDown, true, 9, 10, 0, 0, 9},
          {Qt::Key_Space, false, 9, 1, 0, 9, 9}}},
        {-1,
         {{Qt::Key_Down, false, 1, 0, 0},
          {Qt::Key_Space, false, 1, 1, 0, 1, 1},
          {Qt::Key_End, false, 49, 1, 40},
          {Qt::Key_Space, false, 49, 2, 40, 1, 49},
          {Qt::Key_PageUp, false, 40, 2, 40},
          {Qt::Key_Home, false, 0, 2, 0}}},
    };
    for (const Case &c : cases) {
        ListFixture f(50);
        f.setDesignTime([&](MorphListBox &lb) {
            if (c.mode == -1)
                lb.setStyle(1);
            else
                lb.setMultiSelect(c.mode);
        });
        MorphListBox &lb = *f.lb;
        const ListProbe probe(lb);
        // Refilled after the mode is set, so each case starts with rows added under its own mode.
        lb.Clear();
        for (int i = 0; i < 50; ++i)
            lb.AddItem(QStringLiteral("item %1").arg(i));
        int n = 0;
        for (const Step &s : c.steps) {
            SCOPED_TRACE(QStringLiteral("mode %1 step %2").arg(c.mode).arg(n++).toStdString());
            // Shift is sent as a key of its own because the control tracks it by key events. It is
            // released after each step, so the next Shift step starts from the new focus item, yet
            // items selected before stay: two Shift+Downs after item 0 give counts 2 and 3.
            if (s.shift)
                f.keyDownOnly(Qt::Key_Shift, Qt::ShiftModifier);
            f.key(s.key, s.shift ? Qt::ShiftModifier : Qt::NoModifier);
            if (s.shift)
                f.keyUpOnly(Qt::Key_Shift, Qt::NoModifier);
            EXPECT_EQ(lb.ListIndex(), s.listIndex);
            EXPECT_EQ(lb.SelCount(), s.selCount);
            EXPECT_EQ(lb.SelCount(), probe.countSelected()) << "the count matches the flags";
            EXPECT_EQ(probe.firstVisible(), s.firstVisible);
            // Together with SelCount the two ends settle a range: 3 to 49 with 47 selected leaves
            // no gap.
            if (s.firstSelected != -2) {
                const QList<int> sel = selectedItems(lb);
                ASSERT_FALSE(sel.isEmpty());
                EXPECT_EQ(sel.first(), s.firstSelected);
                EXPECT_EQ(sel.last(), s.lastSelected);
            }
        }
    }
}

TEST(MorphListBoxInput, KeysOnAnEmptyListMoveNothing)
{
    for (int mode : {0, 1, 2}) {
        ListFixture f(0);
        f.setDesignTime([&](MorphListBox &lb) { lb.setMultiSelect(mode); });
        MorphListBox &lb = *f.lb;
        const ListProbe probe(lb);
        // Read before the keys instead of assumed, so the test holds whatever value an empty list
        // gives in each mode.
        const int listIndex = lb.ListIndex();
        for (int k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_Space})
            f.key(k);
        EXPECT_EQ(lb.ListIndex(), listIndex) << mode;
        EXPECT_EQ(lb.SelCount(), 0) << mode;
        // An empty list has no first visible item, which reads as -1.
        EXPECT_EQ(probe.firstVisible(), -1) << mode;
    }
}

TEST(MorphListBoxInput, KeyEventsCarryTheirCodes)
{
    ListFixture f(5);
    f.key(Qt::Key_A, Qt::NoModifier, u"a"_qs);
    f.key(Qt::Key_Down, Qt::ShiftModifier);
    f.key(Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
    // KeyDown and KeyUp carry the key code and then the Shift state, 1 while Shift is held.
    // KeyPress carries the character, so "a" gives 97 against key code 65, and Down, sent without
    // text, gives no KeyPress at all.
    EXPECT_EQ(f.events,
              (QStringList{u"KeyDown 65 0"_qs, u"KeyPress 97"_qs, u"KeyUp 65 0"_qs, u"KeyDown 40 1"_qs,
                           u"KeyUp 40 1"_qs, u"KeyDown 13 0"_qs, u"KeyPress 13"_qs, u"KeyUp 13 0"_qs}));
}

// ---- enter and leave -------------------------------------------------------------------------------

TEST(MorphListBoxInput, EnterOnTheFirstMoveAndLeaveOnce)
{
    ListFixture f(5);
    f.move(f.row(1));
    f.move(f.row(2));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.lb.get(), &leave);
    // The second Leave gives no event, as the pointer already counts as outside.
    QApplication::sendEvent(f.lb.get(), &leave);
    EXPECT_EQ(f.events, (QStringList{u"MouseEnter"_qs, u"MouseMove"_qs, u"MouseMove"_qs, u"MouseLeave"_qs}));
    // After a leave the next move counts as an entry again.
    f.move(f.row(1));
    EXPECT_EQ(f.events.count(u"MouseEnter"_qs), 2);
}
