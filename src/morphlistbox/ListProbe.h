#pragma once

#include "morphlistbox/ModelProbe.h"
#include "morphlistbox/MorphListBox.h"

#include <QRect>

#include <memory>

namespace morphlistbox {

// What tests, benchmarks and the gallery may read of the list control beyond its host API: the row
// layout, the scrollbar's geometry, the input state, the current colours and the cached bitmaps. It
// reads only; the two static hooks at the end do what no real input event can.
class ListProbe final
{
public:
    explicit ListProbe(const MorphListBox &list) : m_list(list) {}

    // ---- rows ------------------------------------------------------------------------------------------
    int rowHeight() const { return m_list.m_RowHeight; }
    // Top of the row'th row of the page (0 ... visibleRows() - 1).
    int rowTop(int row) const { return m_list.rowTop(row); }
    int visibleRows() const { return m_list.visibleRows(); }
    int firstVisible() const { return m_list.firstVisible(); }
    int lastVisible() const { return m_list.lastVisible(); }
    bool isItemVisible(int index) const { return m_list.IsItemVisible(index); }
    int textLeft() const { return m_list.m_TextLeft; }
    int imageLeft() const { return m_list.m_ImageLeft; }
    int selectionBarInset() const { return m_list.m_SelBarInset; }
    // The surface's inner size (ScaleWidth, ScaleHeight).
    int scaleWidth() const { return m_list.scaleWidth(); }
    int scaleHeight() const { return m_list.scaleHeight(); }
    bool isInListArea(float x, float y) const { return m_list.IsInListArea(x, y); }

    // ---- scrollbar -------------------------------------------------------------------------------------
    bool scrollbarVisible() const { return m_list.scrollbarVisible(); }
    int scrollbarLeft() const { return m_list.scrollbarLeft(); }
    int trackLength() const { return m_list.m_TrackLength; }
    int thumbLength() const { return m_list.m_ThumbLength; }
    QRect thumbRect() const { return m_list.m_ThumbRect; }
    int thumbMinCentre() const { return m_list.m_ThumbMinCentre; }
    int thumbMaxCentre() const { return m_list.m_ThumbMaxCentre; }

    // ---- input -----------------------------------------------------------------------------------------
    // ListInputState::HitZone and ::PressState values.
    int hitZone() const { return m_list.m_HitZone; }
    int pressState() const { return m_list.m_PressState; }
    bool thumbPressed() const { return m_list.m_ThumbPressed; }
    bool thumbDragging() const { return m_list.m_ThumbDragging; }
    bool autoScrolling() const { return model().autoScrolling(); }
    bool dragArmed() const { return m_list.m_DragArmed; }
    bool ctrlDown() const { return m_list.m_CtrlDown; }
    int shiftAnchor() const { return m_list.m_ShiftAnchor; }
    int activeIndex() const { return m_list.activeIndex(); }
    // The control's own idea of having the focus (its border and caret look).
    bool hasFocusLook() const { return m_list.m_HasFocus; }
    // The number of set selection flags, to check SelCount against.
    int countSelected() const { return m_list.countSelected(); }

    // ---- colours and bitmaps ---------------------------------------------------------------------------
    quint32 translateColour(OleColor colour) const { return m_list.TranslateColour(colour); }
    OleColor currentThumbBorderColour() const { return model().currentThumbBorderColor(); }
    OleColor currentArrowUpColour() const { return model().currentArrowUpColor(); }
    OleColor currentArrowDownColour() const { return model().currentArrowDownColor(); }
    const GradientDib &backgroundDib() const { return m_list.m_BackDib; }
    const GradientDib &selectionBarDib() const { return m_list.m_SelBarDib; }
    const GradientDib &buttonDib() const { return m_list.m_ButtonDib; }

    // ---- hooks -----------------------------------------------------------------------------------------
    // The held repeat and the thumb drag read time from this clock: tests put in one they move by hand.
    static void setScrollClock(MorphListBox &list, std::unique_ptr<ScrollClock> clock)
    {
        list.setScrollClock(std::move(clock));
    }
    // One row drawn in place, as a caret move draws it (benchmarks time it alone).
    static void drawItem(MorphListBox &list, qint32 index, bool selected, bool withFocus)
    {
        list.DrawItem(index, selected, withFocus);
    }

private:
    ModelProbe model() const { return ModelProbe(m_list); }

    const MorphListBox &m_list;
};

} // namespace morphlistbox
