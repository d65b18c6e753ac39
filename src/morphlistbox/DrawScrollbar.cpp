#include "morphlistbox/ListDraw.h"
#include "morphlistbox/MorphListBox.h"

// A plain scrollbar: the two buttons and the track from their cached gradients, laid out in the column
// the rows leave free. The scrollbar's own drawing (thumb, arrows, pressed states, dragging) replaces
// this file.

namespace morphlistbox {

void MorphListBox::DrawScrollbar(float /*ThumbDragY*/)
{
    const int BW = m_BorderWidth, SW = m_ScaleWidth, SH = m_ScaleHeight;
    const int x = m_RightToLeft ? BW : SW - BW - 15;
    draw::stretchDib(m_Surface, x, BW, 15, 15, m_ButtonDib, 0, 0, 15, 15);
    draw::stretchDib(m_Surface, x, SH - BW - 15, 15, 15, m_ButtonDib, 0, 0, 15, 15);
    DrawScrollbarTrack();
}

void MorphListBox::DrawScrollbarTrack()
{
    const int BW = m_BorderWidth, SW = m_ScaleWidth;
    const int x = m_RightToLeft ? BW : SW - BW - 15;
    draw::stretchDib(m_Surface, x, BW + 15, 15, m_TrackLength, m_TrackDib, 0, 0, 15, m_TrackLength);
}

} // namespace morphlistbox
