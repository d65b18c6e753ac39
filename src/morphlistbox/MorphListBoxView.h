#pragma once

#include <QFlags>
#include <QStringView>

namespace morphlistbox {

// What a change of the control's model asks of its drawing side. The model (MorphListBoxModel) never
// draws; it calls these hooks at the points where the control redraws, and the widget fills them. Every
// hook has an empty default, so the model runs without a window (tests record the calls).
class MorphListBoxView
{
public:
    // Work asked for by a property assignment, as flags. The widget runs the flagged steps in this
    // order (the order of the enumerators): ApplyFont, RebuildAll, BorderGradients, the six gradient
    // bitmaps (BackgroundGradient ... ThumbGradient), ComputeRowLayout, Repaint, DrawScrollbar,
    // DrawTrack, SurfaceSettings, Present.
    enum class Effect : unsigned {
        None = 0,
        ApplyFont = 1u << 0,            // m_ListFont becomes the surface's font; measure m_RowHeight
        RebuildAll = 1u << 1,           // RebuildAll()
        BorderGradients = 1u << 2,      // BuildBorderGradients()
        BackgroundGradient = 1u << 3,   // m_BackDib
        SelectionBarGradient = 1u << 4, // m_SelBarDib
        TrackGradient = 1u << 5,        // m_TrackLength and m_TrackDib
        TrackClickGradient = 1u << 6,   // m_TrackClickDib
        ButtonGradient = 1u << 7,       // m_ButtonDib
        ThumbGradient = 1u << 8,        // m_ThumbDib
        ComputeRowLayout = 1u << 9,     // ComputeRowLayout()
        Repaint = 1u << 10,             // Repaint() (it checks m_RedrawFlag itself)
        DrawScrollbar = 1u << 11,       // DrawScrollbar(-1)
        DrawTrack = 1u << 12,           // redraw the scrollbar track only
        SurfaceSettings = 1u << 13,     // give m_AutoRedraw / m_ScaleMode to the surface
        Present = 1u << 14,             // show the surface on screen
    };
    Q_DECLARE_FLAGS(Effects, Effect)

    virtual ~MorphListBoxView() = default;

    // A property assignment (or Theme, Enabled, loading) stored its value; do the flagged work.
    virtual void propertyEffects(Effects) {}
    // The container's property-changed notification, with the property's name.
    virtual void propertyChanged(QStringView /*name*/) {}
    // DrawList(ThumbDragY): background, visible rows, caret row, scrollbar, present. Keeps
    // m_TopIndex, m_FirstVisible, m_LastVisible and m_ScrollbarVisible as part of its work.
    virtual void drawList(float /*thumbDragY*/) {}
    // DrawItem(Index, Selected, WithFocus): one row in place, no present.
    virtual void drawItem(qint32 /*index*/, bool /*selected*/, bool /*withFocus*/) {}
    // Clear's redraw: DrawBackground, DrawBorder when the current picture is usable, present.
    virtual void drawCleared() {}
    // Show the surface on screen (Refresh, and after DrawItem).
    virtual void present() {}
    // The stored properties were loaded and RebuildAll asked for: install the window-message hook
    // when running (not designing).
    virtual void propertiesLoaded() {}
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MorphListBoxView::Effects)

} // namespace morphlistbox
