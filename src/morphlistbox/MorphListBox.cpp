/*
 * Draws a scrolling list box into an off-screen image, m_Surface, from which paintEvent copies the
 * exposed part to the screen. Property changes arrive at propertyEffects as a set of effects and
 * refresh just the caches those name, while a resize, a palette change or a new pixel density goes
 * through RebuildAll. RebuildAll sizes the surface, measures the font, lays out the rows and
 * builds the gradients, but draws no rows, so its callers follow it with Repaint when rows must
 * show. Rows are erased by copying from m_BackCopyDC, a picture of the background without rows,
 * which must therefore match the surface in size and look.
 */
#include "morphlistbox/MorphListBox.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

#include "morphlistbox/ListDraw.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace morphlistbox {

using draw::rgbFromColorRef;

namespace {

// The border gradients are left out because RebuildAll makes them through BuildBorderGradients,
// together with the strips and regions they need.
constexpr MorphListBoxView::Effects kAllGradients =
    MorphListBoxView::Effects(MorphListBoxView::Effect::BackgroundGradient) |
    MorphListBoxView::Effect::SelectionBarGradient | MorphListBoxView::Effect::TrackGradient |
    MorphListBoxView::Effect::TrackClickGradient | MorphListBoxView::Effect::ButtonGradient |
    MorphListBoxView::Effect::ThumbGradient;

// Takes right and bottom as exclusive edges, so edges(2, 2, 98, 48) is 96 wide and 46 high. Edges
// that meet or cross, as in a very small control, give an empty rectangle, which drawText skips.
QRect edges(int l, int t, int r, int b)
{
    if (r <= l || b <= t)
        return {};
    return QRect(l, t, r - l, b - t);
}

// Packs with red in the lowest byte: red 0x12, green 0x34, blue 0x56 give 0x563412.
quint32 colorRefFrom(const QColor &c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

// Under the default rounding mode a half goes to the even neighbour: 8.5 gives 8 and 9.5 gives 10.
int roundEven(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

// The view is attached before the properties are set up. The widget can promise opaque painting
// because paintEvent fills the whole exposed area from the surface.
MorphListBox::MorphListBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setView(this);
    initProperties();
    initInput();
}

MorphListBox::~MorphListBox()
{
    // Detached here, while this part of the object still exists; the base class destructors run
    // later and must not be left with a pointer to it.
    setView(nullptr);
}

Ambient MorphListBox::ambient() const
{
    Ambient a;
    const QFont f = font();
    a.font.name = f.family();
    // pointSizeF() is -1 for a font sized in pixels, so such a font reports 8.25 points instead.
    a.font.size = f.pointSizeF() > 0 ? f.pointSizeF() : 8.25;
    a.font.weight = f.bold() ? 700 : 400;
    a.font.italic = f.italic();
    a.font.underline = f.underline();
    a.font.strikethrough = f.strikeOut();
    a.userMode = userMode();
    return a;
}

void MorphListBox::initProperties()
{
    InitProperties(ambient());
    applyFont();
    RebuildAll();
}

void MorphListBox::readProperties(const PropertyBag &bag)
{
    ReadProperties(bag, ambient());
    // The model already holds the loaded value, so just the widget's own flag is brought into line
    // with it.
    QWidget::setEnabled(Enabled());
}

void MorphListBox::setEnabled(bool v)
{
    // The widget comes first: disabling one that has the focus takes the focus away, and showFocus
    // must still find the model enabled to put the normal border back. In the reverse order it
    // would return early and keep the focus look.
    QWidget::setEnabled(v);
    MorphListBoxModel::setEnabled(v);
}

// The top byte tells the kind of colour. 0x00 is a plain RGB value, 0x02 has its top byte cleared
// (0x02123456 gives 0x123456), and 0x80 carries a system index, so 0x80000005 becomes the
// palette's Base colour. An unknown kind or index gives 0xFFFFFFFF. System colours are looked up
// at each call, but a gradient built from one keeps the old value until it is rebuilt.
quint32 MorphListBox::TranslateColour(OleColor colour) const
{
    const quint32 kind = colour >> 24;
    if (kind == 0x00)
        return colour;
    if (kind == 0x02) // palette-relative RGB: with no palette it is the RGB itself
        return colour & 0xFFFFFFu;
    if (kind != 0x80)
        return 0xFFFFFFFFu;
    // The platform's system colour indices, mapped to the nearest palette role.
    const QPalette pal = palette();
    using R = QPalette::ColorRole;
    QColor c;
    switch (colour & 0xFFFFFFu) {
    case 0:
        c = pal.color(R::Button);
        break; // scrollbar
    case 1:
        c = pal.color(R::Dark);
        break; // desktop
    case 2:
    case 27:
    case 13:
    case 29:
        c = pal.color(R::Highlight);
        break;
    case 3:
    case 12:
    case 28:
        c = pal.color(R::Mid);
        break;
    case 4:
    case 30:
        c = pal.color(R::Window);
        break; // menu, menu bar
    case 5:
        c = pal.color(R::Base);
        break; // window
    case 6:
    case 21:
        c = pal.color(R::Shadow);
        break; // frame, dark 3D shadow
    case 7:
    case 19:
        c = pal.color(R::WindowText);
        break; // menu text, inactive caption text
    case 8:
        c = pal.color(R::Text);
        break; // window text
    case 9:
    case 14:
        c = pal.color(R::HighlightedText);
        break;
    case 10:
    case 11:
    case 15:
        c = pal.color(R::Button);
        break; // borders, button face
    case 16:
        c = pal.color(R::Dark);
        break; // button shadow
    case 17:
        c = pal.color(QPalette::Disabled, R::Text);
        break; // grey text
    case 18:
        c = pal.color(R::ButtonText);
        break;
    case 20:
        c = pal.color(R::Light);
        break;
    case 22:
        c = pal.color(R::Midlight);
        break;
    case 23:
        c = pal.color(R::ToolTipText);
        break;
    case 24:
        c = pal.color(R::ToolTipBase);
        break;
    case 26:
        c = pal.color(R::Link);
        break;
    default:
        return 0xFFFFFFFFu;
    }
    return colorRefFrom(c);
}

// ---- caches and layout ------------------------------------------------------------------------------

void MorphListBox::applyFont()
{
    // Starting from the widget's font means that an empty stored name or a size of zero keeps the
    // widget's family or size.
    QFont f = font();
    // The stored name stays as it is; only the font asked for is its installed stand-in.
    if (!ListFont().name.isEmpty())
        f.setFamily(platform::installedFontFamily(ListFont().name));
    // The stored size is the size at full layout; a layout scaled down to fit the screen scales it too.
    if (ListFont().size > 0)
        f.setPointSizeF(ListFont().size * platform::layoutScale());
    // Stored weights are reduced to two: 600 and above become bold, anything lower, such as 500,
    // normal.
    f.setWeight(ListFont().weight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(ListFont().italic);
    f.setUnderline(ListFont().underline);
    f.setStrikeOut(ListFont().strikethrough);
    // Every rebuild comes through here; measuring loads the font, which only a new font needs.
    if (m_RowHeight > 0 && f == m_Font)
        return;
    m_Font = f;
    // Row pitch, text bands and the selection bar bitmap all derive from this whole number, so a
    // change here needs a new row layout and a new selection bar. Zero means that no font has been
    // measured yet.
    m_RowHeight = roundEven(QFontMetricsF(m_Font).height());
}

void MorphListBox::ensureSurfaceSize()
{
    m_ScaleWidth = width();
    m_ScaleHeight = height();
    // The surface holds the screen's own pixels, so text stays sharp on a scaled desktop; everything
    // else keeps drawing in the control's logical units.
    const qreal ratio = devicePixelRatioF();
    // A control of zero width or height still gets a surface of at least one unit each way, while
    // m_ScaleWidth and m_ScaleHeight keep the real size.
    const int w = std::max(width(), 1), h = std::max(height(), 1);
    const bool sameScale = !m_Surface.isNull() && m_Surface.devicePixelRatio() == ratio;
    if (sameScale && m_Surface.size() == draw::pixelSize(w, h, ratio))
        return;
    QImage grown = draw::blankImage(w, h, ratio);
    // Old content is carried over when just the size changed. After a change of scale its pixels
    // no longer fit, and the new surface stays blank until it is drawn again.
    if (sameScale)
        draw::copyImage(grown, 0, 0, m_ScaleWidth, m_ScaleHeight, m_Surface, 0, 0);
    m_Surface = grown;
}

// Finds the left edge of the item images. With a border of 1 and no check boxes it is 3; in a
// right-to-left control 200 wide with 16-pixel images it is 200 - 1 - 16 - 1 = 182. The larger
// offsets make room for the check box.
void MorphListBox::computeImageColumn()
{
    const int BW = BorderWidth(), SW = m_ScaleWidth;
    const bool check = Style() == 1;
    if (!RightToLeft())
        m_ImageLeft = BW + (check ? 20 : 2);
    else
        m_ImageLeft = SW - BW - imageSize() - (check ? 19 : 1);
}

// Ten pixels are kept free, five of them above the first row. For example, height 200, border 1
// and row height 16, with neither check boxes nor images, leave 188 pixels: 11 whole rows, with
// tops at 6, 22 and so on to 166. Needs a current m_ScaleHeight and m_RowHeight.
void MorphListBox::ComputeRowLayout()
{
    const int BW = BorderWidth(), RH = m_RowHeight, IIS = ItemImageSize();
    const int available = m_ScaleHeight - 10 - 2 * BW;
    int pitch;
    if (Style() == 1)
        pitch = (ShowItemImages() && RH < IIS) ? IIS + 2 : std::max(RH, 13) + 2;
    else
        pitch = (ShowItemImages() && RH < IIS) ? IIS : RH;
    // Keeps the division below from dividing by zero.
    pitch = std::max(pitch, 1);
    // The row table has 100 places: a page never holds more rows than that. A page always holds at
    // least one row, so the row lookup of the pointer always has a table entry to read.
    const double rows = std::floor(double(available) / double(pitch));
    // The lower bound also catches a control too short for its margins, where the quotient is zero
    // or negative.
    m_VisibleRows = int(std::clamp(rows, 1.0, double(kRowTableSize)));
    // Used for left-to-right text; DrawItem works out the right edge itself for right-to-left
    // rows.
    m_TextLeft = BW + (Style() == 1 ? 23 : 3) + (ShowItemImages() ? imageSize() + 1 : 0);
    m_RowTop[0] = BW + 5;
    for (int i = 1; i < m_VisibleRows; ++i)
        m_RowTop[size_t(i)] = m_RowTop[size_t(i - 1)] + pitch;
}

void MorphListBox::buildGradient(GradientDib &dib, int w, int h, OleColor c1, OleColor c2, float angle,
                                 bool middleOut, bool circular)
{
    BuildGradient(w, h, int32_t(TranslateColour(c1)), int32_t(TranslateColour(c2)), angle, middleOut, dib,
                  circular);
}

void MorphListBox::rebuildGradients(Effects which)
{
    using E = Effect;
    const int SW = m_ScaleWidth, SH = m_ScaleHeight, BW = BorderWidth();
    if (which & E::BackgroundGradient)
        buildGradient(m_BackDib, SW, SH, m_CurBackColor1, m_CurBackColor2, BackAngle(), BackMiddleOut(),
                      CircularGradient());
    // Built for the full inner width. DrawItem stretches the whole bitmap into the narrower bar,
    // so the scrollbar coming or going needs no rebuild.
    if (which & E::SelectionBarGradient)
        buildGradient(m_SelBarDib, SW - 2 * BW, m_RowHeight, m_CurSelColor1, m_CurSelColor2, 90, true, false);
    if (which & E::TrackGradient) {
        // What is left between two 15-pixel buttons: height 200 with border 1 gives 168. The click
        // and thumb gradients below read this length, so it must be set before them; when they are
        // rebuilt without the track they use the length from last time.
        m_TrackLength = SH - 30 - 2 * BW;
        buildGradient(m_TrackDib, 15, m_TrackLength, m_CurTrackBarColor1, m_CurTrackBarColor2, 180, true,
                      false);
    }
    if (which & E::TrackClickGradient)
        buildGradient(m_TrackClickDib, 15, m_TrackLength, TrackClickColor1(), TrackClickColor2(), 180, true,
                      false);
    if (which & E::ButtonGradient)
        buildGradient(m_ButtonDib, 15, 15, m_CurButtonColor1, m_CurButtonColor2, 180, true, false);
    // Built as long as the track, not the thumb, so its size does not depend on m_ThumbLength.
    if (which & E::ThumbGradient)
        buildGradient(m_ThumbDib, 15, m_TrackLength, m_CurThumbColor1, m_CurThumbColor2, 180, true, false);
}

// Prepares what DrawBorder needs for a thick border: scratch strips, gradients and clip regions.
// It takes the pixel density from m_Surface, so the surface must be sized first.
void MorphListBox::BuildBorderGradients()
{
    const int SW = m_ScaleWidth, SH = m_ScaleHeight, BW = BorderWidth();
    const qreal ratio = m_Surface.devicePixelRatio();
    m_HStripDC = draw::blankImage(std::max(SW + 1, 1), std::max(int(BW), 1), ratio);
    m_VStripDC = draw::blankImage(std::max(int(BW), 1), std::max(SH, 1), ratio);

    // One pixel thicker than the border, because DrawBorder starts reading at offset 1.
    buildGradient(m_BorderHDib, SW, BW + 1, m_CurBorderColor1, m_CurBorderColor2, 90, BorderMiddleOut(),
                  false);
    buildGradient(m_BorderVDib, BW + 1, SH, m_CurBorderColor1, m_CurBorderColor2, 180, BorderMiddleOut(),
                  false);
    // The right and bottom sides use swapped colours so that they mirror the left and top. A
    // middle-out border uses one gradient for both sides, and DrawBorder then leaves the reversed
    // ones alone.
    if (!BorderMiddleOut()) {
        buildGradient(m_BorderHDibRev, SW, BW + 1, m_CurBorderColor2, m_CurBorderColor1, 90, false, false);
        buildGradient(m_BorderVDibRev, BW + 1, SH, m_CurBorderColor2, m_CurBorderColor1, 180, false, false);
    }

    // Diagonal inner ends make mitred corners where the sides meet.
    const int th = SW < 2 * BW ? SW / 2 : BW;
    // When two borders do not fit, the mitre stops at half the size: with height 10 and border 8
    // it is 5, so that opposite corners meet instead of crossing.
    const int tv = SH < 2 * BW ? SH / 2 : BW;
    auto poly = [](std::initializer_list<QPoint> pts) {
        return QRegion(QPolygon(QList<QPoint>(pts)), Qt::WindingFill);
    };
    // The order is top, right, bottom, left, and DrawBorder picks them by these positions.
    m_BorderRgn[0] = poly({{0, 0}, {th, th}, {SW - th, th}, {SW, 0}});
    m_BorderRgn[1] = poly({{0, tv - 1}, {0, SH - tv}, {tv, SH}, {tv, -1}});
    m_BorderRgn[2] = poly({{th - 1, 0}, {-1, th}, {SW + 1, th}, {SW + 1 - th, 0}});
    m_BorderRgn[3] = poly({{0, 0}, {0, SH}, {tv, SH - tv}, {tv, tv}});
}

// The order matters. The surface step sets the sizes the rest reads, the font gives the row height
// for the layout and the selection bar, and m_Built must be set before DrawBorder and
// DrawBackground, which do nothing without it.
void MorphListBox::RebuildAll()
{
    ensureSurfaceSize();
    applyFont();
    computeImageColumn();
    // Space left clear of the selection bar for check box and image: with check boxes and 16-pixel
    // images it is 21 + 16 = 37.
    m_SelBarInset = (Style() == 1 ? 21 : 1) + (ShowItemImages() ? imageSize() : 0);
    ComputeRowLayout();
    const int SW = m_ScaleWidth, SH = m_ScaleHeight;
    m_BackCopyDC = draw::blankImage(std::max(SW, 1), std::max(SH, 1), m_Surface.devicePixelRatio());
    BuildBorderGradients();
    rebuildGradients(kAllGradients);
    m_Built = true;
    if (!pictureUsable()) {
        // Without a picture the clean copy is the bare gradient, and the surface starts from it.
        // With a picture the copy goes the other way: picture and border are composed on the
        // surface first and then captured.
        draw::stretchDib(m_BackCopyDC, 0, 0, SW, SH, m_BackDib, 0, 0, SW, SH);
        draw::copyImage(m_Surface, 0, 0, SW, SH, m_BackCopyDC, 0, 0);
        DrawBorder();
    } else {
        DrawBackground();
        DrawBorder();
        draw::copyImage(m_BackCopyDC, 0, 0, SW, SH, m_Surface, 0, 0);
    }
}

// ---- drawing -----------------------------------------------------------------------------------------

void MorphListBox::Repaint()
{
    if (!m_RedrawFlag)
        return;
    // DrawList paints the background again, but this pass is still needed: a square border without
    // a picture is not redrawn there, and a pending picture must be captured by DrawBorder while
    // no rows are on the surface.
    DrawBackground();
    DrawBorder();
    DrawList(-1);
}

void MorphListBox::DrawBackground()
{
    if (!m_Built)
        return;
    const int SW = m_ScaleWidth, SH = m_ScaleHeight, BW = BorderWidth();
    if (!pictureUsable()) {
        // Source and target share the same offset and size, so the gradient is copied unscaled and
        // the border around it is left alone.
        draw::stretchDib(m_Surface, BW, BW, SW - 2 * BW, SH - 2 * BW, m_BackDib, BW, BW, SW - 2 * BW,
                         SH - 2 * BW);
        return;
    }
    QPainter p(&m_Surface);
    switch (m_CurPictureMode) {
    case 0:
        // Drawn unscaled from the outer corner, so it also covers the border; DrawList therefore
        // draws the border again whenever a picture is in use.
        p.drawImage(0, 0, m_CurPicture);
        break;
    case 1:
        p.drawImage(edges(BW, BW, SW - BW, SH - BW), m_CurPicture);
        break;
    case 2:
        m_TileBrush = QBrush(m_CurPicture.convertToFormat(QImage::Format_RGB32));
        // Starts the tiles at the inner corner of the border rather than at the corner of the
        // control.
        p.setBrushOrigin(BW, BW);
        p.fillRect(edges(BW, BW, SW - BW, SH - BW), m_TileBrush);
        break;
    default:
        break;
    }
}

// Borders thicker than 1 are built from four mitred gradient sides. Thinner ones are a flat ring
// between two rounded shapes, and the outer shape becomes the widget's mask. With a border of 0
// both shapes are the same, so the ring is empty and just the mask takes effect.
void MorphListBox::DrawBorder()
{
    if (!m_Built)
        return;
    const int SW = m_ScaleWidth, SH = m_ScaleHeight, BW = BorderWidth();
    if (BW > 1) {
        // Each side is composed in its strip, then copied through its region, moved so that the
        // region's bounding box starts at the copy position.
        auto copyClipped = [this](const QImage &strip, int x, int y, int w, int h, const QRegion &rgn) {
            const QRegion moved = rgn.translated(QPoint(x, y) - rgn.boundingRect().topLeft());
            draw::copyImage(m_Surface, x, y, w, h, strip, 0, 0, &moved);
        };
        draw::stretchDib(m_HStripDC, 0, 0, SW, BW, m_BorderHDib, 0, 1, SW, BW - 1);
        copyClipped(m_HStripDC, 0, 0, SW, BW, m_BorderRgn[0]);
        draw::stretchDib(m_VStripDC, 0, 0, BW, SH, m_BorderVDib, 1, 0, BW - 1, SH);
        copyClipped(m_VStripDC, 0, 0, BW, SH, m_BorderRgn[3]);
        draw::stretchDib(m_VStripDC, 0, 0, BW, SH, BorderMiddleOut() ? m_BorderVDib : m_BorderVDibRev, 1, 0,
                         BW - 1, SH);
        copyClipped(m_VStripDC, SW - BW, 0, BW, SH, m_BorderRgn[1]);
        draw::stretchDib(m_HStripDC, 0, 0, SW, BW, BorderMiddleOut() ? m_BorderHDib : m_BorderHDibRev, 0, 1,
                         SW, BW - 1);
        copyClipped(m_HStripDC, -1, SH - BW, SW, BW, m_BorderRgn[2]);
        // The thick border sets no shape: a rounded shape left from a thin border would cut its corners.
        clearMask();
    } else {
        const QRegion shape = draw::roundedShape(0, 0, SW, SH, CurveTopLeft(), CurveTopRight(),
                                                 CurveBottomLeft(), CurveBottomRight());
        const QRegion inner = draw::roundedShape(BW, BW, SW - BW, SH - BW, CurveTopLeft(), CurveTopRight(),
                                                 CurveBottomLeft(), CurveBottomRight());
        draw::fillRegion(m_Surface, shape.subtracted(inner),
                         rgbFromColorRef(TranslateColour(m_CurBorderColor1)));
        // An empty shape leaves the current mask in place.
        if (!shape.isEmpty())
            setMask(shape);
    }
    // A new picture is taken into the clean copy whatever the border, so that erased rows show the
    // picture and not the gradient it replaced.
    if (m_RecaptureBackground) {
        // The surface must hold background and border but no rows at this point, or the rows would
        // be copied back each time one is erased.
        draw::copyImage(m_BackCopyDC, 0, 0, SW, SH, m_Surface, 0, 0);
        m_RecaptureBackground = false;
    }
}

// Settles which items are on the page, then draws the rows, the caret row, the scrollbar and,
// where they were painted over, the border. It also updates model state: the page range,
// m_TopIndex and, with check boxes, possibly the active item. ThumbDragY is just passed on to
// DrawScrollbar.
void MorphListBox::DrawList(float ThumbDragY)
{
    if (!m_Built)
        return;
    const int count = ListCount();
    m_ScrollbarVisible = count > m_VisibleRows;
    computeImageColumn();
    m_ScrollbarWidth = m_ScrollbarVisible ? 15 : 0;
    DrawBackground();
    if (m_FirstVisible == -1) {
        // The background has just covered the inner ends of rounded corners (or a picture's border):
        // put the border back, as the full path below does.
        if (CurveTopLeft() + CurveTopRight() + CurveBottomLeft() + CurveBottomRight() >= 1 || pictureUsable())
            DrawBorder();
        Present();
        return;
    }
    if (count > m_VisibleRows) {
        // Pinned to the end when the last item is on the page, and also when removals left the page
        // reaching past the end of the list (it would otherwise draw items that no longer exist).
        if (IsItemVisible(count - 1) || m_FirstVisible + m_VisibleRows - 1 > count - 1) {
            // With 50 items and 11 rows, a first row of 45 would reach item 55, so the page is
            // pulled back to 39 ... 49. A first row of 20 gives 20 ... 30.
            m_LastVisible = count - 1;
            m_FirstVisible = count - m_VisibleRows;
        } else {
            m_LastVisible = m_FirstVisible + m_VisibleRows - 1;
        }
    } else {
        m_FirstVisible = 0;
        m_LastVisible = count - 1;
    }
    m_TopIndex = m_FirstVisible;
    for (qint32 i = m_FirstVisible; i <= m_LastVisible; ++i)
        DrawItem(i, itemSelected(i), false);
    if (Style() == 1) {
        if (m_ActiveIndex == -1) {
            // A check box list always has an active row once a page is drawn, so the first item
            // takes that place, without going through a setter.
            m_ActiveIndex = 0;
            m_FocusIndex = 0;
            m_ListIndex = 0;
        }
        // The caret row was drawn above without focus and is now drawn again with it. Passing true
        // does not tick the box: the bar also needs the row to be the active one, and the tick
        // follows itemSelected.
        DrawItem(m_FocusIndex, true, true);
    } else {
        drawCaretRow(true);
    }
    if (m_ScrollbarVisible)
        DrawScrollbar(ThumbDragY);
    if (CurveTopLeft() + CurveTopRight() + CurveBottomLeft() + CurveBottomRight() >= 1 || pictureUsable())
        DrawBorder();
    Present();
}

void MorphListBox::drawText(const QRect &rect, const QString &text, quint32 colour, bool alignRight)
{
    if (rect.isEmpty())
        return;
    QPainter p(&m_Surface);
    // Single-line text is not cut at the rectangle by itself; the clip keeps long captions off the
    // scrollbar and the border.
    p.setClipRect(rect);
    p.setFont(m_Font);
    p.setPen(QColor(rgbFromColorRef(colour)));
    p.drawText(rect, Qt::TextSingleLine | Qt::AlignTop | (alignRight ? Qt::AlignRight : Qt::AlignLeft), text);
}

// Draws one row in place from the current page layout: first the erased background or the
// selection bar, then image, text, check box and focus outline, so that later parts lie on top. It
// does not call Present; the caller does that after its last change.
void MorphListBox::DrawItem(qint32 Index, bool Selected, bool WithFocus)
{
    if (!m_Built || !IsItemVisible(Index) || Index < 0 || Index >= ListCount())
        return;
    const int row = std::max(Index - m_FirstVisible, 0);
    // m_RowTop is filled just up to m_VisibleRows, so a page range that is out of step with the
    // layout must not index past it.
    if (row >= m_VisibleRows)
        return;
    const int SW = m_ScaleWidth, BW = BorderWidth(), RH = m_RowHeight, IIS = ItemImageSize();
    const int sbw = m_ScrollbarWidth;
    const bool rtl = RightToLeft(), check = Style() == 1;
    const int top = m_RowTop[size_t(row)];
    const bool bigImages = ShowItemImages() && RH < IIS;
    // Beside a taller image the text band moves down by a quarter of the image: 32-pixel images
    // with 16-pixel text give 8, which centres it.
    const int T = top + (bigImages ? IIS / 4 : 0);
    int K = top;
    if (bigImages)
        K = top + IIS / 4;
    else if (ShowItemImages() || RH > 13)
        K = roundEven((RH - 13) / 2.0 + top);

    // With check boxes, being selected means being ticked, and the bar marks just the active row.
    const bool highlighted = check ? (Selected && Index == m_ActiveIndex) : Selected;
    quint32 textColour;
    if (!highlighted) {
        textColour = TranslateColour(m_CurTextColor);
        // One pixel higher than the row, because the focus outline reaches down to T + RH + 1. In
        // right-to-left lists the scrollbar is on the left, hence the shifted start.
        draw::copyImage(m_Surface, rtl ? BW + sbw : BW, T, SW - 2 * BW - sbw, RH + 1, m_BackCopyDC,
                        rtl ? BW + sbw : BW, T);
    } else {
        if (check) {
            // The bar begins beyond the check box, so the box's own area has to be cleared
            // separately, or an old tick would show through.
            const int cx = rtl ? SW - BW - 16 : BW;
            const int cw = rtl ? 16 : BW + 16;
            draw::copyImage(m_Surface, cx, K, cw, 13, m_BackCopyDC, cx, K);
        }
        textColour = TranslateColour(m_CurSelTextColor);
        draw::stretchDib(m_Surface, rtl ? BW + sbw : BW + m_SelBarInset, T, SW - 2 * BW - sbw - m_SelBarInset,
                         RH, m_SelBarDib, 0, 0, m_SelBarDib.width(), m_SelBarDib.height());
    }

    const qint32 image = ShowItemImages() ? itemImage(Index) : -1;
    // An item may name an image that is not loaded; it is then drawn without one, and its text
    // stays in the same column.
    if (image >= 0 && image < m_Images.size() && !m_Images.at(image).isNull()) {
        QRect target;
        // A size of 0 fits the image to the row, one pixel smaller. Smaller images are centred, so
        // 16 in a row of 20 starts 2 pixels down, and larger ones start at the row's top.
        if (IIS == 0)
            target = QRect(m_ImageLeft, top, RH - 1, RH - 1);
        else if (IIS < RH)
            target = QRect(m_ImageLeft, top + (RH - IIS) / 2, IIS, IIS);
        else
            target = QRect(m_ImageLeft, top, IIS, IIS);
        if (!target.isEmpty()) {
            QPainter p(&m_Surface);
            p.drawImage(target, m_Images.at(image));
        }
    }

    const int imgSize = ShowItemImages() ? imageSize() : 0;
    if (!rtl) {
        drawText(edges(m_TextLeft, T, SW - BW - sbw, T + RH), itemText(Index), textColour, false);
    } else {
        // The right-to-left text ends to the left of the image: width 200, border 1 and a 16-pixel
        // image without check boxes give 196 - 1 - 16 = 179, just short of the image at 182.
        int right = check ? SW - BW - 23 : (ShowItemImages() ? SW - BW - 4 : SW - BW - 3);
        right -= imgSize;
        drawText(edges(BW + sbw, T, right, T + RH), itemText(Index), textColour, true);
    }

    if (check) {
        draw::drawCheckBox(m_Surface, rtl, BW, SW, K, rgbFromColorRef(TranslateColour(m_CurCheckBoxColor)));
        // The glyph colour is handed over untranslated; a system colour then reads as its low bytes.
        if (itemSelected(Index))
            draw::drawCheckGlyph(m_Surface, CheckStyle(), rtl, BW, SW, K,
                                 rgbFromColorRef(m_CurCheckboxArrowColor));
    }

    // WithFocus is just a request: DrawList passes true even when the control lacks the focus, and
    // m_HasFocus decides here.
    if (WithFocus && m_HasFocus && ShowSelectRect()) {
        int l, r;
        if (!rtl) {
            l = BW + (check ? 21 : 1) + imgSize;
            r = SW - BW - sbw + 1;
        } else {
            l = m_ScrollbarVisible ? BW + 15 : BW + 1;
            r = SW - BW - (check ? 19 : 0) - imgSize;
        }
        draw::drawOutline(m_Surface, l, T, r, T + RH + 1,
                          rgbFromColorRef(TranslateColour(m_CurFocusRectColor)));
    }
}

void MorphListBox::drawCleared()
{
    DrawBackground();
    if (pictureUsable())
        DrawBorder();
    Present();
}

void MorphListBox::showFocus(bool focused)
{
    if (!Enabled())
        return;
    // Set before the row is drawn, because DrawItem reads it. The border gradients hold the old
    // colours and must be rebuilt before DrawBorder; of the rows, just the caret row is redrawn.
    m_HasFocus = focused;
    m_CurBorderColor1 = focused ? FocusBorderColor1() : BorderColor1();
    m_CurBorderColor2 = focused ? FocusBorderColor2() : BorderColor2();
    BuildBorderGradients();
    DrawBorder();
    if (Style() == 1)
        DrawItem(m_FocusIndex, true, focused);
    else
        drawCaretRow(focused);
    Present();
}

void MorphListBox::drawCaretRow(bool withFocus)
{
    // There may be no caret row. DrawItem checks the range too, but itemSelected is called before
    // it gets the chance.
    if (m_FocusIndex >= 0 && m_FocusIndex < ListCount())
        DrawItem(m_FocusIndex, itemSelected(m_FocusIndex), withFocus);
}

// ---- model hooks and widget events ------------------------------------------------------------------

void MorphListBox::propertyEffects(Effects e)
{
    using E = Effect;
    // Caches are refreshed before anything is drawn from them: font, full rebuild, gradients and
    // row layout, then Repaint and the scrollbar parts, and Present last. Before the first build
    // the later steps are skipped, as RebuildAll will make everything they would refresh.
    if (e & E::ApplyFont)
        applyFont();
    if (e & E::RebuildAll)
        RebuildAll();
    if (!m_Built)
        return;
    if (e & E::BorderGradients)
        BuildBorderGradients();
    rebuildGradients(e);
    if (e & E::ComputeRowLayout)
        ComputeRowLayout();
    if (e & E::Repaint)
        Repaint();
    if ((e & E::DrawScrollbar) && m_ScrollbarVisible)
        DrawScrollbar(-1);
    if ((e & E::DrawTrack) && m_ScrollbarVisible)
        DrawScrollbarTrack();
    if (e & E::Present)
        Present();
}

void MorphListBox::paintEvent(QPaintEvent *event)
{
    // Moved to a screen of another scale: draw anew at its pixel density before showing anything.
    if (m_Built && m_Surface.devicePixelRatio() != devicePixelRatioF()) {
        RebuildAll();
        Repaint();
    }
    QPainter p(this);
    const QRectF area(event->rect());
    const qreal ratio = m_Surface.devicePixelRatio();
    // The source rectangle is in the image's own pixels: at a ratio of 1.5 an area at (10, 20) of
    // 100 by 40 is read from (15, 30) as 150 by 60.
    p.drawImage(area, m_Surface, QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void MorphListBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The off-screen copies, border bitmaps and row layout are sized to the control; rebuilding them all
    // here keeps row erasing and the border in step with the new size.
    RebuildAll();
    Repaint();
    // Raised last, so that a handler finds the new layout in place.
    emit Resize();
}

void MorphListBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    showFocus(true);
}

void MorphListBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    showFocus(false);
    inputFocusLost();
}

void MorphListBox::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Gradients and the clean background copy hold system colours as they were when they were built.
    if (event->type() == QEvent::PaletteChange && m_Built) {
        // This renews the cached colours but leaves the surface without rows, which Repaint then
        // draws. A palette change before the first build needs nothing, since that build reads the
        // palette as it then is.
        RebuildAll();
        Repaint();
    }
}

} // namespace morphlistbox
