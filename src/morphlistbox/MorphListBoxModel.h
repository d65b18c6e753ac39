#pragma once

#include "morphlistbox/ItemStore.h"
#include "morphlistbox/ListBoxError.h"
#include "morphlistbox/MorphListBoxView.h"
#include "morphlistbox/PropertyBag.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>

namespace morphlistbox {

using OleColor = quint32; // 0x00BBGGRR, or a system colour with the high bit set

// What the container tells the control about its surroundings.
struct Ambient
{
    FontDesc font;          // the container's ambient font: ListFont's default
    bool userMode = true;   // true at run time, false in a designer
    bool autoRedraw = true; // the surface's own settings, mirrored by AutoRedraw and ScaleMode
    qint16 scaleMode = 3;   // pixels
};

// The list control's state without its window: the items, the counters and indices, the selection,
// every property with its default, the colour themes and the property bag. It never draws. Where the
// control redraws, it calls its MorphListBoxView (see MorphListBoxView.h): list operations call
// drawList(-1) / drawItem() + present() / drawCleared() / present(); property assignments call
// propertyEffects(flags of the work to do) and then propertyChanged(name). With no view set the calls
// go nowhere.
//
// Misuse throws ListBoxError (9, 382, 387, 393; 53 and 481 from AddImage) before anything changes.
//
// Naming: the host-facing members carry the control's own names (AddItem, ListIndex, setBackColor1).
// The state itself is private; the control that owns the model works on it directly, tests go through
// ModelProbe (ModelProbe.h).
class MorphListBoxModel
{
public:
    MorphListBoxModel();
    virtual ~MorphListBoxModel() = default;

    void setView(MorphListBoxView *view) { m_view = view; }
    MorphListBoxView *view() const { return m_view; }

    // Run time (true) or design time; decides the restricted properties.
    bool userMode() const { return m_UserMode; }
    void setUserMode(bool run) { m_UserMode = run; }

    // ---- list operations -------------------------------------------------------------------------
    void AddItem(const QString &ItemToAdd, qint32 Index = -1);
    void RemoveItem(qint32 Index);
    void Clear();
    void ClearOrSelect(qint32 StartIdx = -1, qint32 EndIdx = -1, bool SelectFlag = false);
    void Sort(bool SortAscending = true);
    void ReverseStringArray();
    qint32 FindIndex(const QString &sStringToMatch, bool CaseSensitive = true) const;
    void DisplayFrom(qint32 ItemIndex);
    qint32 MouseOverIndex(float YPos) const;
    void Refresh();
    // Loads a picture file (any format Qt reads: BMP, ICO, PNG, JPEG, GIF, ...). Throws 53 when the
    // file is missing, 481 when it is not a readable picture; the image list is then unchanged.
    void AddImage(const QString &ImagePath);

    // ---- index-based and counting properties -----------------------------------------------------
    QString List(qint32 Index) const; // empty when Index names no item
    qint32 ItemData(qint32 Index) const;
    void setItemData(qint32 Index, qint32 value);
    qint32 ImageIndex(qint32 Index) const;
    void setImageIndex(qint32 Index, qint32 value);
    bool Selected(qint32 Index) const;
    void setSelected(qint32 Index, bool value);
    qint32 ListIndex() const { return m_ListIndex; }
    void setListIndex(qint32 value);
    qint32 NewIndex() const { return m_NewIndex; }
    void setNewIndex(qint32 value);
    qint32 ListCount() const { return qint32(m_Items.size()); }
    qint32 SelCount() const { return m_SelCount; }
    QString Text() const; // the text of item ListIndex, empty when none
    qint32 TopIndex() const { return m_TopIndex; }

    // ---- selection primitives for the input code ---------------------------------------------------
    // Sets the flags From..To (either order; positions without an item skipped). m_SelCount untouched.
    void SetSelectedRange(qint32 From, qint32 To, bool Flag);
    // The click/drag/key selection step on m_ActiveIndex. CountIt matters in extended mode only.
    void ActivateItem(bool CountIt = true);
    bool IsItemVisible(qint32 Index) const { return m_FirstVisible <= Index && Index <= m_LastVisible; }
    // The row of the visible page containing Y (binary search over m_RowTop); m_VisibleRows >= 1.
    qint32 RowFromY(float Y) const;
    // Inside the border and outside the scrollbar strip (uses m_ScaleWidth/m_ScaleHeight).
    bool IsInListArea(float X, float Y) const;

    // Raw item access for drawing and input: no error, no redraw. An index that names no item (a
    // caret left outside the list, say) reads as an empty, unselected item without image, and
    // setItemSelected ignores it.
    const QString &itemText(qint32 i) const;
    bool itemSelected(qint32 i) const { return hasItem(i) && m_Items.at(i).selected; }
    void setItemSelected(qint32 i, bool b) // m_SelCount untouched
    {
        if (hasItem(i))
            m_Items.at(i).selected = b;
    }
    qint32 itemImage(qint32 i) const
    {
        return hasItem(i) && m_Items.at(i).hasImage ? m_Items.at(i).image : -1;
    }
    bool hasItem(qint32 i) const { return i >= 0 && i < ListCount(); }
    qint32 countSelected() const; // the number of set flags (RecountSelected)

    // ---- properties --------------------------------------------------------------------------------
    OleColor ArrowDownColor() const { return m_ArrowDownColor; }
    OleColor ArrowUpColor() const { return m_ArrowUpColor; }
    OleColor BackColor1() const { return m_BackColor1; }
    OleColor BackColor2() const { return m_BackColor2; }
    OleColor BorderColor1() const { return m_BorderColor1; }
    OleColor BorderColor2() const { return m_BorderColor2; }
    OleColor ButtonColor1() const { return m_ButtonColor1; }
    OleColor ButtonColor2() const { return m_ButtonColor2; }
    OleColor CheckboxArrowColor() const { return m_CheckboxArrowColor; }
    OleColor CheckBoxColor() const { return m_CheckBoxColor; }
    OleColor FocusRectColor() const { return m_FocusRectColor; }
    OleColor SelColor1() const { return m_SelColor1; }
    OleColor SelColor2() const { return m_SelColor2; }
    OleColor SelTextColor() const { return m_SelTextColor; }
    OleColor TextColor() const { return m_TextColor; }
    OleColor ThumbBorderColor() const { return m_ThumbBorderColor; }
    OleColor ThumbColor1() const { return m_ThumbColor1; }
    OleColor ThumbColor2() const { return m_ThumbColor2; }
    OleColor TrackBarColor1() const { return m_TrackBarColor1; }
    OleColor TrackBarColor2() const { return m_TrackBarColor2; }
    OleColor FocusBorderColor1() const { return m_FocusBorderColor1; }
    OleColor FocusBorderColor2() const { return m_FocusBorderColor2; }
    OleColor TrackClickColor1() const { return m_TrackClickColor1; }
    OleColor TrackClickColor2() const { return m_TrackClickColor2; }
    OleColor DisArrowDownColor() const { return m_DisArrowDownColor; }
    OleColor DisArrowUpColor() const { return m_DisArrowUpColor; }
    OleColor DisBackColor1() const { return m_DisBackColor1; }
    OleColor DisBackColor2() const { return m_DisBackColor2; }
    OleColor DisBorderColor1() const { return m_DisBorderColor1; }
    OleColor DisBorderColor2() const { return m_DisBorderColor2; }
    OleColor DisButtonColor1() const { return m_DisButtonColor1; }
    OleColor DisButtonColor2() const { return m_DisButtonColor2; }
    OleColor DisCheckboxArrowColor() const { return m_DisCheckboxArrowColor; }
    OleColor DisCheckboxColor() const { return m_DisCheckboxColor; }
    OleColor DisFocusRectColor() const { return m_DisFocusRectColor; }
    OleColor DisSelColor1() const { return m_DisSelColor1; }
    OleColor DisSelColor2() const { return m_DisSelColor2; }
    OleColor DisSelTextColor() const { return m_DisSelTextColor; }
    OleColor DisTextColor() const { return m_DisTextColor; }
    OleColor DisThumbBorderColor() const { return m_DisThumbBorderColor; }
    OleColor DisThumbColor1() const { return m_DisThumbColor1; }
    OleColor DisThumbColor2() const { return m_DisThumbColor2; }
    OleColor DisTrackbarColor1() const { return m_DisTrackbarColor1; }
    OleColor DisTrackbarColor2() const { return m_DisTrackbarColor2; }

    void setArrowDownColor(OleColor v);
    void setArrowUpColor(OleColor v);
    void setBackColor1(OleColor v);
    void setBackColor2(OleColor v);
    void setBorderColor1(OleColor v);
    void setBorderColor2(OleColor v);
    void setButtonColor1(OleColor v);
    void setButtonColor2(OleColor v);
    void setCheckboxArrowColor(OleColor v);
    void setCheckBoxColor(OleColor v);
    void setFocusRectColor(OleColor v);
    void setSelColor1(OleColor v);
    void setSelColor2(OleColor v);
    void setSelTextColor(OleColor v);
    void setTextColor(OleColor v);
    void setThumbBorderColor(OleColor v);
    void setThumbColor1(OleColor v);
    void setThumbColor2(OleColor v);
    void setTrackBarColor1(OleColor v);
    void setTrackBarColor2(OleColor v);
    void setFocusBorderColor1(OleColor v);
    void setFocusBorderColor2(OleColor v);
    void setTrackClickColor1(OleColor v);
    void setTrackClickColor2(OleColor v);
    void setDisArrowDownColor(OleColor v);
    void setDisArrowUpColor(OleColor v);
    void setDisBackColor1(OleColor v);
    void setDisBackColor2(OleColor v);
    void setDisBorderColor1(OleColor v);
    void setDisBorderColor2(OleColor v);
    void setDisButtonColor1(OleColor v);
    void setDisButtonColor2(OleColor v);
    void setDisCheckboxArrowColor(OleColor v);
    void setDisCheckboxColor(OleColor v);
    void setDisFocusRectColor(OleColor v);
    void setDisSelColor1(OleColor v);
    void setDisSelColor2(OleColor v);
    void setDisSelTextColor(OleColor v);
    void setDisTextColor(OleColor v);
    void setDisThumbBorderColor(OleColor v);
    void setDisThumbColor1(OleColor v);
    void setDisThumbColor2(OleColor v);
    void setDisTrackbarColor1(OleColor v);
    void setDisTrackbarColor2(OleColor v);

    bool AutoRedraw() const { return m_AutoRedraw; }
    void setAutoRedraw(bool v);
    float BackAngle() const { return m_BackAngle; }
    void setBackAngle(float v); // clamped to 0 ... 360
    bool BackMiddleOut() const { return m_BackMiddleOut; }
    void setBackMiddleOut(bool v);
    bool BorderMiddleOut() const { return m_BorderMiddleOut; }
    void setBorderMiddleOut(bool v);
    qint16 BorderWidth() const { return m_BorderWidth; }
    void setBorderWidth(qint16 v);
    qint32 CheckStyle() const { return m_CheckStyle; }
    void setCheckStyle(qint32 v);
    bool CircularGradient() const { return m_CircularGradient; }
    void setCircularGradient(bool v);
    qint32 CurveBottomLeft() const { return m_CurveBottomLeft; }
    void setCurveBottomLeft(qint32 v);
    qint32 CurveBottomRight() const { return m_CurveBottomRight; }
    void setCurveBottomRight(qint32 v);
    qint32 CurveTopLeft() const { return m_CurveTopLeft; }
    void setCurveTopLeft(qint32 v);
    qint32 CurveTopRight() const { return m_CurveTopRight; }
    void setCurveTopRight(qint32 v);
    qint32 DblClickBehavior() const { return m_DblClickBehavior; }
    void setDblClickBehavior(qint32 v); // 382 at run time
    const QImage &DisPicture() const { return m_DisPicture; }
    void setDisPicture(const QImage &v);
    qint32 DisPictureMode() const { return m_DisPictureMode; }
    void setDisPictureMode(qint32 v);
    bool DragEnabled() const { return m_DragEnabled; }
    void setDragEnabled(bool v); // dragging follows m_DragEnabledAtLoad
    bool Enabled() const { return m_Enabled; }
    void setEnabled(bool v);
    qint32 ItemImageSize() const { return m_ItemImageSize; }
    void setItemImageSize(qint32 v);
    const FontDesc &ListFont() const { return m_ListFont; }
    void setListFont(const FontDesc &v);
    qint32 MultiSelect() const { return m_MultiSelect; }
    void setMultiSelect(qint32 v); // 382 at run time
    const QImage &Picture() const { return m_Picture; }
    void setPicture(const QImage &v);
    qint32 PictureMode() const;    // 393 at run time
    void setPictureMode(qint32 v); // 382 at run time
    bool RedrawFlag() const;       // 393 at run time; internal code reads m_RedrawFlag
    void setRedrawFlag(bool v);    // 387 at design time
    bool RightToLeft() const { return m_RightToLeft; }
    void setRightToLeft(bool v);
    qint16 ScaleMode() const { return m_ScaleMode; }
    void setScaleMode(qint16 v);
    bool ShowItemImages() const { return m_ShowItemImages; }
    void setShowItemImages(bool v);
    bool ShowSelectRect() const { return m_ShowSelectRect; }
    void setShowSelectRect(bool v);
    bool SortAsNumeric() const { return m_SortAsNumeric; }
    void setSortAsNumeric(bool v);
    bool Sorted() const { return m_Sorted; }
    void setSorted(bool v);
    qint32 Style() const { return m_Style; }
    void setStyle(qint32 v); // 382 at run time
    qint32 Theme() const { return m_Theme; }
    void setTheme(qint32 v);

    // True for single selection (standard style and MultiSelect 0); every other combination is the
    // multiple/check-box case.
    bool isSingleSelection() const { return m_Style == 0 && m_MultiSelect == 0; }

    // Fills the current colour set from the normal or the disabled properties.
    void ApplyNormalColours();
    void ApplyDisabledColours();

    // ---- persistence -------------------------------------------------------------------------------
    // A new control placed on a form.
    void InitProperties(const Ambient &ambient);
    // A form with the control opened or started.
    void ReadProperties(const PropertyBag &bag, const Ambient &ambient);
    // The form saved (designer): every persisted property, defaults omitted.
    void WriteProperties(PropertyBag &bag, const Ambient &ambient) const;

    // ---- page layout, as the control last laid it out ---------------------------------------------
    qint32 firstVisible() const { return m_FirstVisible; }
    qint32 lastVisible() const { return m_LastVisible; }
    qint32 visibleRows() const { return m_VisibleRows; }
    // Top of the row'th row of the page (0 ... visibleRows() - 1).
    qint32 rowTop(qint32 row) const { return m_RowTop[size_t(row)]; }
    // The caret (the item with the focus mark) and the item the last click or key acted on.
    qint32 focusIndex() const { return m_FocusIndex; }
    qint32 activeIndex() const { return m_ActiveIndex; }
    bool scrollbarVisible() const { return m_ScrollbarVisible; }
    qint32 scrollbarWidth() const { return m_ScrollbarWidth; }
    // The surface's inner size in pixels (ScaleWidth, ScaleHeight).
    qint32 scaleWidth() const { return m_ScaleWidth; }
    qint32 scaleHeight() const { return m_ScaleHeight; }

private:
    // The control is the model's owner (a private base): its drawing and input routines read the
    // properties through the getters above but keep the run-time state below (indices, counters, page
    // layout, current colours, pointer) as their own. ModelProbe lets tests read and arrange it.
    friend class MorphListBox;
    friend class ModelProbe;
    struct PropertyTables; // the persisted and themed fields, by name

    ItemStore m_Items;
    QList<QImage> m_Images;
    qint32 m_ImageCount = 0;

    qint32 m_ListIndex = -1;
    qint32 m_NewIndex = -1;
    qint32 m_SelCount = 0;
    qint32 m_TopIndex = 0;
    qint32 m_FirstVisible = -1;
    qint32 m_LastVisible = -1;
    qint32 m_VisibleRows = 0;
    static constexpr int kRowTableSize = 100;
    std::array<qint32, kRowTableSize> m_RowTop{};
    qint32 m_FocusIndex = 0;
    qint32 m_ActiveIndex = -1;

    bool m_ThumbLengthDirty = true;
    bool m_ScrollbarVisible = false;
    qint32 m_ScrollbarWidth = 0; // 15 while the scrollbar is shown
    bool m_SortedAtLoad = false;
    bool m_AutoScrolling = false;
    bool m_DragEnabledAtLoad = false;
    bool m_RecaptureBackground = false;

    // The surface's inner size in pixels (ScaleWidth, ScaleHeight) and the last pointer position;
    // the widget keeps them current.
    qint32 m_ScaleWidth = 0;
    qint32 m_ScaleHeight = 0;
    float m_MouseX = 0;
    float m_MouseY = 0;

    // Current colour set (filled by ApplyNormalColours / ApplyDisabledColours; the focus look replaces
    // the border pair).
    OleColor m_CurArrowDownColor = 0, m_CurArrowUpColor = 0;
    OleColor m_CurBackColor1 = 0, m_CurBackColor2 = 0;
    OleColor m_CurBorderColor1 = 0, m_CurBorderColor2 = 0;
    OleColor m_CurButtonColor1 = 0, m_CurButtonColor2 = 0;
    OleColor m_CurCheckboxArrowColor = 0, m_CurCheckBoxColor = 0;
    OleColor m_CurFocusRectColor = 0;
    QImage m_CurPicture;
    qint32 m_CurPictureMode = 0;
    OleColor m_CurSelColor1 = 0, m_CurSelColor2 = 0, m_CurSelTextColor = 0;
    OleColor m_CurTextColor = 0;
    OleColor m_CurThumbBorderColor = 0, m_CurThumbColor1 = 0, m_CurThumbColor2 = 0;
    OleColor m_CurTrackBarColor1 = 0, m_CurTrackBarColor2 = 0;

    // Property storage, with the defaults of a new control.
    OleColor m_ArrowDownColor = 0x000000;
    OleColor m_ArrowUpColor = 0xE0E0E0;
    OleColor m_BackColor1 = 0x606060;
    OleColor m_BackColor2 = 0xE0E0E0;
    OleColor m_BorderColor1 = 0x000000;
    OleColor m_BorderColor2 = 0x000000;
    OleColor m_ButtonColor1 = 0x000000;
    OleColor m_ButtonColor2 = 0xC0C0C0;
    OleColor m_CheckboxArrowColor = 0x000000;
    OleColor m_CheckBoxColor = 0x000000;
    OleColor m_FocusRectColor = 0x000000;
    OleColor m_SelColor1 = 0xC0FFFF;
    OleColor m_SelColor2 = 0xC0FFFF;
    OleColor m_SelTextColor = 0x000000;
    OleColor m_TextColor = 0x000000;
    OleColor m_ThumbBorderColor = 0xE0E0E0;
    OleColor m_ThumbColor1 = 0x000000;
    OleColor m_ThumbColor2 = 0x909090;
    OleColor m_TrackBarColor1 = 0x606060;
    OleColor m_TrackBarColor2 = 0xE0E0E0;
    OleColor m_FocusBorderColor1 = 0x000000;
    OleColor m_FocusBorderColor2 = 0x000000;
    OleColor m_TrackClickColor1 = 0x000000;
    OleColor m_TrackClickColor2 = 0xE0E0E0;
    OleColor m_DisArrowDownColor = 0xC0C0C0;
    OleColor m_DisArrowUpColor = 0xC0C0C0;
    OleColor m_DisBackColor1 = 0x808080;
    OleColor m_DisBackColor2 = 0xC0C0C0;
    OleColor m_DisBorderColor1 = 0x000000;
    OleColor m_DisBorderColor2 = 0x000000;
    OleColor m_DisButtonColor1 = 0x404040;
    OleColor m_DisButtonColor2 = 0x808080;
    OleColor m_DisCheckboxArrowColor = 0x000000;
    OleColor m_DisCheckboxColor = 0x000000;
    OleColor m_DisFocusRectColor = 0x808080;
    OleColor m_DisSelColor1 = 0x808080;
    OleColor m_DisSelColor2 = 0xC0C0C0;
    OleColor m_DisSelTextColor = 0x808080;
    OleColor m_DisTextColor = 0x404040;
    OleColor m_DisThumbBorderColor = 0x808080;
    OleColor m_DisThumbColor1 = 0x404040;
    OleColor m_DisThumbColor2 = 0x808080;
    OleColor m_DisTrackbarColor1 = 0x808080;
    OleColor m_DisTrackbarColor2 = 0xC0C0C0;

    bool m_AutoRedraw = true;
    float m_BackAngle = 45;
    bool m_BackMiddleOut = true;
    bool m_BorderMiddleOut = true;
    qint16 m_BorderWidth = 1;
    qint32 m_CheckStyle = 1;
    bool m_CircularGradient = false;
    qint32 m_CurveBottomLeft = 0;
    qint32 m_CurveBottomRight = 0;
    qint32 m_CurveTopLeft = 0;
    qint32 m_CurveTopRight = 0;
    qint32 m_DblClickBehavior = 1;
    QImage m_DisPicture;
    qint32 m_DisPictureMode = 0;
    bool m_DragEnabled = false;
    bool m_Enabled = true;
    qint32 m_ItemImageSize = 0;
    FontDesc m_ListFont;
    qint32 m_MultiSelect = 0;
    QImage m_Picture;
    qint32 m_PictureMode = 0;
    bool m_RedrawFlag = true;
    bool m_RightToLeft = false;
    qint16 m_ScaleMode = 3;
    bool m_ShowItemImages = false;
    bool m_ShowSelectRect = true;
    bool m_SortAsNumeric = false;
    bool m_Sorted = true;
    qint32 m_Style = 0;
    qint32 m_Theme = 2;
    QString m_Text;

    void effects(MorphListBoxView::Effects e);
    void changed(QStringView name);
    void requireRunTime() const;    // 387 at design time
    void requireDesignTime() const; // 382 at run time
    qint32 requireItem(qint32 Index) const;
    void setColour(OleColor &member, OleColor v, MorphListBoxView::Effects e, QStringView name);
    template <class T> void setPlain(T &member, const T &v, MorphListBoxView::Effects e, QStringView name);
    qint32 sortedPosition(const QString &text) const;
    void applyTheme(int t);
    void resetToDefaults();

    MorphListBoxView *m_view = nullptr;
    bool m_UserMode = true;
};

} // namespace morphlistbox
