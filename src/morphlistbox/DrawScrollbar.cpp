#include "morphlistbox/ListDraw.h"
#include "morphlistbox/MorphListBox.h"

#include <cmath>

// The scrollbar's pixels: track, pressed track, the two buttons with their arrows, the thumb. Every
// piece is a stretch of a whole cached gradient bitmap; only the arrows and the thumb outline are drawn.

namespace morphlistbox {

using draw::rgbFromColorRef;

void MorphListBox::DrawScrollbar(float ThumbDragY)
{
    DrawTrack();
    DrawButton(1);
    DrawButton(2);
    DrawThumb(ThumbDragY);

    const int x0 = scrollbarLeft(), BW = BorderWidth(), SH = m_ScaleHeight;
    m_UpButtonRect = QRect(QPoint(x0, BW), QPoint(x0 + 14, BW + 14));
    m_DownButtonRect = QRect(QPoint(x0, SH - BW - 15), QPoint(x0 + 14, SH - BW - 1));
    m_TrackRect = QRect(QPoint(x0, BW + 15), QPoint(x0 + 14, SH - BW - 16));
}

void MorphListBox::DrawScrollbarTrack()
{
    // A pressed-track colour changed. The track copy covers the thumb, so the thumb is put back on it.
    DrawTrack();
    DrawThumb(-1);
}

void MorphListBox::DrawTrack()
{
    ComputeThumbTop();
    const int x0 = scrollbarLeft(), BW = BorderWidth(), SH = m_ScaleHeight;
    draw::stretchDib(m_Surface, x0, BW + 15, 15, m_TrackLength, m_TrackDib, 0, 0, m_TrackDib.width(),
                     m_TrackDib.height());
    if (m_PressState == PressTrackAbove) {
        // Up to where the thumb is about to be drawn: the last drawn thumb stood a page lower.
        draw::stretchDib(m_Surface, x0, BW + 15, 15, m_ThumbTop - BW - 15, m_TrackClickDib, 0, 0,
                         m_TrackClickDib.width(), m_TrackClickDib.height());
    } else if (m_PressState == PressTrackBelow) {
        draw::stretchDib(m_Surface, x0, m_ThumbTop, 15, SH - m_ThumbTop - 15 - BW, m_TrackClickDib, 0, 0,
                         m_TrackClickDib.width(), m_TrackClickDib.height());
    }
}

void MorphListBox::DrawButton(int Which)
{
    const int x0 = scrollbarLeft(), BW = BorderWidth(), SH = m_ScaleHeight;
    const bool up = Which == 1;
    const int top = up ? BW : SH - BW - 15;
    draw::stretchDib(m_Surface, x0, top, 15, 15, m_ButtonDib, 0, 0, m_ButtonDib.width(),
                     m_ButtonDib.height());

    const bool held = m_PressState == (up ? PressUpButton : PressDownButton);
    // The arrow colours go to the pen untranslated.
    const QRgb colour = rgbFromColorRef(held ? m_CurArrowDownColor : m_CurArrowUpColor);
    for (int k = 0; k <= 4; ++k) {
        const int y = up ? BW + 9 - k : SH - BW - 9 + k;
        draw::fillRect(m_Surface, QRect(x0 + 3 + k, y, 9 - 2 * k, 1), colour);
    }
}

void MorphListBox::DrawThumb(float ThumbDragY)
{
    if (m_ThumbLengthDirty || thumbInputsChanged())
        ComputeThumbLength();
    const int x0 = scrollbarLeft(), BW = BorderWidth(), SH = m_ScaleHeight;
    const int L = m_ThumbLength;
    int top;
    if (ThumbDragY == -1) {
        top = m_ThumbTop;
    } else {
        top = int(std::nearbyint(double(m_MouseY) - double(ThumbDragY)));
        if (top + L > SH - BW - 15)
            top = SH - BW - 15 - L;
        if (top < BW + 15)
            top = BW + 15;
    }
    m_ThumbRect = QRect(QPoint(x0, top), QPoint(x0 + 14, top + L - 1));
    if (L < 1)
        return;
    // Every row of the thumb bitmap is alike: the bottom L rows serve for any thumb length.
    draw::stretchDib(m_Surface, x0, top, 15, L, m_ThumbDib, 0, 0, 15, L);
    draw::drawOutline(m_Surface, x0, top, x0 + 15, top + L,
                      rgbFromColorRef(TranslateColour(m_CurThumbBorderColor)));
}

} // namespace morphlistbox
