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
#include <functional>

namespace morphlistbox {

// The owner-drawn list control. It owns its model (items, properties, themes, persistence), the cached
// gradient bitmaps, the off-screen copies and the persistent drawing surface. All drawing goes to the
// surface image; paintEvent only shows it.
//
// The model is a private base: the host calls AddItem, ListIndex, setBackColor1 ... on the control (the
// using-declarations below are the whole host API), while the drawing and input code reads the model's
// state as the control's own. The scrollbar (Scrollbar.cpp, DrawScrollbar.cpp) and the input handling
// (ListInput.cpp) keep their state in ListInputState, also private. Accessibility tools see the control
// through MorphListBoxAccessible; tests and benchmarks read its layout through ListProbe.
class MorphListBox final : public QWidget,
                           private MorphListBoxModel,
                           private ListInputState,
                           private MorphListBoxView
{
    Q_OBJECT

public:
    explicit MorphListBox(QWidget *parent = nullptr);
    ~MorphListBox() override;

    // ---- host API: list operations ------------------------------------------------------------------
    using MorphListBoxModel::AddImage;
    using MorphListBoxModel::AddItem;
    using MorphListBoxModel::Clear;
    using MorphListBoxModel::ClearOrSelect;
    using MorphListBoxModel::DisplayFrom;
    using MorphListBoxModel::FindIndex;
    using MorphListBoxModel::MouseOverIndex;
    using MorphListBoxModel::Refresh;
    using MorphListBoxModel::RemoveItem;
    using MorphListBoxModel::ReverseStringArray;
    using MorphListBoxModel::Sort;

    // ---- host API: items, indices and counters ------------------------------------------------------
    using MorphListBoxModel::ImageIndex;
    using MorphListBoxModel::ItemData;
    using MorphListBoxModel::List;
    using MorphListBoxModel::ListCount;
    using MorphListBoxModel::ListIndex;
    using MorphListBoxModel::NewIndex;
    using MorphListBoxModel::SelCount;
    using MorphListBoxModel::Selected;
    using MorphListBoxModel::setImageIndex;
    using MorphListBoxModel::setItemData;
    using MorphListBoxModel::setListIndex;
    using MorphListBoxModel::setNewIndex;
    using MorphListBoxModel::setSelected;
    using MorphListBoxModel::Text;
    using MorphListBoxModel::TopIndex;

    // ---- host API: colour properties ----------------------------------------------------------------
    using MorphListBoxModel::ArrowDownColor, MorphListBoxModel::setArrowDownColor;
    using MorphListBoxModel::ArrowUpColor, MorphListBoxModel::setArrowUpColor;
    using MorphListBoxModel::BackColor1, MorphListBoxModel::setBackColor1;
    using MorphListBoxModel::BackColor2, MorphListBoxModel::setBackColor2;
    using MorphListBoxModel::BorderColor1, MorphListBoxModel::setBorderColor1;
    using MorphListBoxModel::BorderColor2, MorphListBoxModel::setBorderColor2;
    using MorphListBoxModel::ButtonColor1, MorphListBoxModel::setButtonColor1;
    using MorphListBoxModel::ButtonColor2, MorphListBoxModel::setButtonColor2;
    using MorphListBoxModel::CheckboxArrowColor, MorphListBoxModel::setCheckboxArrowColor;
    using MorphListBoxModel::CheckBoxColor, MorphListBoxModel::setCheckBoxColor;
    using MorphListBoxModel::DisArrowDownColor, MorphListBoxModel::setDisArrowDownColor;
    using MorphListBoxModel::DisArrowUpColor, MorphListBoxModel::setDisArrowUpColor;
    using MorphListBoxModel::DisBackColor1, MorphListBoxModel::setDisBackColor1;
    using MorphListBoxModel::DisBackColor2, MorphListBoxModel::setDisBackColor2;
    using MorphListBoxModel::DisBorderColor1, MorphListBoxModel::setDisBorderColor1;
    using MorphListBoxModel::DisBorderColor2, MorphListBoxModel::setDisBorderColor2;
    using MorphListBoxModel::DisButtonColor1, MorphListBoxModel::setDisButtonColor1;
    using MorphListBoxModel::DisButtonColor2, MorphListBoxModel::setDisButtonColor2;
    using MorphListBoxModel::DisCheckboxArrowColor, MorphListBoxModel::setDisCheckboxArrowColor;
    using MorphListBoxModel::DisCheckboxColor, MorphListBoxModel::setDisCheckboxColor;
    using MorphListBoxModel::DisFocusRectColor, MorphListBoxModel::setDisFocusRectColor;
    using MorphListBoxModel::DisSelColor1, MorphListBoxModel::setDisSelColor1;
    using MorphListBoxModel::DisSelColor2, MorphListBoxModel::setDisSelColor2;
    using MorphListBoxModel::DisSelTextColor, MorphListBoxModel::setDisSelTextColor;
    using MorphListBoxModel::DisTextColor, MorphListBoxModel::setDisTextColor;
    using MorphListBoxModel::DisThumbBorderColor, MorphListBoxModel::setDisThumbBorderColor;
    using MorphListBoxModel::DisThumbColor1, MorphListBoxModel::setDisThumbColor1;
    using MorphListBoxModel::DisThumbColor2, MorphListBoxModel::setDisThumbColor2;
    using MorphListBoxModel::DisTrackbarColor1, MorphListBoxModel::setDisTrackbarColor1;
    using MorphListBoxModel::DisTrackbarColor2, MorphListBoxModel::setDisTrackbarColor2;
    using MorphListBoxModel::FocusBorderColor1, MorphListBoxModel::setFocusBorderColor1;
    using MorphListBoxModel::FocusBorderColor2, MorphListBoxModel::setFocusBorderColor2;
    using MorphListBoxModel::FocusRectColor, MorphListBoxModel::setFocusRectColor;
    using MorphListBoxModel::SelColor1, MorphListBoxModel::setSelColor1;
    using MorphListBoxModel::SelColor2, MorphListBoxModel::setSelColor2;
    using MorphListBoxModel::SelTextColor, MorphListBoxModel::setSelTextColor;
    using MorphListBoxModel::TextColor, MorphListBoxModel::setTextColor;
    using MorphListBoxModel::ThumbBorderColor, MorphListBoxModel::setThumbBorderColor;
    using MorphListBoxModel::ThumbColor1, MorphListBoxModel::setThumbColor1;
    using MorphListBoxModel::ThumbColor2, MorphListBoxModel::setThumbColor2;
    using MorphListBoxModel::TrackBarColor1, MorphListBoxModel::setTrackBarColor1;
    using MorphListBoxModel::TrackBarColor2, MorphListBoxModel::setTrackBarColor2;
    using MorphListBoxModel::TrackClickColor1, MorphListBoxModel::setTrackClickColor1;
    using MorphListBoxModel::TrackClickColor2, MorphListBoxModel::setTrackClickColor2;

    // ---- host API: other properties -----------------------------------------------------------------
    using MorphListBoxModel::AutoRedraw, MorphListBoxModel::setAutoRedraw;
    using MorphListBoxModel::BackAngle, MorphListBoxModel::setBackAngle;
    using MorphListBoxModel::BackMiddleOut, MorphListBoxModel::setBackMiddleOut;
    using MorphListBoxModel::BorderMiddleOut, MorphListBoxModel::setBorderMiddleOut;
    using MorphListBoxModel::BorderWidth, MorphListBoxModel::setBorderWidth;
    using MorphListBoxModel::CheckStyle, MorphListBoxModel::setCheckStyle;
    using MorphListBoxModel::CircularGradient, MorphListBoxModel::setCircularGradient;
    using MorphListBoxModel::CurveBottomLeft, MorphListBoxModel::setCurveBottomLeft;
    using MorphListBoxModel::CurveBottomRight, MorphListBoxModel::setCurveBottomRight;
    using MorphListBoxModel::CurveTopLeft, MorphListBoxModel::setCurveTopLeft;
    using MorphListBoxModel::CurveTopRight, MorphListBoxModel::setCurveTopRight;
    using MorphListBoxModel::DblClickBehavior, MorphListBoxModel::setDblClickBehavior;
    using MorphListBoxModel::DisPicture, MorphListBoxModel::setDisPicture;
    using MorphListBoxModel::DisPictureMode, MorphListBoxModel::setDisPictureMode;
    using MorphListBoxModel::DragEnabled, MorphListBoxModel::setDragEnabled;
    using MorphListBoxModel::Enabled;
    using MorphListBoxModel::ItemImageSize, MorphListBoxModel::setItemImageSize;
    using MorphListBoxModel::ListFont, MorphListBoxModel::setListFont;
    using MorphListBoxModel::MultiSelect, MorphListBoxModel::setMultiSelect;
    using MorphListBoxModel::Picture, MorphListBoxModel::setPicture;
    using MorphListBoxModel::PictureMode, MorphListBoxModel::setPictureMode;
    using MorphListBoxModel::RedrawFlag, MorphListBoxModel::setRedrawFlag;
    using MorphListBoxModel::RightToLeft, MorphListBoxModel::setRightToLeft;
    using MorphListBoxModel::ScaleMode, MorphListBoxModel::setScaleMode;
    using MorphListBoxModel::ShowItemImages, MorphListBoxModel::setShowItemImages;
    using MorphListBoxModel::ShowSelectRect, MorphListBoxModel::setShowSelectRect;
    using MorphListBoxModel::SortAsNumeric, MorphListBoxModel::setSortAsNumeric;
    using MorphListBoxModel::Sorted, MorphListBoxModel::setSorted;
    using MorphListBoxModel::Theme, MorphListBoxModel::setTheme;
    // QWidget has these names too: the control's own meaning wins.
    void setEnabled(bool v);
    void setStyle(qint32 v) { MorphListBoxModel::setStyle(v); }
    qint32 Style() const { return MorphListBoxModel::Style(); }

    // ---- the container's side -----------------------------------------------------------------------
    // Run time (true) or design time; decides the restricted properties.
    using MorphListBoxModel::setUserMode;
    using MorphListBoxModel::userMode;
    // A new control, or one loaded from stored properties.
    void initProperties();
    void readProperties(const PropertyBag &bag);
    // The persistent surface (the control's device context), as paintEvent shows it.
    const QImage &surface() const { return m_Surface; }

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
    // What assistive tools read as an item's description (its tool tip's words), from the host; none
    // unless set.
    void setItemDescriber(std::function<QString(int index)> describe)
    {
        m_describeItem = std::move(describe);
    }
    QString itemDescription(int index) const { return m_describeItem ? m_describeItem(index) : QString(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // System colours are read from the palette when the gradients are built: a new palette rebuilds them.
    void changeEvent(QEvent *event) override;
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
    friend class ListProbe;
    friend class MorphListBoxAccessible;
    friend class MorphListBoxItemAccessible;
    friend void notifyListAccessibility(MorphListBox *list);

    Ambient ambient() const;
    // OLE colour to RGB: plain COLORREFs pass, system colours (high bit set) come from the palette,
    // anything else gives -1 (all bits set).
    quint32 TranslateColour(OleColor colour) const;

    // ---- drawing pipeline ---------------------------------------------------------------------------
    void RebuildAll();
    // The gradient bitmaps flagged in `which` (BackgroundGradient ... ThumbGradient), from the current
    // colours; RebuildAll builds all six.
    void rebuildGradients(Effects which);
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
    void showFocus(bool focused);
    // Show the surface on screen.
    void Present() { update(); }

    // ---- scrollbar (Scrollbar.cpp; drawing in DrawScrollbar.cpp) ------------------------------------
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

    // ---- input (ListInput.cpp): the handlers with the control's own arguments -----------------------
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
    // Flips the item's selection flag and counts it in SelCount; returns the new flag.
    bool toggleSelected(qint32 index);

    // How clicks and keys select: check boxes (Style 1), else by MultiSelect 0, 1, 2. Any other
    // MultiSelect value selects nothing by mouse or key.
    enum class SelectionMode { CheckBox, Single, Simple, Extended, None };
    SelectionMode selectionMode() const;
    // The navigation keys' rules, one routine per selection mode. Key is Space, PageUp ... Down and the
    // list is not empty.
    void keyDownCheckBox(qint16 Key);
    void keyDownSingle(qint16 Key);
    void keyDownSimple(qint16 Key);
    void keyDownExtended(qint16 Key);
    // Home, End, PageUp, PageDown: the page the key moves to (ScrollToTop ... PageDownRange).
    void scrollForKey(qint16 Key);
    // After scrollForKey: the row a page key puts the caret on.
    qint32 pageEdgeFor(qint16 Key) const;
    // The item is the page's last row (dir 1) or first row (dir -1).
    bool atPageEdge(qint32 index, int dir) const;
    // The caret row drawn again, with or without its focus mark (when the caret names an item).
    void drawCaretRow(bool withFocus);

    // Image size of item images: ItemImageSize, or the row height when that is 0.
    int imageSize() const { return ItemImageSize() != 0 ? ItemImageSize() : m_RowHeight; }
    bool pictureUsable() const
    {
        return !m_CurPicture.isNull() && m_CurPicture.width() > 0 && m_CurPicture.height() > 0;
    }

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
    // An accessibility tool picked the item: select it as a click on it would.
    void pickItem(qint32 index);
    // An accessibility tool toggled the item (check boxes or multiple selection): its flag flips and
    // the caret goes to it.
    void toggleItem(qint32 index);
    // An accessibility tool moved the focus to the item: the caret follows, the selection stays.
    void moveCaretTo(qint32 index);

    // ---- layout and caches, read by the scrollbar and input code ------------------------------------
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

    qint32 m_ThumbLengthFor[3] = {-1, -1, -1}; // ListCount, rows and track length the thumb was sized for

    QImage m_Surface;
    QFont m_Font;
    bool m_Built = false; // RebuildAll has run: surfaces and layout exist
    std::function<QString(int)> m_describeItem;
};

} // namespace morphlistbox
