// The list control's properties: assignment side effects, the colour themes and persistence.
#include "morphlistbox/MorphListBoxModel.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace morphlistbox {

using Effect = MorphListBoxView::Effect;
using Effects = MorphListBoxView::Effects;

namespace {

// Most appearance setters end in this pair, so a change is redrawn and then shown. The first flag
// is wrapped in Effects so that | joins flag sets, not bare enumerators.
constexpr Effects kRepaint = Effects(Effect::Repaint) | Effect::Present;

using M = MorphListBoxModel;

} // namespace

// The tables name the stored fields themselves, so they are the model's own (nested) class.
struct MorphListBoxModel::PropertyTables
{
    // One row ties a stored key to its field, and the same row drives resetting, loading and
    // saving. The array sizes are written out by hand: an extra row fails to compile, but a size
    // larger than the row count leaves an empty name and a null member pointer, which the loops
    // would then dereference. Change the row and the count together.
    struct ColourProp
    {
        // Only a view: it stays valid because each row points at a string literal, which lives as
        // long as the program.
        QStringView name;
        OleColor M::*member;
    };

    // Every colour property, in the order the form stores them.
    static inline const std::array<ColourProp, 44> kColours{{
        {u"ArrowDownColor", &M::m_ArrowDownColor},
        {u"ArrowUpColor", &M::m_ArrowUpColor},
        {u"BackColor1", &M::m_BackColor1},
        {u"BackColor2", &M::m_BackColor2},
        {u"BorderColor1", &M::m_BorderColor1},
        {u"BorderColor2", &M::m_BorderColor2},
        {u"ButtonColor1", &M::m_ButtonColor1},
        {u"ButtonColor2", &M::m_ButtonColor2},
        {u"CheckboxArrowColor", &M::m_CheckboxArrowColor},
        {u"CheckBoxColor", &M::m_CheckBoxColor},
        {u"FocusRectColor", &M::m_FocusRectColor},
        {u"SelColor1", &M::m_SelColor1},
        {u"SelColor2", &M::m_SelColor2},
        {u"SelTextColor", &M::m_SelTextColor},
        {u"TextColor", &M::m_TextColor},
        {u"ThumbBorderColor", &M::m_ThumbBorderColor},
        {u"ThumbColor1", &M::m_ThumbColor1},
        {u"ThumbColor2", &M::m_ThumbColor2},
        {u"TrackBarColor1", &M::m_TrackBarColor1},
        {u"TrackBarColor2", &M::m_TrackBarColor2},
        {u"FocusBorderColor1", &M::m_FocusBorderColor1},
        {u"FocusBorderColor2", &M::m_FocusBorderColor2},
        {u"TrackClickColor1", &M::m_TrackClickColor1},
        {u"TrackClickColor2", &M::m_TrackClickColor2},
        {u"DisArrowDownColor", &M::m_DisArrowDownColor},
        {u"DisArrowUpColor", &M::m_DisArrowUpColor},
        {u"DisBackColor1", &M::m_DisBackColor1},
        {u"DisBackColor2", &M::m_DisBackColor2},
        {u"DisBorderColor1", &M::m_DisBorderColor1},
        {u"DisBorderColor2", &M::m_DisBorderColor2},
        {u"DisButtonColor1", &M::m_DisButtonColor1},
        {u"DisButtonColor2", &M::m_DisButtonColor2},
        {u"DisCheckboxArrowColor", &M::m_DisCheckboxArrowColor},
        {u"DisCheckboxColor", &M::m_DisCheckboxColor},
        {u"DisFocusRectColor", &M::m_DisFocusRectColor},
        {u"DisSelColor1", &M::m_DisSelColor1},
        {u"DisSelColor2", &M::m_DisSelColor2},
        {u"DisSelTextColor", &M::m_DisSelTextColor},
        {u"DisTextColor", &M::m_DisTextColor},
        {u"DisThumbBorderColor", &M::m_DisThumbBorderColor},
        {u"DisThumbColor1", &M::m_DisThumbColor1},
        {u"DisThumbColor2", &M::m_DisThumbColor2},
        {u"DisTrackbarColor1", &M::m_DisTrackbarColor1},
        {u"DisTrackbarColor2", &M::m_DisTrackbarColor2},
    }};

    // Boolean fields that are loaded and saved as they stand. AutoRedraw is absent because it
    // comes from the ambient settings, not from the bag.
    struct BoolProp
    {
        QStringView name;
        bool M::*member;
    };
    // Going through the member pointer skips the property accessors, so RedrawFlag can be saved at
    // run time even though its getter throws then.
    static inline const std::array<BoolProp, 10> kBools{{
        {u"BackMiddleOut", &M::m_BackMiddleOut},
        {u"BorderMiddleOut", &M::m_BorderMiddleOut},
        {u"CircularGradient", &M::m_CircularGradient},
        {u"DragEnabled", &M::m_DragEnabled},
        {u"Enabled", &M::m_Enabled},
        {u"RedrawFlag", &M::m_RedrawFlag},
        {u"RightToLeft", &M::m_RightToLeft},
        {u"ShowItemImages", &M::m_ShowItemImages},
        {u"ShowSelectRect", &M::m_ShowSelectRect},
        {u"SortAsNumeric", &M::m_SortAsNumeric},
    }};

    // Only qint32 fields fit this pointer type. BorderWidth is a qint16, so it is reset, read and
    // written on its own.
    struct LongProp
    {
        QStringView name;
        qint32 M::*member;
    };
    // Sorted is a Boolean handled on its own; ListIndex is saved but never read back; SelCount is saved
    // but not read back either (items are never stored, so a loaded list has no selected item).
    static inline const std::array<LongProp, 12> kLongs{{
        {u"CheckStyle", &M::m_CheckStyle},
        {u"CurveBottomLeft", &M::m_CurveBottomLeft},
        {u"CurveBottomRight", &M::m_CurveBottomRight},
        {u"CurveTopLeft", &M::m_CurveTopLeft},
        {u"CurveTopRight", &M::m_CurveTopRight},
        {u"DblClickBehavior", &M::m_DblClickBehavior},
        {u"DisPictureMode", &M::m_DisPictureMode},
        {u"ItemImageSize", &M::m_ItemImageSize},
        {u"MultiSelect", &M::m_MultiSelect},
        {u"NewIndex", &M::m_NewIndex},
        {u"PictureMode", &M::m_PictureMode},
        {u"Style", &M::m_Style},
    }};

    // The built-in schemes 1 ... 8 (teal, grey, blue, red, green, purple, olive, brown).
    struct ThemeColour
    {
        // The 23 rows cover the normal colours except TextColor, which applyTheme sets to black
        // for all eight schemes.
        OleColor M::*member;
        // Indexed by theme number minus one. Values are in OLE order, 0xBBGGRR, so 0xC00000 is a
        // blue and 0x000080 a dark red.
        std::array<OleColor, 8> value;
    };
    // Columns are schemes and rows are fields, so a ninth scheme needs a ninth value in every row,
    // a wider array in ThemeColour and a higher upper bound in setTheme.
    static inline const std::array<ThemeColour, 23> kThemeColours{{
        {&M::m_ArrowDownColor,
         {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x800080, 0x008080, 0x004080}},
        {&M::m_ArrowUpColor,
         {0xFFFF00, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFF00FF, 0x00FFFF, 0xC0E0FF}},
        {&M::m_BackColor1, {0x808000, 0x606060, 0xC00000, 0x000080, 0x008000, 0x800080, 0x008080, 0x004080}},
        {&M::m_BackColor2, {0xFFFF80, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFF80FF, 0x80FFFF, 0x80C0FF}},
        {&M::m_BorderColor1,
         {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x404080}},
        {&M::m_BorderColor2,
         {0xFFFF00, 0xE0E0E0, 0xFF8080, 0x8080FF, 0x80FF80, 0xFF80FF, 0x80FFFF, 0x80C0FF}},
        {&M::m_ButtonColor1,
         {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x404080}},
        {&M::m_ButtonColor2,
         {0x808000, 0xC0C0C0, 0xFF8080, 0x8080FF, 0x80FF80, 0x800080, 0x008080, 0x0080FF}},
        {&M::m_CheckboxArrowColor,
         {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x000000}},
        {&M::m_CheckBoxColor,
         {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x000000}},
        {&M::m_FocusBorderColor1,
         {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x404080}},
        {&M::m_FocusBorderColor2,
         {0xC0C000, 0x808080, 0xFF0000, 0x0000FF, 0x00C000, 0xC000C0, 0x00C0C0, 0x0080FF}},
        {&M::m_FocusRectColor,
         {0xFFFFC0, 0xFFFFFF, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFFC0FF, 0xC0FFFF, 0xC0E0FF}},
        {&M::m_SelColor1, {0x808000, 0x404040, 0x800000, 0x000080, 0x008000, 0x800080, 0x008080, 0x004080}},
        {&M::m_SelColor2, {0x808000, 0x404040, 0x800000, 0x000080, 0x008000, 0x800080, 0x008080, 0x004080}},
        {&M::m_SelTextColor,
         {0xFFFFC0, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFFC0FF, 0xC0FFFF, 0xC0E0FF}},
        {&M::m_ThumbBorderColor,
         {0xFFFF00, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFF00FF, 0x00FFFF, 0x0080FF}},
        {&M::m_ThumbColor1, {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x404080}},
        {&M::m_ThumbColor2, {0x808000, 0x909090, 0xFF8080, 0x8080FF, 0x00FF00, 0x800080, 0x008080, 0x0040C0}},
        {&M::m_TrackBarColor1,
         {0x808000, 0x606060, 0x800000, 0x000080, 0x008000, 0x800080, 0x008080, 0x004080}},
        {&M::m_TrackBarColor2,
         {0xFFFFC0, 0xE0E0E0, 0xFFC0C0, 0xC0C0FF, 0xC0FFC0, 0xFFC0FF, 0xC0FFFF, 0xC0E0FF}},
        {&M::m_TrackClickColor1,
         {0x404000, 0x000000, 0x400000, 0x000040, 0x004000, 0x400040, 0x004040, 0x404080}},
        {&M::m_TrackClickColor2,
         {0xFFFF80, 0xE0E0E0, 0xFF8080, 0x8080FF, 0x80FF80, 0xFF80FF, 0x80FFFF, 0x80C0FF}},
    }};

    // The disabled set every theme installs.
    static inline const std::array<std::pair<OleColor M::*, OleColor>, 20> kThemeDisabled{{
        {&M::m_DisArrowDownColor, 0xC0C0C0},     {&M::m_DisArrowUpColor, 0xC0C0C0},
        {&M::m_DisBackColor1, 0x808080},         {&M::m_DisBackColor2, 0xC0C0C0},
        {&M::m_DisBorderColor1, 0x000000},       {&M::m_DisBorderColor2, 0x000000},
        {&M::m_DisButtonColor1, 0x404040},       {&M::m_DisButtonColor2, 0x808080},
        {&M::m_DisCheckboxArrowColor, 0x000000}, {&M::m_DisCheckboxColor, 0x000000},
        {&M::m_DisFocusRectColor, 0x808080},     {&M::m_DisSelColor1, 0x808080},
        {&M::m_DisSelColor2, 0xC0C0C0},          {&M::m_DisSelTextColor, 0x808080},
        {&M::m_DisTextColor, 0x404040},          {&M::m_DisThumbBorderColor, 0x808080},
        {&M::m_DisThumbColor1, 0x404040},        {&M::m_DisThumbColor2, 0x808080},
        {&M::m_DisTrackbarColor1, 0x808080},     {&M::m_DisTrackbarColor2, 0xC0C0C0},
    }};
};

namespace {

// The property values of a control fresh from its constructor: the defaults read and written.
const M &defaults()
{
    // Built on first use and shared from then on, so a default changed in the constructor reaches
    // resetting, loading and saving together. The constructor must not call defaults() itself,
    // since that would re-enter this initialisation.
    static const M d;
    return d;
}

} // namespace

// The common path of the colour setters: store, trigger the effects, then announce the name. There
// is no test for an unchanged value, so assigning the same colour again still does the work and
// still notifies.
void MorphListBoxModel::setColour(OleColor &member, OleColor v, Effects e, QStringView name)
{
    // Stored first, so that whatever effects() triggers already finds the new value.
    member = v;
    effects(e);
    changed(name);
}

// The same three steps for fields of other types. T is deduced from both the field and the value,
// so the two must have exactly the same type; a qint32 passed for a qint16 field will not compile.
template <class T> void MorphListBoxModel::setPlain(T &member, const T &v, Effects e, QStringView name)
{
    member = v;
    effects(e);
    changed(name);
}

// ---- colours --------------------------------------------------------------------------------------

#define KESTRUN_COLOUR_SETTER(Name, Work)                                                                    \
    void MorphListBoxModel::set##Name(OleColor v)                                                            \
    {                                                                                                        \
        setColour(m_##Name, v, Work, u"" #Name);                                                             \
    }

namespace {
// Each of these sets names the cached gradient that depends on the colour and adds the drawing
// needed to show it. A colour that feeds no gradient uses kRepaint alone.
constexpr Effects kBack = Effects(Effect::BackgroundGradient) | kRepaint;
constexpr Effects kBorder = Effects(Effect::BorderGradients) | kRepaint;
constexpr Effects kSel = Effects(Effect::SelectionBarGradient) | kRepaint;
constexpr Effects kButton = Effects(Effect::ButtonGradient) | kRepaint;
// Thumb and track colours redraw the scrollbar and present it, without asking for the full
// Repaint.
constexpr Effects kThumb = Effects(Effect::ThumbGradient) | Effect::DrawScrollbar | Effect::Present;
constexpr Effects kTrack = Effects(Effect::TrackGradient) | Effect::DrawScrollbar | Effect::Present;
// Narrower still: only the track is drawn again, not the whole scrollbar.
constexpr Effects kTrackClick = Effects(Effect::TrackClickGradient) | Effect::DrawTrack | Effect::Present;
// The value is stored and announced, but nothing is rebuilt or drawn because of it.
constexpr Effects kNone = Effects(Effect::None);
} // namespace

// These setters write the m_ field and leave its m_Cur counterpart alone. Where there is one, it
// follows when ApplyNormalColours next runs, that is on enabling, on a theme change or on loading.
// The focus border and track click colours have no copy in the current set.
KESTRUN_COLOUR_SETTER(ArrowDownColor, kRepaint)
KESTRUN_COLOUR_SETTER(ArrowUpColor, kRepaint)
KESTRUN_COLOUR_SETTER(BackColor1, kBack)
KESTRUN_COLOUR_SETTER(BackColor2, kBack)
KESTRUN_COLOUR_SETTER(ButtonColor1, kButton)
KESTRUN_COLOUR_SETTER(ButtonColor2, kButton)
KESTRUN_COLOUR_SETTER(CheckboxArrowColor, kRepaint)
KESTRUN_COLOUR_SETTER(CheckBoxColor, kRepaint)
KESTRUN_COLOUR_SETTER(FocusRectColor, kRepaint)
KESTRUN_COLOUR_SETTER(SelColor1, kSel)
KESTRUN_COLOUR_SETTER(SelColor2, kSel)
KESTRUN_COLOUR_SETTER(SelTextColor, kRepaint)
KESTRUN_COLOUR_SETTER(TextColor, kRepaint)
KESTRUN_COLOUR_SETTER(ThumbBorderColor, kRepaint)
KESTRUN_COLOUR_SETTER(ThumbColor1, kThumb)
KESTRUN_COLOUR_SETTER(ThumbColor2, kThumb)
KESTRUN_COLOUR_SETTER(TrackBarColor1, kTrack)
KESTRUN_COLOUR_SETTER(TrackBarColor2, kTrack)
KESTRUN_COLOUR_SETTER(FocusBorderColor1, kBorder)
KESTRUN_COLOUR_SETTER(FocusBorderColor2, kBorder)
KESTRUN_COLOUR_SETTER(TrackClickColor1, kTrackClick)
KESTRUN_COLOUR_SETTER(TrackClickColor2, kTrackClick)
// The disabled set shows at the next rebuild (Enabled, Theme, loading).
KESTRUN_COLOUR_SETTER(DisArrowDownColor, kNone)
KESTRUN_COLOUR_SETTER(DisArrowUpColor, kNone)
KESTRUN_COLOUR_SETTER(DisBackColor1, kNone)
KESTRUN_COLOUR_SETTER(DisBackColor2, kNone)
KESTRUN_COLOUR_SETTER(DisBorderColor1, kNone)
KESTRUN_COLOUR_SETTER(DisBorderColor2, kNone)
KESTRUN_COLOUR_SETTER(DisButtonColor1, kNone)
KESTRUN_COLOUR_SETTER(DisButtonColor2, kNone)
KESTRUN_COLOUR_SETTER(DisCheckboxArrowColor, kNone)
KESTRUN_COLOUR_SETTER(DisCheckboxColor, kNone)
KESTRUN_COLOUR_SETTER(DisFocusRectColor, kNone)
KESTRUN_COLOUR_SETTER(DisSelColor1, kNone)
KESTRUN_COLOUR_SETTER(DisSelColor2, kNone)
KESTRUN_COLOUR_SETTER(DisSelTextColor, kNone)
KESTRUN_COLOUR_SETTER(DisTextColor, kNone)
KESTRUN_COLOUR_SETTER(DisThumbBorderColor, kNone)
KESTRUN_COLOUR_SETTER(DisThumbColor1, kNone)
KESTRUN_COLOUR_SETTER(DisThumbColor2, kNone)
KESTRUN_COLOUR_SETTER(DisTrackbarColor1, kNone)
KESTRUN_COLOUR_SETTER(DisTrackbarColor2, kNone)

#undef KESTRUN_COLOUR_SETTER

// The border pair is the one normal colour that reaches the current set at once.
void MorphListBoxModel::setBorderColor1(OleColor v)
{
    m_BorderColor1 = v;
    // The current copy is written before effects() runs, so the gradient work asked for by kBorder
    // comes after both fields agree.
    m_CurBorderColor1 = v;
    effects(kBorder);
    changed(u"BorderColor1");
}

void MorphListBoxModel::setBorderColor2(OleColor v)
{
    m_BorderColor2 = v;
    m_CurBorderColor2 = v;
    effects(kBorder);
    changed(u"BorderColor2");
}

// ---- other properties -----------------------------------------------------------------------------

void MorphListBoxModel::setAutoRedraw(bool v)
{
    // AutoRedraw and ScaleMode belong to the drawing surface. They are taken from the ambient
    // settings on creation and loading and are not written to the bag.
    setPlain(m_AutoRedraw, v, Effect::SurfaceSettings, u"AutoRedraw");
}

namespace {

// A full turn at most; NaN, which every comparison lets through, is no angle at all.
float clampedAngle(float v)
{
    // The NaN test has to come first, because std::clamp would hand NaN back unchanged. So 400
    // becomes 360, -15 becomes 0 and NaN becomes 0.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 360.0f);
}

} // namespace

// The stored angle can differ from the one passed in, and the change is announced even if clamping
// leads back to the old value.
void MorphListBoxModel::setBackAngle(float v)
{
    setPlain(m_BackAngle, clampedAngle(v), kBack, u"BackAngle");
}

void MorphListBoxModel::setBackMiddleOut(bool v)
{
    setPlain(m_BackMiddleOut, v, kBack, u"BackMiddleOut");
}

// Unlike BackMiddleOut, this asks for no gradient work; the stored value waits for a later rebuild
// of the border.
void MorphListBoxModel::setBorderMiddleOut(bool v)
{
    setPlain(m_BorderMiddleOut, v, kNone, u"BorderMiddleOut");
}

void MorphListBoxModel::setBorderWidth(qint16 v)
{
    // The border width takes room from the rows and the track as well, so the track gradients and
    // the row layout are recomputed along with the border itself.
    setPlain(m_BorderWidth, v,
             Effects(Effect::BorderGradients) | Effect::TrackGradient | Effect::TrackClickGradient |
                 Effect::ComputeRowLayout | kRepaint,
             u"BorderWidth");
}

void MorphListBoxModel::setCheckStyle(qint32 v)
{
    setPlain(m_CheckStyle, v, kRepaint, u"CheckStyle");
}

void MorphListBoxModel::setCircularGradient(bool v)
{
    setPlain(m_CircularGradient, v, kBack, u"CircularGradient");
}

void MorphListBoxModel::setCurveBottomLeft(qint32 v)
{
    setPlain(m_CurveBottomLeft, v, kRepaint, u"CurveBottomLeft");
}

void MorphListBoxModel::setCurveBottomRight(qint32 v)
{
    setPlain(m_CurveBottomRight, v, kRepaint, u"CurveBottomRight");
}

void MorphListBoxModel::setCurveTopLeft(qint32 v)
{
    setPlain(m_CurveTopLeft, v, kRepaint, u"CurveTopLeft");
}

void MorphListBoxModel::setCurveTopRight(qint32 v)
{
    setPlain(m_CurveTopRight, v, kRepaint, u"CurveTopRight");
}

void MorphListBoxModel::setDblClickBehavior(qint32 v)
{
    // The guard runs before anything is stored, so if it throws, the field keeps its value and no
    // change is announced. The other design-time setters keep the same order.
    requireDesignTime();
    setPlain(m_DblClickBehavior, v, kNone, u"DblClickBehavior");
}

void MorphListBoxModel::setDisPicture(const QImage &v)
{
    // Only the stored picture changes here. It reaches m_CurPicture when ApplyDisabledColours next
    // runs.
    m_DisPicture = v;
    // Raised before effects(), so the repaint it triggers already sees that the background has to
    // be captured again.
    m_RecaptureBackground = true;
    effects(kRepaint);
    changed(u"DisPicture");
}

void MorphListBoxModel::setDisPictureMode(qint32 v)
{
    setPlain(m_DisPictureMode, v, kNone, u"DisPictureMode");
}

void MorphListBoxModel::setDragEnabled(bool v)
{
    // The setter leaves m_DragEnabledAtLoad alone, so that field still holds what was loaded after
    // this value changes.
    setPlain(m_DragEnabled, v, kNone, u"DragEnabled");
}

// Switches the whole current set between normal and disabled values. The copy has to come before
// RebuildAll, otherwise the gradients would be rebuilt from the set being left.
void MorphListBoxModel::setEnabled(bool v)
{
    m_Enabled = v;
    if (v)
        ApplyNormalColours();
    else
        ApplyDisabledColours();
    effects(Effects(Effect::RebuildAll) | kRepaint);
    changed(u"Enabled");
}

void MorphListBoxModel::setItemImageSize(qint32 v)
{
    // The image size affects more than drawing, so everything is rebuilt. This and ShowItemImages
    // ask for Repaint without Present.
    setPlain(m_ItemImageSize, v, Effects(Effect::RebuildAll) | Effect::Repaint, u"ItemImageSize");
}

void MorphListBoxModel::setListFont(const FontDesc &v)
{
    // Row layout is recomputed together with the font, because the rows have to fit the new text
    // height.
    setPlain(m_ListFont, v, Effects(Effect::ApplyFont) | Effect::ComputeRowLayout | kRepaint, u"ListFont");
}

void MorphListBoxModel::setMultiSelect(qint32 v)
{
    requireDesignTime();
    setPlain(m_MultiSelect, v, kNone, u"MultiSelect");
}

void MorphListBoxModel::setPicture(const QImage &v)
{
    m_Picture = v;
    // Unlike DisPicture, the normal picture enters the current set at once, as setPictureMode does
    // with its mode.
    m_CurPicture = v;
    m_RecaptureBackground = true;
    effects(kRepaint);
    changed(u"Picture");
}

qint32 MorphListBoxModel::PictureMode() const
{
    // The value can be read at design time only. Code in this class that needs it at run time must
    // use the field, as ApplyNormalColours and the persistence tables do.
    if (m_UserMode)
        throw ListBoxError(ListBoxError::GetNotSupportedAtRuntime);
    return m_PictureMode;
}

void MorphListBoxModel::setPictureMode(qint32 v)
{
    requireDesignTime();
    m_PictureMode = v;
    m_CurPictureMode = v;
    effects(kRepaint);
    changed(u"PictureMode");
}

bool MorphListBoxModel::RedrawFlag() const
{
    // RedrawFlag is split between the modes: it can be read only while m_UserMode is false,
    // whereas its setter asks for run time.
    if (m_UserMode)
        throw ListBoxError(ListBoxError::GetNotSupportedAtRuntime);
    return m_RedrawFlag;
}

void MorphListBoxModel::setRedrawFlag(bool v)
{
    requireRunTime();
    setPlain(m_RedrawFlag, v, kRepaint, u"RedrawFlag");
}

void MorphListBoxModel::setRightToLeft(bool v)
{
    setPlain(m_RightToLeft, v, kRepaint, u"RightToLeft");
}

void MorphListBoxModel::setScaleMode(qint16 v)
{
    setPlain(m_ScaleMode, v, Effect::SurfaceSettings, u"ScaleMode");
}

void MorphListBoxModel::setShowItemImages(bool v)
{
    setPlain(m_ShowItemImages, v, Effects(Effect::RebuildAll) | Effect::Repaint, u"ShowItemImages");
}

void MorphListBoxModel::setShowSelectRect(bool v)
{
    setPlain(m_ShowSelectRect, v, kRepaint, u"ShowSelectRect");
}

void MorphListBoxModel::setSortAsNumeric(bool v)
{
    // Items already in the list are not sorted again; the new comparison mode counts from the next
    // sort on.
    setPlain(m_SortAsNumeric, v, kNone, u"SortAsNumeric");
}

// Sorts on assignment, unless the list was loaded as sorted. After loading with Sorted true,
// assigning true again does not sort; assigning false clears m_SortedAtLoad, and the next true
// calls Sort(true).
void MorphListBoxModel::setSorted(bool v)
{
    m_Sorted = v;
    if (v && !m_SortedAtLoad)
        Sort(true);
    // Switching off leaves the items in their present order; the order before sorting is not kept.
    if (!v)
        m_SortedAtLoad = false;
    changed(u"Sorted");
}

void MorphListBoxModel::setStyle(qint32 v)
{
    requireDesignTime();
    setPlain(m_Style, v, kNone, u"Style");
}

void MorphListBoxModel::setTheme(qint32 v)
{
    // Any number is stored and announced, but only 1 to 8 install a scheme. With 0 or 9 the colour
    // fields keep their values and are merely copied into the current set again.
    m_Theme = v;
    if (v >= 1 && v <= 8)
        applyTheme(v);
    changed(u"Theme");
    // Has to follow applyTheme, which writes the stored fields only, and precede RebuildAll, which
    // needs the refreshed current set.
    ApplyNormalColours();
    effects(Effects(Effect::RebuildAll) | kRepaint);
}

// Expects t from 1 to 8; setTheme checks this, and the array access here does not. A theme
// replaces more than colours: pictures, border, curves, check style and selection settings are
// overwritten too, with no notification for each. ListFont, Enabled, DragEnabled and the picture
// modes are kept.
void MorphListBoxModel::applyTheme(int t)
{
    // Straight into the members: no assignment logic, no sort, m_SortedAtLoad untouched.
    m_Picture = QImage();
    m_DisPicture = QImage();
    m_BackAngle = 45;
    m_BackMiddleOut = true;
    m_BorderMiddleOut = true;
    m_BorderWidth = 16;
    m_CheckStyle = 1;
    m_CircularGradient = false;
    m_CurveBottomLeft = m_CurveBottomRight = m_CurveTopLeft = m_CurveTopRight = 0;
    // Written directly, so the design-time guards of MultiSelect and Style do not apply when a
    // theme is chosen at run time.
    m_MultiSelect = 0;
    m_RightToLeft = false;
    m_ShowItemImages = false;
    m_ShowSelectRect = true;
    m_SortAsNumeric = false;
    m_Sorted = false;
    m_Style = 0;
    m_TextColor = 0x000000;
    for (const auto &[member, value] : PropertyTables::kThemeDisabled)
        this->*member = value;
    // Theme 3 takes value[2] from each row, so BackColor1 becomes 0xC00000 and BackColor2
    // 0xFFC0C0.
    for (const auto &c : PropertyTables::kThemeColours)
        this->*c.member = c.value[size_t(t - 1)];
}

// Copies 20 colours, the picture and its mode into the current set. It draws and announces
// nothing, so a caller on a live control must trigger the effects afterwards, as setEnabled,
// setTheme and ReadProperties do.
void MorphListBoxModel::ApplyNormalColours()
{
    m_CurArrowDownColor = m_ArrowDownColor;
    m_CurArrowUpColor = m_ArrowUpColor;
    m_CurBackColor1 = m_BackColor1;
    m_CurBackColor2 = m_BackColor2;
    m_CurBorderColor1 = m_BorderColor1;
    m_CurBorderColor2 = m_BorderColor2;
    m_CurButtonColor1 = m_ButtonColor1;
    m_CurButtonColor2 = m_ButtonColor2;
    m_CurCheckboxArrowColor = m_CheckboxArrowColor;
    m_CurCheckBoxColor = m_CheckBoxColor;
    m_CurFocusRectColor = m_FocusRectColor;
    m_CurPicture = m_Picture;
    m_CurPictureMode = m_PictureMode;
    m_CurSelColor1 = m_SelColor1;
    m_CurSelColor2 = m_SelColor2;
    m_CurSelTextColor = m_SelTextColor;
    m_CurTextColor = m_TextColor;
    m_CurThumbBorderColor = m_ThumbBorderColor;
    m_CurThumbColor1 = m_ThumbColor1;
    m_CurThumbColor2 = m_ThumbColor2;
    m_CurTrackBarColor1 = m_TrackBarColor1;
    m_CurTrackBarColor2 = m_TrackBarColor2;
}

// Fills exactly the same m_Cur fields as ApplyNormalColours. A new current field must be added to
// both, or it would keep the value of the previous state after Enabled changes.
void MorphListBoxModel::ApplyDisabledColours()
{
    m_CurArrowDownColor = m_DisArrowDownColor;
    m_CurArrowUpColor = m_DisArrowUpColor;
    m_CurBackColor1 = m_DisBackColor1;
    m_CurBackColor2 = m_DisBackColor2;
    m_CurBorderColor1 = m_DisBorderColor1;
    m_CurBorderColor2 = m_DisBorderColor2;
    m_CurButtonColor1 = m_DisButtonColor1;
    m_CurButtonColor2 = m_DisButtonColor2;
    m_CurCheckboxArrowColor = m_DisCheckboxArrowColor;
    m_CurCheckBoxColor = m_DisCheckboxColor;
    m_CurFocusRectColor = m_DisFocusRectColor;
    m_CurPicture = m_DisPicture;
    m_CurPictureMode = m_DisPictureMode;
    m_CurSelColor1 = m_DisSelColor1;
    m_CurSelColor2 = m_DisSelColor2;
    m_CurSelTextColor = m_DisSelTextColor;
    m_CurTextColor = m_DisTextColor;
    m_CurThumbBorderColor = m_DisThumbBorderColor;
    m_CurThumbColor1 = m_DisThumbColor1;
    m_CurThumbColor2 = m_DisThumbColor2;
    // The disabled fields spell Trackbar with a small b. The same spelling is the key in the bag
    // and the name passed to changed(), so renaming it would lose values already saved.
    m_CurTrackBarColor1 = m_DisTrackbarColor1;
    m_CurTrackBarColor2 = m_DisTrackbarColor2;
}

// ---- persistence ----------------------------------------------------------------------------------

void MorphListBoxModel::resetToDefaults()
{
    // Restores fields without effects or notifications. The font, AutoRedraw and ScaleMode are not
    // touched, because the container supplies them and InitProperties sets them right after this.
    const M &d = defaults();
    for (const auto &c : PropertyTables::kColours)
        this->*c.member = d.*c.member;
    for (const auto &b : PropertyTables::kBools)
        this->*b.member = d.*b.member;
    for (const auto &l : PropertyTables::kLongs)
        this->*l.member = d.*l.member;
    m_BackAngle = d.m_BackAngle;
    m_BorderWidth = d.m_BorderWidth;
    m_Sorted = d.m_Sorted;
    m_Theme = d.m_Theme;
    m_Text = d.m_Text;
    m_ListIndex = d.m_ListIndex;
    m_NewIndex = d.m_NewIndex;
    m_TopIndex = d.m_TopIndex;
    m_SelCount = d.m_SelCount;
    m_Picture = QImage();
    m_DisPicture = QImage();
}

// Sets up a new control that has no saved state. The current set is filled last, since the choice
// depends on m_Enabled, which the reset has just restored.
void MorphListBoxModel::InitProperties(const Ambient &ambient)
{
    m_UserMode = ambient.userMode;
    resetToDefaults();
    m_ListFont = ambient.font;
    m_AutoRedraw = ambient.autoRedraw;
    m_ScaleMode = ambient.scaleMode;
    if (m_Enabled)
        ApplyNormalColours();
    else
        ApplyDisabledColours();
}

void MorphListBoxModel::ReadProperties(const PropertyBag &bag, const Ambient &ambient)
{
    // Loading writes the fields directly, past the setters: no guard can refuse a value, no change
    // is announced for each property, and one RebuildAll at the end replaces the work of the
    // single setters.
    const M &d = defaults();
    m_UserMode = ambient.userMode;

    // The ambient font is the default here and in WriteProperties; the two must stay the same for
    // a font to survive saving and loading.
    m_ListFont = bag.readFont(u"ListFont", ambient.font);
    effects(Effect::ApplyFont);
    m_Picture = bag.readPicture(u"Picture", QImage());
    m_DisPicture = bag.readPicture(u"DisPicture", QImage());

    for (const auto &c : PropertyTables::kColours)
        this->*c.member = bag.readColour(c.name, d.*c.member);
    for (const auto &b : PropertyTables::kBools)
        this->*b.member = bag.readBool(b.name, d.*b.member);
    for (const auto &l : PropertyTables::kLongs)
        this->*l.member = bag.readLong(l.name, d.*l.member);
    // Saved properties are files anyone can edit: the angle gets the setter's bounds.
    m_BackAngle = clampedAngle(bag.readSingle(u"BackAngle", d.m_BackAngle));
    m_BorderWidth = bag.readInteger(u"BorderWidth", d.m_BorderWidth);
    m_Sorted = bag.readBool(u"Sorted", d.m_Sorted);
    // Only the number is restored. Running the theme here would overwrite the colours just read,
    // including those changed after the theme was chosen.
    m_Theme = bag.readLong(u"Theme", d.m_Theme);
    m_Text = bag.readString(u"Text", d.m_Text);
    m_TopIndex = bag.readLong(u"TopIndex", d.m_TopIndex);
    m_SelCount = 0;
    m_AutoRedraw = ambient.autoRedraw;
    m_ScaleMode = ambient.scaleMode;

    m_DragEnabledAtLoad = m_DragEnabled;
    // Loading does not sort; it records that the list arrived as sorted, which is what setSorted
    // tests. The flag is only raised here, and setSorted(false) is what clears it.
    if (m_Sorted)
        m_SortedAtLoad = true;
    // Must come after the kLongs loop, which loads m_MultiSelect. In single selection the index
    // starts at -1, meaning no item; in the other modes it starts at 0.
    m_ListIndex = m_MultiSelect == 0 ? -1 : 0;
    // Needs Enabled, both colour sets, both pictures and both modes to be loaded already.
    if (m_Enabled)
        ApplyNormalColours();
    else
        ApplyDisabledColours();
    // The old range belongs to the state before loading, so it is cleared before the rebuild.
    m_FirstVisible = -1;
    m_LastVisible = -1;
    effects(Effect::RebuildAll);
    // A model can be loaded without a view. If there is one, it is told last, when the fields and
    // the current set are complete.
    if (m_view)
        m_view->propertiesLoaded();
}

// Each value goes to the bag with its default, under the key ReadProperties looks up. The fields
// are read directly, because the PictureMode and RedrawFlag getters would throw in user mode.
void MorphListBoxModel::WriteProperties(PropertyBag &bag, const Ambient &ambient) const
{
    const M &d = defaults();
    for (const auto &c : PropertyTables::kColours)
        bag.writeColour(c.name.toString(), this->*c.member, d.*c.member);
    for (const auto &b : PropertyTables::kBools)
        bag.writeBool(b.name.toString(), this->*b.member, d.*b.member);
    for (const auto &l : PropertyTables::kLongs)
        bag.writeLong(l.name.toString(), this->*l.member, d.*l.member);
    bag.writeSingle(u"BackAngle"_s, m_BackAngle, d.m_BackAngle);
    bag.writeInteger(u"BorderWidth"_s, m_BorderWidth, d.m_BorderWidth);
    bag.writeBool(u"Sorted"_s, m_Sorted, d.m_Sorted);
    bag.writeLong(u"Theme"_s, m_Theme, d.m_Theme);
    bag.writeString(u"Text"_s, m_Text, d.m_Text);
    bag.writeLong(u"TopIndex"_s, m_TopIndex, d.m_TopIndex);
    // The default here is a fixed -1, the index for no selection, and not the value from
    // defaults().
    bag.writeLong(u"ListIndex"_s, m_ListIndex, -1);
    bag.writeLong(u"SelCount"_s, m_SelCount, d.m_SelCount);
    bag.writeFont(u"ListFont"_s, m_ListFont, ambient.font);
    bag.writePicture(u"Picture"_s, m_Picture, QImage());
    bag.writePicture(u"DisPicture"_s, m_DisPicture, QImage());
}

} // namespace morphlistbox
