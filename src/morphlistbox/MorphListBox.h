#pragma once

#include "morphlistbox/GradientEngine.h"
#include "morphlistbox/ListInputState.h"
#include "morphlistbox/MorphListBoxModel.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <array>

namespace morphlistbox {

// The owner-drawn list control. It owns its model (items, properties, themes, persistence: inherited
// from MorphListBoxModel, so the host calls AddItem, ListIndex, setBackColor1 ... on the widget), the
// cached gradient bitmaps, the off-screen copies and the persistent drawing surface. All drawing goes to
// the surface image; paintEvent only shows it.
//
// The scrollbar (Scrollbar.cpp, DrawScrollbar.cpp) and the input handling (ListInput.cpp) keep their
// state in ListInputState; accessibility tools see the control through MorphListBoxAccessible.
class MorphListBox : public QWidget, public MorphListBoxModel, public ListInputState, private MorphListBoxView
{
    Q_OBJECT

public:
    explicit MorphListBox(QWidget *parent = nullptr);
    ~MorphListBox() override;

    // Both bases have these names: the control's own meaning wins.
    void setEnabled(bool v);
    void setStyle(qint32 v) { MorphListBoxModel::setStyle(v); }
    qint32 Style() const { return MorphListBoxModel::Style(); }

    // The container's entry points: a new control, or one loaded from stored properties.
    void initProperties();
    void readProperties(const PropertyBag &bag);
    Ambient ambient() const;

    // The persistent surface (the control's device context) and its current font.
    const QImage &surface() const { return m_Surface; }
    const QFont &listQFont() const { return m_Font; }

    // OLE colour to RGB: plain COLORREFs pass, system colours (high bit set) come from the palette,
    // anything else gives -1 (all bits set).
    quint32 TranslateColour(OleColor colour) const;

    // ---- drawing pipeline (the control's private routines; public so tests can drive them) ------------
    void RebuildAll();
    void RebuildGradients();
    void BuildBorderGradients();
    void ComputeRowLayout();
    void Repaint();
    void DrawList(float ThumbDragY);
    void DrawItem(qint32 Index, bool Selected, bool WithFocus);
    void DrawBackground();
    void DrawBorder();
    // Filled by the scrollbar; draws the whole scrollbar into the surface.
    void DrawScrollbar(float ThumbDragY);
    // The track part only (pressed-track colours changed).
    void DrawScrollbarTrack();
    // Focus gained or lost: border colours, border, caret row, present.
    void GotFocus();
    void LostFocus();
    // Show the surface on screen.
    void Present() { update(); }

    // ---- scrollbar (Scrollbar.cpp; drawing in DrawScrollbar.cpp) ---------------------------------------
    void DrawTrack();
    void DrawButton(int Which); // 1 up, 2 down
    void DrawThumb(float ThumbDragY);
    void ComputeThumbLength();
    void ComputeThumbTop();
    int scrollbarLeft() const; // the scrollbar column's left edge
    bool InScrollbarColumn(float X, float Y) const;
    bool InThumb(float X, float Y) const;
    bool InTrack(float X, float Y) const;
    bool InUpButton(float X, float Y) const;
    bool InDownButton(float X, float Y) const;
    void LineDown();
    void LineUp();
    void PageDown();
    void PageUp();
    void AutoRepeatScroll(qint32 Step);
    void ThumbDragLoop();
    bool ThumbBeyondEnds();
    bool DragSelectAutoScroll();
    // The left button's release: press state cleared, pressed looks removed, loops ended.
    void ReleaseScrollbar();
    // The held repeat and the thumb drag read time from this clock (tests put in their own).
    void setScrollClock(std::unique_ptr<ScrollClock> clock);

    // ---- input (ListInput.cpp): the handlers with the control's own arguments ----------------------------
    // Button: 1 left, 2 right, 4 middle; Shift: bit 1 Shift, bit 2 Ctrl, bit 4 Alt.
    void HandleMouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void HandleMouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void HandleMouseUp(qint16 Button, qint16 Shift, float X, float Y);
    // The double-click notification: raises DblClick, or returns true when the second click must arrive
    // as an ordinary press (DblClickBehavior 1, check-box style, outside the item area).
    bool HandleDblClick();
    void HandleKeyDown(qint16 KeyCode, qint16 Shift);
    void HandleKeyUp(qint16 KeyCode, qint16 Shift);
    void HandleWheel(qint32 Distance);
    void UpdateHitZone(float X, float Y);
    void ClickCheckBox();
    void ClickSingle();
    void ClickSimple();
    void ClickExtended();
    void DragOverItem();
    void ClearCaretMarks(bool KeepSelection);
    void ScrollCaretIntoView();
    void ScrollToTop();
    void ScrollToEnd();
    void PageUpRange();
    void PageDownRange();
    void RecountSelected();

signals:
    // The control's events, raised only from user input (never from list operations). Button: 1 left,
    // 2 right, 4 middle; Shift: bit 1 Shift, bit 2 Ctrl, bit 4 Alt; X, Y in pixels.
    void Click();
    void DblClick();
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyPress(qint16 KeyAscii);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void Resize();
    void MouseEnter();
    void MouseLeave();

public:
    // ---- layout and caches, read by the scrollbar and input code --------------------------------------
    qint32 m_RowHeight = 0;
    qint32 m_TextLeft = 0;
    qint32 m_ImageLeft = 0;
    qint32 m_SelBarInset = 0;
    qint32 m_TrackLength = 0;
    bool m_HasFocus = false;

    GradientDib m_BackDib, m_SelBarDib, m_TrackDib, m_TrackClickDib, m_ButtonDib, m_ThumbDib;
    GradientDib m_BorderHDib, m_BorderVDib, m_BorderHDibRev, m_BorderVDibRev;

    QImage m_BackCopyDC;                // clean background and border, no rows: erases single rows
    QImage m_HStripDC;                  // (SW + 1) x BW: top and bottom sides are composed here
    QImage m_VStripDC;                  // BW x SH: left and right sides
    QBrush m_TileBrush;                 // tiled picture mode; none until a bitmap picture is tiled
    std::array<QRegion, 4> m_BorderRgn; // top, right, bottom, left

    // Image size of item images: ItemImageSize, or the row height when that is 0.
    int imageSize() const { return m_ItemImageSize != 0 ? m_ItemImageSize : m_RowHeight; }
    bool pictureUsable() const
    {
        return !m_CurPicture.isNull() && m_CurPicture.width() > 0 && m_CurPicture.height() > 0;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Input (ListInput.cpp). event() lets mouse moves and double clicks through while disabled.
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // MorphListBoxView: what the model asks of the drawing side.
    void propertyEffects(Effects e) override;
    void drawList(float thumbDragY) override { DrawList(thumbDragY); }
    void drawItem(qint32 index, bool selected, bool withFocus) override
    {
        DrawItem(index, selected, withFocus);
    }
    void drawCleared() override;
    void present() override { Present(); }

    void applyFont();
    void computeImageColumn();
    void ensureSurfaceSize();
    void buildGradient(GradientDib &dib, int w, int h, OleColor c1, OleColor c2, float angle, bool middleOut,
                       bool circular);
    void drawText(const QRect &rect, const QString &text, quint32 colour, bool alignRight);
    // Input set-up at creation (pointer tracking, clock, accessibility); focus loss ends a held press.
    void initInput();
    void inputFocusLost();
    // One poll of the held repeat or the thumb drag.
    void scrollPoll();
    void repeatRound();
    void thumbDragRound();
    void endRepeat();
    bool thumbInputsChanged() const;
    void notifyAccessibility();
    qint32 m_ThumbLengthFor[3] = {-1, -1, -1}; // ListCount, rows and track length the thumb was sized for

    QImage m_Surface;
    QFont m_Font;
    bool m_Built = false; // RebuildAll has run: surfaces and layout exist
};

} // namespace morphlistbox
