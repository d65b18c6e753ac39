#include "morphlistbox/MorphListBox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The scrollbar's geometry, hit tests and scrolling. The held repeat and the thumb drag are driven by
// the scroll clock's 25 ms poll instead of a modal wait loop; the release, focus loss and the stop
// conditions end them, with the timing of the loop they replace (one step at once, the next after
// 400 ms, then at most one every 50 ms).

namespace morphlistbox {

namespace {

int roundEven(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

void MorphListBox::setScrollClock(std::unique_ptr<ScrollClock> clock)
{
    if (m_Clock)
        m_Clock->stop();
    m_Clock = std::move(clock);
    if (m_Clock && (m_Repeat.active || m_ThumbDragging))
        m_Clock->start(kPollInterval, [this] { scrollPoll(); });
}

int MorphListBox::scrollbarLeft() const
{
    return RightToLeft() ? BorderWidth() : m_ScaleWidth - BorderWidth() - 15;
}

// ---- thumb size and position ------------------------------------------------------------------------

bool MorphListBox::thumbInputsChanged() const
{
    return m_ThumbLengthFor[0] != ListCount() || m_ThumbLengthFor[1] != m_VisibleRows ||
           m_ThumbLengthFor[2] != m_TrackLength;
}

void MorphListBox::ComputeThumbLength()
{
    const qint32 count = ListCount(), rows = m_VisibleRows;
    if (count <= rows) {
        m_ThumbLength = -1;
    } else {
        const float share = float(rows) / float(count);
        int L = int(std::floor(double(share) * double(m_TrackLength)));
        if (L < 9)
            L = 9;
        else if (L % 2 == 0)
            L -= 1;
        m_ThumbLength = L;
    }
    m_ThumbLengthDirty = false;
    // A resize or a new font changes the rows and the track: the length follows them as it follows
    // the item count, so the thumb always matches the page it stands for.
    m_ThumbLengthFor[0] = count;
    m_ThumbLengthFor[1] = rows;
    m_ThumbLengthFor[2] = m_TrackLength;
}

void MorphListBox::ComputeThumbTop()
{
    // The track is drawn before the thumb: size the thumb first so that its top matches its length.
    if (m_ThumbLengthDirty || thumbInputsChanged())
        ComputeThumbLength();
    const int BW = BorderWidth(), SH = m_ScaleHeight;
    const qint32 count = ListCount(), rows = m_VisibleRows;
    const int L = m_ThumbLength;
    m_ThumbMinCentre = roundEven(L / 2.0 + (BW + 15) + 1);
    m_ThumbMaxCentre = roundEven((SH - BW - 15) - L / 2.0 + 1);
    int top;
    if (m_FirstVisible <= 0) {
        top = BW + 15;
    } else if (m_LastVisible == count - 1 || count <= rows) {
        top = std::max(SH - BW - 15 - L, BW + 15);
    } else {
        const float f = float(m_ThumbMaxCentre - m_ThumbMinCentre) / float(count - rows);
        top = roundEven(double(f) * m_FirstVisible + m_ThumbMinCentre - L / 2.0);
    }
    m_ThumbTop = top;
}

// ---- hit tests --------------------------------------------------------------------------------------

bool MorphListBox::InScrollbarColumn(float X, float /*Y*/) const
{
    const int x0 = scrollbarLeft();
    return m_ScrollbarVisible && X >= x0 && X <= x0 + 14;
}

bool MorphListBox::InThumb(float X, float Y) const
{
    return m_ScrollbarVisible && X >= m_ThumbRect.left() && X <= m_ThumbRect.right() &&
           Y >= m_ThumbRect.top() && Y <= m_ThumbRect.bottom();
}

bool MorphListBox::InTrack(float X, float Y) const
{
    const int BW = BorderWidth(), SH = m_ScaleHeight;
    return InScrollbarColumn(X, Y) && !InThumb(X, Y) && Y >= BW + 15 && Y <= SH - BW - 16;
}

bool MorphListBox::InUpButton(float X, float Y) const
{
    const int BW = BorderWidth();
    return InScrollbarColumn(X, Y) && Y >= BW && Y <= BW + 14;
}

bool MorphListBox::InDownButton(float X, float Y) const
{
    const int BW = BorderWidth(), SH = m_ScaleHeight;
    return InScrollbarColumn(X, Y) && Y >= SH - BW - 15 && Y <= SH - BW - 1;
}

// ---- scrolling --------------------------------------------------------------------------------------

void MorphListBox::LineDown()
{
    if (IsItemVisible(ListCount() - 1))
        return;
    m_FirstVisible += 1;
    m_LastVisible += 1;
    DrawList(-1);
    AutoRepeatScroll(1);
}

void MorphListBox::LineUp()
{
    if (IsItemVisible(0))
        return;
    m_FirstVisible -= 1;
    m_LastVisible -= 1;
    DrawList(-1);
    AutoRepeatScroll(-1);
}

void MorphListBox::PageUp()
{
    if (IsItemVisible(0))
        return;
    const qint32 rows = m_VisibleRows;
    // The old first row stays on the page as its last one.
    m_FirstVisible = std::max(m_FirstVisible - rows + 1, 0);
    m_LastVisible = std::min(m_FirstVisible + rows - 1, ListCount() - 1);
    DrawList(-1);
    AutoRepeatScroll(-rows);
}

void MorphListBox::PageDown()
{
    const qint32 count = ListCount(), rows = m_VisibleRows;
    if (IsItemVisible(count - 1))
        return;
    const qint32 oldLast = m_LastVisible;
    m_FirstVisible = oldLast + rows - 1 > count - 1 ? count - rows + 1 : oldLast;
    m_LastVisible = std::min(m_FirstVisible + rows, count - 1);
    DrawList(-1); // pins the last page
    AutoRepeatScroll(rows);
}

void MorphListBox::AutoRepeatScroll(qint32 Step)
{
    // Nothing held: a wheel notch scrolls exactly once.
    if (m_PressState == PressNone && !m_AutoScrolling)
        return;
    // One repeat at a time: a wheel notch during a held press scrolls once and leaves the press's
    // repeat running.
    if (m_Repeat.active && !m_AutoScrolling)
        return;
    const bool autoScroll = m_AutoScrolling;
    if (IsItemVisible(Step < 0 ? 0 : ListCount() - 1)) {
        if (autoScroll)
            m_AutoScrolling = false;
        return;
    }
    const qint64 now = m_Clock->now();
    m_Repeat.active = true;
    m_Repeat.step = Step;
    m_Repeat.autoScroll = autoScroll;
    m_Repeat.delaying = !autoScroll;
    m_Repeat.entry = now;
    m_Repeat.lastStep = now;
    m_Clock->start(kPollInterval, [this] { scrollPoll(); });
}

void MorphListBox::endRepeat()
{
    if (m_Repeat.active && m_Repeat.autoScroll)
        m_AutoScrolling = false;
    m_Repeat.active = false;
    if (!m_ThumbDragging && m_Clock)
        m_Clock->stop();
}

void MorphListBox::scrollPoll()
{
    if (m_ThumbDragging)
        thumbDragRound();
    if (m_Repeat.active)
        repeatRound();
    if (!m_ThumbDragging && !m_Repeat.active)
        m_Clock->stop();
}

void MorphListBox::repeatRound()
{
    const qint32 count = ListCount(), rows = m_VisibleRows;
    const qint32 step = m_Repeat.step;
    if (IsItemVisible(step < 0 ? 0 : count - 1) || m_PressState == PressNone) {
        endRepeat();
        return;
    }
    // A drag-selection auto-scroll lasts while the pointer stays outside the control.
    if (m_Repeat.autoScroll && !m_AutoScrolling) {
        endRepeat();
        return;
    }
    const qint64 now = m_Clock->now();
    if (m_Repeat.delaying) {
        if (now - m_Repeat.entry < kRepeatDelay)
            return;
        m_Repeat.delaying = false;
    }
    // Off the buttons and the track the repetition pauses; it resumes when the pointer returns.
    if (!m_Repeat.autoScroll && m_HitZone != ZoneUpButton && m_HitZone != ZoneDownButton &&
        m_HitZone != ZoneTrack)
        return;
    if (now - m_Repeat.lastStep < kRepeatInterval)
        return;
    const bool page = std::abs(step) > 1;
    if (page) {
        // Paging stops once the thumb has reached the pointer, before it would page past it.
        const bool reached = step > 0 ? m_MouseY < m_ThumbRect.top() : m_MouseY >= m_ThumbRect.top();
        if (reached) {
            endRepeat();
            return;
        }
    }
    m_FirstVisible = std::max(m_FirstVisible + step, 0);
    m_LastVisible = std::min(m_LastVisible + step, count - 1);
    if (page && m_FirstVisible + rows - 1 > count)
        m_FirstVisible = count - rows + 1;
    if (m_Repeat.autoScroll) {
        if (MultiSelect() != 1)
            m_ActiveIndex = step > 0 ? m_LastVisible : m_FirstVisible;
        // An armed drag belongs to the host: the list scrolls under it but keeps its selection.
        if (!m_DragArmed)
            DragOverItem();
    }
    DrawList(-1);
    m_Repeat.lastStep = now;
    if (IsItemVisible(step < 0 ? 0 : ListCount() - 1))
        endRepeat();
}

void MorphListBox::ThumbDragLoop()
{
    m_ThumbDragging = true;
    m_ThumbGrabOffset = m_MouseY - float(m_ThumbRect.top());
    m_Clock->start(kPollInterval, [this] { scrollPoll(); });
}

void MorphListBox::thumbDragRound()
{
    if (m_PressState == PressNone || !m_ThumbPressed) {
        m_ThumbDragging = false;
        return;
    }
    const int BW = BorderWidth(), SH = m_ScaleHeight;
    const qint32 count = ListCount(), rows = m_VisibleRows;
    if (m_MouseY > SH - BW - 15) {
        m_LastVisible = count - 1;
        m_FirstVisible = count - rows + 1;
        DrawList(-1);
        m_ThumbDragging = false;
        return;
    }
    if (m_MouseY <= BW + 15) {
        m_FirstVisible = 0;
        m_LastVisible = rows - 1;
        DrawList(-1);
        m_ThumbDragging = false;
        return;
    }
    // Small movements add up until they amount to one item's share of the track.
    const int d = roundEven(double(m_MouseY) - double(m_ThumbDragLastY));
    const int span = std::max(m_ThumbMaxCentre - m_ThumbMinCentre + 1, 1);
    const float ratio = float(std::abs(d)) / float(span);
    qint32 n = qint32(std::floor(double(ratio) * count));
    if (d < 0)
        n = -n;
    if (n == 0)
        return;
    m_FirstVisible = std::max(m_FirstVisible + n, 0);
    if (m_FirstVisible + rows - 1 > count)
        m_FirstVisible = count - rows + 1;
    m_LastVisible = m_FirstVisible + rows - 1;
    DrawList(m_ThumbGrabOffset); // the thumb follows the pointer
    m_ThumbDragLastY = m_MouseY;
    m_ThumbGrabOffset = m_MouseY - float(m_ThumbRect.top());
}

bool MorphListBox::ThumbBeyondEnds()
{
    // Only after the drag left at an end with the thumb still held.
    if (m_PressState == PressNone || !m_ThumbPressed || m_ThumbDragging)
        return false;
    const int BW = BorderWidth(), SH = m_ScaleHeight;
    const qint32 count = ListCount(), rows = m_VisibleRows;
    if (m_MouseY <= BW + 15) {
        m_FirstVisible = 0;
        m_LastVisible = rows - 1;
        DrawList(-1);
        return true;
    }
    if (m_MouseY >= SH - BW - 15) {
        m_FirstVisible = count - rows + 1;
        m_LastVisible = count - 1;
        DrawList(-1);
        return true;
    }
    return false;
}

bool MorphListBox::DragSelectAutoScroll()
{
    const int BW = BorderWidth(), SH = m_ScaleHeight;
    if (m_AutoScrolling && m_MouseY >= 0 && m_MouseY <= SH) {
        m_AutoScrolling = false;
        if (m_Repeat.active && m_Repeat.autoScroll)
            endRepeat();
        return false;
    }
    // Only a press on the items selects by dragging; a held scrollbar button or track keeps its own
    // repeat and never changes the selection.
    if (m_PressState != PressList || m_AutoScrolling)
        return false;
    qint32 step = 0;
    if (m_MouseY > SH - BW)
        step = 1;
    else if (m_MouseY < BW - 1)
        step = -1;
    if (step == 0)
        return false;
    m_AutoScrolling = true;
    AutoRepeatScroll(step);
    // Nothing to scroll toward: the pointer's move is an ordinary drag step.
    return m_Repeat.active && m_Repeat.autoScroll;
}

void MorphListBox::ReleaseScrollbar()
{
    switch (m_PressState) {
    case PressTrackAbove:
    case PressTrackBelow:
        m_PressState = PressNone;
        if (m_ScrollbarVisible)
            DrawScrollbar(-1); // the pressed track look goes
        break;
    case PressDownButton:
        m_PressState = PressNone;
        if (m_ScrollbarVisible)
            DrawButton(2);
        break;
    case PressUpButton:
        m_PressState = PressNone;
        if (m_ScrollbarVisible)
            DrawButton(1);
        break;
    default:
        m_PressState = PressNone;
        m_DragArmed = false;
        break;
    }
    Present();
    m_ThumbPressed = false;
    m_ThumbDragging = false;
    endRepeat();
}

} // namespace morphlistbox
