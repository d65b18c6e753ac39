/*
 * Turns Qt's mouse, key and wheel events into selection, caret and scroll changes, and reports
 * them to the host as signals. The mouse and key handlers translate an event into the host's codes
 * and pass it to a Handle method, which picks a rule by hit zone or by selectionMode(). The rules
 * share m_ActiveIndex, m_FocusIndex, m_ListIndex, m_SelCount and the visible range, and many steps
 * depend on whether an index has moved yet. UpdateHitZone must run before HandleMouseDown, which
 * reads the stored zone.
 */
#include "morphlistbox/MorphListBox.h"
#include "morphlistbox/MorphListBoxAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

// Mouse, keyboard, wheel, focus, enter and leave, and the events raised to the host. Mouse selection
// reads the Shift and Ctrl state the control's own key events reported (m_ShiftDown, m_CtrlDown), not
// the modifiers of the mouse event.

namespace morphlistbox {

namespace {

enum VirtualKey : qint16 {
    VkSpace = 32,
    VkPageUp = 33,
    VkPageDown = 34,
    VkEnd = 35,
    VkHome = 36,
    VkLeft = 37,
    VkUp = 38,
    VkRight = 39,
    VkDown = 40,
};

// The codes are single bits, the same ones buttonsCode combines. A 0 makes the press and release
// handlers pass the event on to QWidget.
qint16 buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

qint16 buttonsCode(Qt::MouseButtons b)
{
    // Held buttons add up: left and middle together give 5.
    return qint16((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
                  (b & Qt::MiddleButton ? 4 : 0));
}

qint16 shiftCode(Qt::KeyboardModifiers m)
{
    // HandleKeyDown and HandleKeyUp read bit 1 as Shift and bit 2 as Ctrl, so these values must
    // stay in step with them.
    return qint16((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
                  (m & Qt::AltModifier ? 4 : 0));
}

// The key's code as the host knows it (the platform's virtual-key numbers); 0 for keys it has none for.
qint16 keyCodeOf(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return qint16(key); // same numbers
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return qint16(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the host gets the Tab code with the Shift bit.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return VkSpace;
    case Qt::Key_PageUp:
        return VkPageUp;
    case Qt::Key_PageDown:
        return VkPageDown;
    case Qt::Key_End:
        return VkEnd;
    case Qt::Key_Home:
        return VkHome;
    case Qt::Key_Left:
        return VkLeft;
    case Qt::Key_Up:
        return VkUp;
    case Qt::Key_Right:
        return VkRight;
    case Qt::Key_Down:
        return VkDown;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

bool isNavigationKey(qint16 key)
{
    // Relies on the codes from VkPageUp to VkDown being consecutive, 33 to 40.
    return key == VkSpace || (key >= VkPageUp && key <= VkDown);
}

// +1 for Down and Right, -1 for Up and Left, 0 for any other key.
int arrowDirection(qint16 key)
{
    switch (key) {
    case VkDown:
    case VkRight:
        return 1;
    case VkUp:
    case VkLeft:
        return -1;
    default:
        return 0;
    }
}

// The caret at `index` can move one item in direction `dir` within `count` items.
bool canStep(qint32 index, int dir, qint32 count)
{
    // An index of -1, no item yet, can step down to 0 but not up. With a count of 0 it can do
    // neither.
    return dir > 0 ? index < count - 1 : index > 0;
}

// The Shift argument of a key event. A modifier key's own press already counts as held and its own
// release as let go, whatever the platform puts into the event's modifiers.
qint16 keyShiftCode(const QKeyEvent *e, bool press)
{
    // With Ctrl held, pressing Shift gives 3 and releasing it gives 2, even if the event's
    // modifiers still show the state before the key.
    qint16 s = shiftCode(e->modifiers());
    auto adjust = [&](int key, qint16 bit) {
        if (e->key() == key)
            s = press ? qint16(s | bit) : qint16(s & ~bit);
    };
    adjust(Qt::Key_Shift, 1);
    adjust(Qt::Key_Control, 2);
    adjust(Qt::Key_Alt, 4);
    return s;
}

} // namespace

void MorphListBox::initInput()
{
    // Mouse moves without a button: hit zones, MouseEnter and the host's MouseMove need them.
    setMouseTracking(true);
    m_Clock = makeSystemScrollClock();
    installListAccessibility();
}

void MorphListBox::inputFocusLost()
{
    if (!Enabled())
        return;
    // Kept because the reset below erases which part was pressed, and the redraw at the end
    // depends on it.
    const qint32 was = m_PressState;
    // A pending repeat or drag ends with the press.
    m_PressState = PressNone;
    // The key releases may go to another window once the focus is gone. Flags left set would turn
    // the next plain click into a Shift or Ctrl click.
    m_ShiftDown = false;
    m_CtrlDown = false;
    m_ThumbDragging = false;
    endRepeat();
    // This is a range test over the press constants, so reordering them changes which presses
    // cause a redraw.
    if (m_ScrollbarVisible && was >= PressTrackAbove && was <= PressUpButton) {
        DrawScrollbar(-1); // no pressed look is left behind
        Present();
    }
}

// ---- hit zones --------------------------------------------------------------------------------------

void MorphListBox::UpdateHitZone(float X, float Y)
{
    // Cleared first because only the list area in check-box style can set it again; a stale true
    // would make a click elsewhere count as one on the box.
    m_OverCheckBox = false;
    if (IsInListArea(X, Y)) {
        m_HitZone = ZoneList;
        if (Style() == 1) {
            // With BW 1, left to right, X from 4 to 19 counts as the box, one pixel more on each
            // side than the columns 5 to 18 that drawCheckBox fills.
            const int BW = BorderWidth(), SW = m_ScaleWidth;
            m_OverCheckBox =
                RightToLeft() ? (X >= SW - BW - 17 && X <= SW - BW - 4) : (X >= BW + 3 && X <= BW + 18);
        }
    } else if (InThumb(X, Y)) {
        // The thumb is tested before the track, so a point that lies in both belongs to the thumb.
        m_HitZone = ZoneThumb;
    } else if (InTrack(X, Y)) {
        m_HitZone = ZoneTrack;
    } else if (InUpButton(X, Y)) {
        m_HitZone = ZoneUpButton;
    } else if (InDownButton(X, Y)) {
        m_HitZone = ZoneDownButton;
    } else {
        m_HitZone = ZoneNone;
    }
}

// ---- mouse ------------------------------------------------------------------------------------------

void MorphListBox::HandleMouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    // The pointer's first movement over an enabled control: ask to hear when it leaves.
    if (Enabled() && !m_MouseInside && userMode()) {
        // Set once per visit and cleared by leaveEvent, so MouseEnter is not raised again for each
        // move.
        m_MouseInside = true;
        emit MouseEnter();
    }
    // Stored before any drag step, because DragOverItem finds its row from m_MouseY and not from
    // an argument.
    m_MouseX = X;
    m_MouseY = Y;
    UpdateHitZone(X, Y);
    // If either call returns true, this move starts no drag step of its own; the host still gets
    // its MouseMove.
    if (!DragSelectAutoScroll() && !ThumbBeyondEnds()) {
        // The m_ThumbDragging test keeps a move that arrives during a thumb drag from starting
        // ThumbDragLoop a second time.
        if (m_PressState != PressNone && m_ThumbPressed && !m_ThumbDragging)
            ThumbDragLoop();
        else if (m_PressState == PressList && m_HitZone == ZoneList && !m_DragArmed)
            DragOverItem();
    }
    emit MouseMove(Button, Shift, X, Y);
}

// Acts on the zone that UpdateHitZone stored earlier. For buttons other than the right one
// MouseDown is raised last, so a host that reads the selection in its handler sees the new one.
void MorphListBox::HandleMouseDown(qint16 Button, qint16 Shift, float X, float Y)
{
    if (!Enabled())
        return;
    m_DragArmed = false;
    // The right button selects nothing and sets no press state. Its flag stays set until another
    // button is pressed, and it keeps mouseReleaseEvent from raising Click.
    if (Button == 2) {
        m_RightButtonDown = true;
        emit MouseDown(Button, Shift, X, Y);
        return;
    }
    m_RightButtonDown = false;
    m_MouseY = Y;
    switch (m_HitZone) {
    case ZoneList:
        // A press below the last item selects nothing.
        if (MouseOverIndex(m_MouseY) != -1) {
            // An armed press still selects its row, but HandleMouseMove then leaves out
            // DragOverItem, so moving the pointer does not change the selection.
            m_DragArmed = m_DragEnabledAtLoad;
            m_PressState = PressList;
            switch (selectionMode()) {
            case SelectionMode::CheckBox:
                ClickCheckBox();
                break;
            case SelectionMode::Single:
                ClickSingle();
                break;
            case SelectionMode::Simple:
                ClickSimple();
                break;
            case SelectionMode::Extended:
                ClickExtended();
                break;
            case SelectionMode::None:
                break;
            }
            notifyAccessibility();
        }
        break;
    case ZoneUpButton:
        m_PressState = PressUpButton;
        LineUp();
        break;
    case ZoneDownButton:
        m_PressState = PressDownButton;
        LineDown();
        break;
    case ZoneTrack:
        // Whatever is not above the thumb's top counts as below it, so each track press pages one
        // way or the other.
        if (Y < m_ThumbRect.top()) {
            m_PressState = PressTrackAbove;
            PageUp();
        } else {
            m_PressState = PressTrackBelow;
            PageDown();
        }
        break;
    case ZoneThumb:
        m_PressState = PressThumb;
        m_ThumbPressed = true;
        // The starting point of the drag has to be in place before ThumbDragLoop runs.
        m_ThumbDragLastY = Y;
        ThumbDragLoop();
        break;
    default:
        break;
    }
    emit MouseDown(Button, Shift, X, Y);
}

void MorphListBox::HandleMouseUp(qint16 Button, qint16 Shift, float X, float Y)
{
    if (!Enabled())
        return;
    // The middle button presses like the left one, so its release ends what it started.
    if (Button == 1 || Button == 4)
        ReleaseScrollbar();
    else
        m_DragArmed = false;
    emit MouseUp(Button, Shift, X, Y);
}

// Returns true when the caller should treat the double click as a second press. In the list area
// DblClick is raised instead, unless DblClickBehavior is 1 or the style is check boxes, where two
// quick clicks flip the mark twice. The first test does not ask for Enabled, so a disabled control
// raises DblClick too.
bool MorphListBox::HandleDblClick()
{
    if (IsInListArea(m_MouseX, m_MouseY) && DblClickBehavior() != 1 && Style() != 1) {
        emit DblClick();
        return false;
    }
    return Enabled() && !m_RightButtonDown;
}

// ---- click rules ------------------------------------------------------------------------------------

void MorphListBox::ClearCaretMarks(bool KeepSelection)
{
    // Changes only what is drawn, not the selection data. With KeepSelection false the row is
    // painted as unselected even if it is still marked selected, so the caller has to settle the
    // data.
    if (m_ActiveIndex != -1 && IsItemVisible(m_ActiveIndex) && m_ActiveIndex < ListCount())
        DrawItem(m_ActiveIndex, KeepSelection && itemSelected(m_ActiveIndex), false);
    // The focus can sit on another row than m_ActiveIndex, for example after arrow keys in simple
    // multiple selection, and that row needs its caret removed as well.
    if (m_FocusIndex != m_ActiveIndex)
        drawCaretRow(false);
}

void MorphListBox::ClickSingle()
{
    // Must come before m_ActiveIndex changes, since the old index tells which row to repaint.
    ClearCaretMarks(false);
    m_ActiveIndex = MouseOverIndex(m_MouseY);
    ActivateItem();
}

// Flips one item and moves m_SelCount by one with it, which spares a recount. The index must be
// that of an existing item.
bool MorphListBox::toggleSelected(qint32 index)
{
    const bool now = !itemSelected(index);
    setItemSelected(index, now);
    m_SelCount += now ? 1 : -1;
    return now;
}

void MorphListBox::ClickSimple()
{
    const qint32 a = MouseOverIndex(m_MouseY);
    // The other selected rows keep their look here, because a click in this mode changes the
    // clicked row only.
    ClearCaretMarks(true);
    m_ActiveIndex = m_FocusIndex = m_ListIndex = a;
    const bool now = toggleSelected(a);
    DrawItem(a, now, true);
    Present();
}

// A plain click leaves the clicked row alone selected. Ctrl flips that row and keeps the rest.
// Shift adds the range from the anchor, so anchor 2 and a click on 5 select 2 to 5 on top of what
// was selected before.
void MorphListBox::ClickExtended()
{
    const qint32 a = MouseOverIndex(m_MouseY);
    m_ActiveIndex = m_FocusIndex = m_ListIndex = a;
    if (!m_ShiftDown && !m_CtrlDown)
        SetSelectedRange(0, ListCount() - 1, false);
    m_DragSelStart = m_DragSelEnd = a;
    if (m_CtrlDown)
        setItemSelected(a, !itemSelected(a));
    else
        setItemSelected(a, true);
    if (m_ShiftDown) {
        // The range may cover rows that were already selected, so the count cannot be derived from
        // its length and is taken afresh.
        SetSelectedRange(m_ShiftAnchor, a, true);
        RecountSelected();
    } else if (m_CtrlDown) {
        m_SelCount += itemSelected(a) ? 1 : -1;
    } else {
        m_SelCount = 1;
    }
    DrawList(-1);
    // Lets DragOverItem ignore moves that stay on the pressed row.
    m_LastDragIndex = a;
}

void MorphListBox::ClickCheckBox()
{
    const qint32 a = MouseOverIndex(m_MouseY);
    // With no active row yet, the clicked one becomes active at once, so even a first click on the
    // text reaches the branch that flips the mark.
    if (m_ActiveIndex == -1)
        m_ActiveIndex = m_FocusIndex = m_ListIndex = a;
    if (!m_OverCheckBox) {
        if (a == m_ActiveIndex) {
            toggleSelected(a);
            DrawItem(a, true, true);
        } else {
            // The first click on another item's text moves the highlight only.
            DrawItem(m_ActiveIndex, false, false);
            m_ActiveIndex = m_FocusIndex = m_ListIndex = m_LastDragIndex = a;
            DrawItem(a, true, true);
        }
    } else {
        // A click on the box itself moves the highlight and flips the mark in one go, whichever
        // row was active.
        DrawItem(m_ActiveIndex, false, false);
        m_ActiveIndex = m_FocusIndex = m_ListIndex = m_LastDragIndex = a;
        toggleSelected(a);
        DrawItem(a, true, true);
    }
    Present();
}

void MorphListBox::DragOverItem()
{
    const qint32 i = MouseOverIndex(m_MouseY);
    // The rules below run once per row entered, not once per pixel moved.
    if (i == m_LastDragIndex)
        return;
    m_LastDragIndex = i;
    const qint32 count = ListCount();
    qint32 t = i;
    // Past the last item the drag holds on to that item. For an empty list t becomes -1 and the
    // range check below ends the call.
    if (i == -1 || (m_MouseY > m_ScaleHeight && count < m_VisibleRows))
        t = count - 1;
    if (t < 0 || t >= count)
        return;
    if (Style() == 1) {
        // Dragging over check boxes moves the highlight and leaves the marks alone.
        DrawItem(m_ActiveIndex, false, false);
        m_ActiveIndex = m_FocusIndex = m_ListIndex = t;
        DrawItem(t, true, true);
        Present();
    } else if (MultiSelect() == 0) {
        DrawItem(m_ActiveIndex, false, false);
        m_ActiveIndex = t;
        ActivateItem();
    } else if (MultiSelect() == 1) {
        drawCaretRow(false);
        // Only the caret follows the pointer in this mode; each row keeps the selection it had.
        m_FocusIndex = m_ListIndex = t;
        DrawItem(t, itemSelected(t), true);
        Present();
    } else if (MultiSelect() == 2) {
        drawCaretRow(false);
        Present();
        const bool modifiers = m_ShiftDown || m_CtrlDown;
        // Without modifiers the selection is rebuilt for each row entered, so rows drop out again
        // when the drag turns back. With Shift or Ctrl the earlier selection stays.
        if (!modifiers)
            SetSelectedRange(0, count - 1, false);
        m_ActiveIndex = m_FocusIndex = m_ListIndex = m_DragSelEnd = t;
        SetSelectedRange(m_DragSelStart, m_DragSelEnd, true);
        // Rows selected earlier may overlap the dragged range, hence the recount. Otherwise the
        // range is all there is: a drag from 7 to 3 gives |3 - 7| + 1 = 5.
        if (modifiers)
            RecountSelected();
        else
            m_SelCount = std::abs(m_DragSelEnd - m_DragSelStart) + 1;
        DrawList(-1);
    }
    notifyAccessibility();
}

// ---- keyboard ---------------------------------------------------------------------------------------

void MorphListBox::RecountSelected()
{
    m_SelCount = countSelected();
}

// Scrolls no further than needed. With 5 rows showing 0 to 4, a caret on 7 gives 3 to 7; with 4 to
// 8 showing, a caret on 2 gives 2 to 6. It draws only when it scrolls, so callers paint the caret
// row themselves.
void MorphListBox::ScrollCaretIntoView()
{
    const qint32 count = ListCount(), rows = m_VisibleRows;
    if (count == 0)
        return;
    if (m_FocusIndex < m_FirstVisible) {
        m_FirstVisible = m_FocusIndex;
        m_LastVisible = std::min(m_FocusIndex + rows - 1, count - 1);
        DrawList(-1);
    } else if (m_FocusIndex > m_LastVisible) {
        m_LastVisible = m_FocusIndex;
        m_FirstVisible = std::max(m_FocusIndex - rows + 1, 0);
        DrawList(-1);
    }
}

// True when a step in direction dir would leave the page. The list then scrolls and is drawn
// whole, so callers skip erasing the old row.
bool MorphListBox::atPageEdge(qint32 index, int dir) const
{
    return index == (dir > 0 ? m_LastVisible : m_FirstVisible);
}

void MorphListBox::ScrollToTop()
{
    m_FirstVisible = 0;
    // For an empty list this gives -1, a range that ends before it starts.
    m_LastVisible = std::min(m_VisibleRows, ListCount()) - 1;
}

void MorphListBox::ScrollToEnd()
{
    const qint32 count = ListCount();
    m_LastVisible = count - 1;
    // The lower bound of 0 matters when the list has fewer items than rows.
    m_FirstVisible = std::max(count - m_VisibleRows, 0);
}

// Makes the caret row the last one of the new page, so that row stays in view. With 5 rows and the
// caret on 9 the page becomes 5 to 9; with the caret on 2 it would start at -2, so the list goes
// to its top instead.
void MorphListBox::PageUpRange()
{
    if (m_FocusIndex - m_VisibleRows + 1 < 0) {
        ScrollToTop();
    } else {
        m_LastVisible = m_FocusIndex;
        m_FirstVisible = m_FocusIndex - m_VisibleRows + 1;
    }
}

// The mirror of PageUpRange: with 5 rows and 20 items a caret on 5 gives 5 to 9. With 8 items that
// would run past item 7, so the end of the list is shown, 3 to 7.
void MorphListBox::PageDownRange()
{
    const qint32 count = ListCount();
    if (m_FocusIndex + m_VisibleRows - 1 > count - 1) {
        ScrollToEnd();
    } else {
        m_FirstVisible = m_FocusIndex;
        m_LastVisible = m_FocusIndex + m_VisibleRows - 1;
    }
}

// Style 1 takes precedence over MultiSelect. A MultiSelect outside 0 to 2 gives None, for which
// clicks and navigation keys change nothing.
MorphListBox::SelectionMode MorphListBox::selectionMode() const
{
    if (Style() == 1)
        return SelectionMode::CheckBox;
    switch (MultiSelect()) {
    case 0:
        return SelectionMode::Single;
    case 1:
        return SelectionMode::Simple;
    case 2:
        return SelectionMode::Extended;
    default:
        return SelectionMode::None;
    }
}

// Sets the visible range without drawing. The page keys work from m_FocusIndex, so the caller must
// move the caret afterwards, not before.
void MorphListBox::scrollForKey(qint16 Key)
{
    switch (Key) {
    case VkHome:
        ScrollToTop();
        break;
    case VkEnd:
        ScrollToEnd();
        break;
    case VkPageUp:
        PageUpRange();
        break;
    case VkPageDown:
        PageDownRange();
        break;
    default:
        break;
    }
}

// Meaningful only after scrollForKey has set the new page; the caret then goes to its far edge.
qint32 MorphListBox::pageEdgeFor(qint16 Key) const
{
    return Key == VkPageUp ? m_FirstVisible : m_LastVisible;
}

void MorphListBox::HandleKeyDown(qint16 KeyCode, qint16 Shift)
{
    if (!Enabled())
        return;
    m_ShiftDown = (Shift & 1) != 0;
    // Taken before the key moves the caret, and on each key-down with Shift held, not just that of
    // the Shift key itself.
    if (m_ShiftDown)
        m_ShiftAnchor = m_FocusIndex;
    m_CtrlDown = (Shift & 2) != 0;

    // A mouse press in progress owns the list; an empty list has nowhere to move.
    if (isNavigationKey(KeyCode) && m_PressState == PressNone && ListCount() > 0) {
        switch (selectionMode()) {
        case SelectionMode::CheckBox:
            keyDownCheckBox(KeyCode);
            break;
        case SelectionMode::Single:
            keyDownSingle(KeyCode);
            break;
        case SelectionMode::Simple:
            keyDownSimple(KeyCode);
            break;
        case SelectionMode::Extended:
            keyDownExtended(KeyCode);
            break;
        case SelectionMode::None:
            break;
        }
        notifyAccessibility();
    }
    // Raised for each key, including those that moved nothing, and after the list has changed.
    emit KeyDown(KeyCode, Shift);
}

// Check boxes: the caret is the highlighted item (m_ActiveIndex, with ListIndex and the focus on it);
// Space flips its mark.
void MorphListBox::keyDownCheckBox(qint16 Key)
{
    const qint32 count = ListCount();
    // A direction of 0, not an arrow key, is false here and falls through to the switch.
    if (const int dir = arrowDirection(Key)) {
        if (canStep(m_ActiveIndex, dir, count)) {
            if (!atPageEdge(m_ActiveIndex, dir))
                DrawItem(m_ActiveIndex, false, false);
            m_ActiveIndex += dir;
            // ScrollCaretIntoView reads m_FocusIndex, so it must be updated before that call.
            m_FocusIndex = m_ListIndex = m_ActiveIndex;
            ScrollCaretIntoView();
            DrawItem(m_ActiveIndex, true, true);
            Present();
        }
        return;
    }
    switch (Key) {
    case VkSpace:
        // The highlight can still be on no item at all (-1), and toggleSelected does not check its
        // index.
        if (m_ActiveIndex >= 0 && m_ActiveIndex < count) {
            toggleSelected(m_ActiveIndex);
            DrawItem(m_ActiveIndex, true, true);
            Present();
        }
        break;
    case VkHome:
    case VkEnd: {
        const qint32 target = Key == VkHome ? 0 : count - 1;
        if (m_ActiveIndex != target) {
            m_ActiveIndex = m_FocusIndex = m_ListIndex = target;
            scrollForKey(Key);
            DrawList(-1);
        }
        break;
    }
    case VkPageUp:
    case VkPageDown:
        // The order matters: the new page is worked out from the old caret, and only then does the
        // caret go to the page's edge.
        scrollForKey(Key);
        m_ActiveIndex = m_FocusIndex = m_ListIndex = pageEdgeFor(Key);
        DrawList(-1);
        break;
    default:
        break;
    }
}

// Single selection: the caret item is the selected one.
void MorphListBox::keyDownSingle(qint16 Key)
{
    const qint32 count = ListCount();
    if (const int dir = arrowDirection(Key)) {
        if (m_SelCount == 0) {
            // The first key selects the focus item without moving.
            m_ActiveIndex = m_FocusIndex;
            ActivateItem();
        } else if (canStep(m_ActiveIndex, dir, count)) {
            // The old row is erased while m_ActiveIndex still points to it; at the page's edge the
            // scroll redraws it anyway.
            if (!atPageEdge(m_FocusIndex, dir))
                ClearCaretMarks(false);
            m_ActiveIndex += dir;
            ActivateItem();
        }
        ScrollCaretIntoView();
        return;
    }
    switch (Key) {
    case VkSpace:
        m_ActiveIndex = m_FocusIndex;
        ActivateItem();
        break;
    case VkHome:
    case VkEnd: {
        const qint32 target = Key == VkHome ? 0 : count - 1;
        if (m_ActiveIndex != target) {
            // Comes before both the scroll and the new index, because it checks and repaints the
            // old row on the old page.
            ClearCaretMarks(false);
            scrollForKey(Key);
            m_ActiveIndex = target;
            ActivateItem();
            DrawList(-1);
        }
        break;
    }
    case VkPageUp:
    case VkPageDown:
        scrollForKey(Key);
        m_ActiveIndex = pageEdgeFor(Key);
        ActivateItem();
        DrawList(-1);
        break;
    default:
        break;
    }
}

// Simple multiple selection: the keys move the caret only; Space flips the caret item.
void MorphListBox::keyDownSimple(qint16 Key)
{
    const qint32 count = ListCount();
    if (const int dir = arrowDirection(Key)) {
        if (canStep(m_FocusIndex, dir, count)) {
            // The old caret row is repainted before m_FocusIndex moves, the new one after
            // scrolling, when its place on the page is settled. m_ActiveIndex stays behind, since
            // nothing is selected.
            drawCaretRow(false);
            m_FocusIndex += dir;
            m_ListIndex = m_FocusIndex;
            ScrollCaretIntoView();
            drawCaretRow(true);
            Present();
        }
        return;
    }
    switch (Key) {
    case VkSpace:
        // Only the way from selected to unselected is done by hand, count included; selecting goes
        // through ActivateItem.
        if (m_FocusIndex >= 0 && m_FocusIndex < count && itemSelected(m_FocusIndex)) {
            setItemSelected(m_FocusIndex, false);
            m_SelCount -= 1;
            DrawItem(m_FocusIndex, false, true);
            Present();
        } else {
            m_ActiveIndex = m_FocusIndex;
            ActivateItem();
        }
        break;
    case VkHome:
    case VkEnd: {
        const bool home = Key == VkHome;
        const qint32 target = home ? 0 : count - 1;
        if (m_FocusIndex != target) {
            drawCaretRow(false);
            scrollForKey(Key);
            m_FocusIndex = m_ListIndex = target;
            if (!home)
                m_ActiveIndex = target;
            DrawList(-1);
        }
        break;
    }
    case VkPageUp:
    case VkPageDown:
        scrollForKey(Key);
        m_FocusIndex = m_ListIndex = pageEdgeFor(Key);
        DrawList(-1);
        break;
    default:
        break;
    }
}

// Extended multiple selection: a key selects the caret item alone; with Shift it extends the selection
// from the anchor (the caret at the Shift key-down).
void MorphListBox::keyDownExtended(qint16 Key)
{
    const qint32 count = ListCount();
    // Leaves m_SelCount untouched, so each path that calls this has to set the count itself.
    auto clearAll = [&] { SetSelectedRange(0, count - 1, false); };
    // A selection of several items shrinking to one redraws the page; otherwise the caret row will do.
    auto redraw = [&](qint32 oldSel) {
        if (oldSel > 1) {
            DrawList(-1);
        } else {
            drawCaretRow(true);
            Present();
        }
    };
    if (const int dir = arrowDirection(Key)) {
        // Saved because m_SelCount is overwritten before redraw needs to know how many rows had
        // been selected.
        const qint32 oldSel = m_SelCount;
        // Down on the last item cannot move. Without Shift it still reduces the selection to that
        // item; with Shift it does nothing.
        const bool atEnd = dir > 0 && m_ActiveIndex >= count - 1;
        if (!atEnd) {
            if (!m_ShiftDown)
                clearAll();
            if (!atPageEdge(m_FocusIndex, dir))
                drawCaretRow(false);
            // Up at item 0 stays there and runs the same path.
            m_ActiveIndex = std::clamp(m_ActiveIndex + dir, 0, count - 1);
            ActivateItem(false);
            // With Shift the earlier rows stay selected and must be counted; without it clearAll
            // has left the new row as the only one.
            if (m_ShiftDown)
                RecountSelected();
            else
                m_SelCount = 1;
            ScrollCaretIntoView();
            redraw(oldSel);
        } else if (!m_ShiftDown) {
            clearAll();
            m_SelCount = 1;
            m_ActiveIndex = count - 1;
            ActivateItem(false);
            ScrollCaretIntoView();
            DrawList(-1);
        }
        return;
    }
    switch (Key) {
    case VkSpace: {
        const qint32 oldSel = m_SelCount;
        if (!m_ShiftDown) {
            clearAll();
            // Reset before ActivateItem(true), which adds the caret item, so a plain Space ends
            // with a count of 1.
            m_SelCount = 0;
        }
        m_ActiveIndex = m_FocusIndex;
        ActivateItem(true); // counts only an item that was not selected
        ScrollCaretIntoView();
        redraw(oldSel);
        break;
    }
    case VkHome:
    case VkEnd: {
        const bool home = Key == VkHome;
        const qint32 target = home ? 0 : count - 1;
        if (!m_ShiftDown) {
            clearAll();
            m_SelCount = 1;
        } else {
            // Must run while m_FocusIndex is still the old caret. From row 4 of 10 items,
            // Shift+Home selects 0 to 4 and Shift+End 4 to 9.
            SetSelectedRange(home ? 0 : m_FocusIndex, home ? m_FocusIndex : count - 1, true);
            RecountSelected();
        }
        if (m_ActiveIndex != target)
            ClearCaretMarks(false);
        m_ActiveIndex = target;
        ActivateItem(false);
        scrollForKey(Key);
        DrawList(-1);
        break;
    }
    case VkPageUp:
    case VkPageDown:
        if (!m_ShiftDown)
            clearAll();
        // With 5 rows, 20 items and the caret on 3, PageDown shows 3 to 7 and the next line picks
        // 7.
        scrollForKey(Key);
        m_ActiveIndex = pageEdgeFor(Key);
        ActivateItem(false);
        if (m_ShiftDown) {
            // Adds the rows between the anchor and the new caret to the selection, not just the
            // row at the page's edge.
            SetSelectedRange(m_ShiftAnchor, m_FocusIndex, true);
            RecountSelected();
        } else {
            m_SelCount = 1;
        }
        DrawList(-1);
        break;
    default:
        break;
    }
}

void MorphListBox::HandleKeyUp(qint16 KeyCode, qint16 Shift)
{
    if (!Enabled())
        return;
    // keyShiftCode has already taken out the bit of a modifier being released, so letting go of
    // Shift ends Shift selection for the clicks that follow.
    m_ShiftDown = (Shift & 1) != 0;
    m_CtrlDown = (Shift & 2) != 0;
    emit KeyUp(KeyCode, Shift);
}

// ---- wheel ------------------------------------------------------------------------------------------

void MorphListBox::HandleWheel(qint32 Distance)
{
    // The wheel scrolls only while the control has the focus; having the pointer over it is not
    // enough.
    if (!m_HasFocus || !userMode())
        return;
    // One line per notch message, whatever its distance.
    if (Distance < 0)
        LineDown();
    else
        LineUp();
}

// ---- Qt events --------------------------------------------------------------------------------------

bool MorphListBox::event(QEvent *e)
{
    // The control's Enabled disables its window too, and Qt hands a disabled window no input. A
    // disabled control still reports pointer moves and double clicks to its host.
    if (!isEnabled() && !Enabled()) {
        // Calls the handlers directly, because QWidget::event would drop these events for a
        // disabled widget.
        if (e->type() == QEvent::MouseMove) {
            mouseMoveEvent(static_cast<QMouseEvent *>(e));
            return true;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            mouseDoubleClickEvent(static_cast<QMouseEvent *>(e));
            return true;
        }
    }
    return QWidget::event(e);
}

void MorphListBox::mouseMoveEvent(QMouseEvent *e)
{
    const QPointF p = e->position();
    HandleMouseMove(buttonsCode(e->buttons()), shiftCode(e->modifiers()), float(p.x()), float(p.y()));
}

void MorphListBox::mousePressEvent(QMouseEvent *e)
{
    const qint16 button = buttonCode(e->button());
    if (button == 0) {
        QWidget::mousePressEvent(e);
        return;
    }
    // The two flags tell the matching release whether to raise Click: a press was seen here, and
    // it was not a double click already reported.
    m_DblClickRelease = false;
    m_PressSeen = true;
    // The press happens where the pointer is now: a thumb that moved under a still pointer, or a
    // press with no move before it, is hit where it is.
    const QPointF p = e->position();
    m_MouseX = float(p.x());
    m_MouseY = float(p.y());
    if (Enabled())
        UpdateHitZone(m_MouseX, m_MouseY);
    HandleMouseDown(button, shiftCode(e->modifiers()), m_MouseX, m_MouseY);
}

void MorphListBox::mouseReleaseEvent(QMouseEvent *e)
{
    const qint16 button = buttonCode(e->button());
    if (button == 0) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    const QPointF p = e->position();
    HandleMouseUp(button, shiftCode(e->modifiers()), float(p.x()), float(p.y()));
    // Worked out and cleared before the signal goes out, so a host that runs its own event loop in
    // the Click handler does not meet old flags.
    const bool clicked = m_PressSeen && !m_DblClickRelease;
    m_PressSeen = false;
    m_DblClickRelease = false;
    // The row comes from the stored m_MouseY and not from this event's position. Click follows
    // MouseUp, which HandleMouseUp has already raised.
    if (clicked && Enabled() && !m_RightButtonDown && MouseOverIndex(m_MouseY) != -1)
        emit Click();
}

void MorphListBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    // Only the left button double-clicks; the others press again.
    if (e->button() != Qt::LeftButton) {
        if (Enabled())
            mousePressEvent(e);
        return;
    }
    const QPointF p = e->position();
    m_MouseX = float(p.x());
    m_MouseY = float(p.y());
    if (HandleDblClick()) {
        // The second click of the double click arrives as an ordinary press, with its own MouseDown,
        // MouseUp and Click.
        mousePressEvent(e);
    } else {
        // The double click was reported as DblClick, so its release raises MouseUp but no second
        // Click.
        m_PressSeen = true;
        m_DblClickRelease = true;
    }
}

void MorphListBox::wheelEvent(QWheelEvent *e)
{
    // A purely horizontal wheel move has 0 here. HandleWheel would take it for a scroll up, so it
    // is left out.
    const int delta = e->angleDelta().y();
    if (delta != 0)
        HandleWheel(delta);
    // The wheel is seen, not consumed: the default handling still runs.
    QWidget::wheelEvent(e);
}

void MorphListBox::keyPressEvent(QKeyEvent *e)
{
    if (!Enabled()) {
        QWidget::keyPressEvent(e);
        return;
    }
    const qint16 code = keyCodeOf(e->key());
    HandleKeyDown(code, keyShiftCode(e, true));
    const QString text = e->text();
    // KeyPress follows KeyDown and carries the first UTF-16 unit of the typed text. Keys without
    // text, such as the arrows, raise KeyDown only.
    if (!text.isEmpty())
        emit KeyPress(qint16(text.at(0).unicode()));
    // Accepting the navigation keys stops the parent widget from acting on them as well.
    if (isNavigationKey(code))
        e->accept();
    else
        e->ignore(); // Enter, Escape and the rest still reach the window
}

void MorphListBox::keyReleaseEvent(QKeyEvent *e)
{
    // A held key repeats its VkDown; its VkUp comes once, when it is let go.
    if (!Enabled() || e->isAutoRepeat()) {
        QWidget::keyReleaseEvent(e);
        return;
    }
    HandleKeyUp(keyCodeOf(e->key()), keyShiftCode(e, false));
    e->ignore();
}

void MorphListBox::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    // No MouseLeave goes out without a MouseEnter before it, for example when the control was
    // disabled during the whole visit.
    if (!m_MouseInside)
        return;
    m_MouseInside = false;
    emit MouseLeave();
}

// Selects an item by index, much as a plain click does but without pointer or modifier state. In
// check-box style it flips the mark at once, where a click on another row's text would only move
// the highlight. The index must be valid.
void MorphListBox::pickItem(qint32 index)
{
    switch (selectionMode()) {
    case SelectionMode::CheckBox:
        m_ActiveIndex = m_FocusIndex = m_ListIndex = m_LastDragIndex = index;
        toggleSelected(index);
        break;
    case SelectionMode::Single:
        m_ActiveIndex = index;
        ActivateItem();
        break;
    case SelectionMode::Simple:
        m_ActiveIndex = m_FocusIndex = m_ListIndex = index;
        toggleSelected(index);
        break;
    case SelectionMode::Extended:
    case SelectionMode::None:
        SetSelectedRange(0, ListCount() - 1, false);
        m_ActiveIndex = m_FocusIndex = m_ListIndex = index;
        m_DragSelStart = m_DragSelEnd = index;
        setItemSelected(index, true);
        m_SelCount = 1;
        break;
    }
    ScrollCaretIntoView();
    // ScrollCaretIntoView draws nothing if the row was already in view, so the new selection is
    // drawn here in either case.
    DrawList(-1);
}

// Flips one item in whatever mode the control is and leaves the other items as they are, unlike
// pickItem, which clears them in extended selection.
void MorphListBox::toggleItem(qint32 index)
{
    toggleSelected(index);
    m_FocusIndex = m_ListIndex = index;
    // In check-box style the highlight is drawn for m_ActiveIndex, so it has to follow the caret.
    if (Style() == 1)
        m_ActiveIndex = index;
    ScrollCaretIntoView();
    DrawList(-1);
}

void MorphListBox::moveCaretTo(qint32 index)
{
    // In single selection ListIndex is the selected item: only the caret moves.
    m_FocusIndex = index;
    // For the other modes ListIndex goes along with the caret, as it does with the arrow keys. No
    // item's selection changes.
    if (!isSingleSelection())
        m_ListIndex = index;
    if (Style() == 1)
        m_ActiveIndex = index;
    ScrollCaretIntoView();
    DrawList(-1);
}

void MorphListBox::notifyAccessibility()
{
    notifyListAccessibility(this);
}

} // namespace morphlistbox
