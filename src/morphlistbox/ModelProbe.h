#pragma once

#include "morphlistbox/MorphListBoxModel.h"

namespace morphlistbox {

// What tests and benchmarks may see of the model beyond its public API: the flags the control acts on
// later, the current colour set, the raw stored values. The reads never throw (RedrawFlag and
// PictureMode do at run time). The static setters store a value as it stands, with no check, no effect
// and no redraw: they arrange what the host could only reach at design time or through the control's
// own drawing and input (a laid-out page, a pointer position, an image list without files).
class ModelProbe final
{
public:
    explicit ModelProbe(const MorphListBoxModel &model) : m_model(model) {}

    // ---- flags and counters ----------------------------------------------------------------------------
    bool thumbLengthDirty() const { return m_model.m_ThumbLengthDirty; }
    bool redrawFlag() const { return m_model.m_RedrawFlag; }
    qint32 pictureMode() const { return m_model.m_PictureMode; }
    bool sortedAtLoad() const { return m_model.m_SortedAtLoad; }
    bool dragEnabledAtLoad() const { return m_model.m_DragEnabledAtLoad; }
    bool recaptureBackground() const { return m_model.m_RecaptureBackground; }
    bool autoScrolling() const { return m_model.m_AutoScrolling; }
    // The stored Text property (not Text(), the caption of item ListIndex).
    const QString &storedText() const { return m_model.m_Text; }
    qint32 imageCount() const { return m_model.m_ImageCount; }
    const QList<QImage> &images() const { return m_model.m_Images; }

    // ---- the current colour set ------------------------------------------------------------------------
    OleColor currentBackColor1() const { return m_model.m_CurBackColor1; }
    OleColor currentBorderColor1() const { return m_model.m_CurBorderColor1; }
    OleColor currentTextColor() const { return m_model.m_CurTextColor; }
    OleColor currentThumbBorderColor() const { return m_model.m_CurThumbBorderColor; }
    OleColor currentArrowUpColor() const { return m_model.m_CurArrowUpColor; }
    OleColor currentArrowDownColor() const { return m_model.m_CurArrowDownColor; }
    const QImage &currentPicture() const { return m_model.m_CurPicture; }
    qint32 currentPictureMode() const { return m_model.m_CurPictureMode; }

    // ---- stored values, set as they stand --------------------------------------------------------------
    // Properties.
    static void setSorted(MorphListBoxModel &m, bool v) { m.m_Sorted = v; }
    static void setSortAsNumeric(MorphListBoxModel &m, bool v) { m.m_SortAsNumeric = v; }
    static void setStyle(MorphListBoxModel &m, qint32 v) { m.m_Style = v; }
    static void setMultiSelect(MorphListBoxModel &m, qint32 v) { m.m_MultiSelect = v; }
    static void setShowItemImages(MorphListBoxModel &m, bool v) { m.m_ShowItemImages = v; }
    static void setRedrawFlag(MorphListBoxModel &m, bool v) { m.m_RedrawFlag = v; }
    static void setEnabled(MorphListBoxModel &m, bool v) { m.m_Enabled = v; }
    static void setRightToLeft(MorphListBoxModel &m, bool v) { m.m_RightToLeft = v; }
    static void setPicture(MorphListBoxModel &m, const QImage &v) { m.m_Picture = v; }
    static void setBackColor1(MorphListBoxModel &m, OleColor v) { m.m_BackColor1 = v; }
    static void setTextColor(MorphListBoxModel &m, OleColor v) { m.m_TextColor = v; }
    static void setTheme(MorphListBoxModel &m, qint32 v) { m.m_Theme = v; }
    static void setCurveTopLeft(MorphListBoxModel &m, qint32 v) { m.m_CurveTopLeft = v; }
    static void setBackAngle(MorphListBoxModel &m, float v) { m.m_BackAngle = v; }
    static void setBorderWidth(MorphListBoxModel &m, qint16 v) { m.m_BorderWidth = v; }
    static void setStoredText(MorphListBoxModel &m, const QString &v) { m.m_Text = v; }
    // Indices and flags.
    static void setListIndex(MorphListBoxModel &m, qint32 v) { m.m_ListIndex = v; }
    static void setFocusIndex(MorphListBoxModel &m, qint32 v) { m.m_FocusIndex = v; }
    static void setActiveIndex(MorphListBoxModel &m, qint32 v) { m.m_ActiveIndex = v; }
    static void setThumbLengthDirty(MorphListBoxModel &m, bool v) { m.m_ThumbLengthDirty = v; }
    static void setAutoScrolling(MorphListBoxModel &m, bool v) { m.m_AutoScrolling = v; }
    // Images appended without a file; the count is set on its own, as the two may disagree.
    static void appendImage(MorphListBoxModel &m, const QImage &image) { m.m_Images.append(image); }
    static void setImageCount(MorphListBoxModel &m, qint32 v) { m.m_ImageCount = v; }
    // The page layout and the surface, as the control would leave them.
    static void setFirstVisible(MorphListBoxModel &m, qint32 v) { m.m_FirstVisible = v; }
    static void setLastVisible(MorphListBoxModel &m, qint32 v) { m.m_LastVisible = v; }
    static void setVisibleRows(MorphListBoxModel &m, qint32 v) { m.m_VisibleRows = v; }
    static void setRowTop(MorphListBoxModel &m, qint32 row, qint32 top) { m.m_RowTop.at(size_t(row)) = top; }
    static void setScrollbarVisible(MorphListBoxModel &m, bool v) { m.m_ScrollbarVisible = v; }
    static void setScrollbarWidth(MorphListBoxModel &m, qint32 v) { m.m_ScrollbarWidth = v; }
    static void setScaleSize(MorphListBoxModel &m, qint32 width, qint32 height)
    {
        m.m_ScaleWidth = width;
        m.m_ScaleHeight = height;
    }
    static void setMouseX(MorphListBoxModel &m, float v) { m.m_MouseX = v; }
    static void setMouseY(MorphListBoxModel &m, float v) { m.m_MouseY = v; }

private:
    const MorphListBoxModel &m_model;
};

} // namespace morphlistbox
