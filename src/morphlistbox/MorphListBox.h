#pragma once

#include "morphlistbox/GradientEngine.h"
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
// The scrollbar (DrawScrollbar and its state) and the input handling (mouse, keys, events) are added to
// this class by their own files; nothing here handles mouse or key input.
class MorphListBox : public QWidget, public MorphListBoxModel, private MorphListBoxView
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

    QImage m_Surface;
    QFont m_Font;
    bool m_Built = false; // RebuildAll has run: surfaces and layout exist
};

} // namespace morphlistbox
