#include "InputFixture.h"
#include "TestSupport.h"

#include <QFocusEvent>

#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

namespace {

// COLORREF 0x00BBGGRR to the surface's 0xRRGGBB.
QRgb rgb(quint32 c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

QRgb at(const MorphListBox &lb, int x, int y)
{
    return lb.surface().pixel(x, y) & 0xFFFFFF;
}

// A control of the given size, built as its first showing would build it.
void sized(MorphListBox &lb, int w, int h)
{
    lb.resize(w, h);
    inputtest::relayout(lb);
}

// The window system's focus notification, without a window to focus.
void sendFocus(MorphListBox &lb, QEvent::Type type)
{
    QFocusEvent e(type, Qt::OtherFocusReason);
    QApplication::sendEvent(&lb, &e);
}

void designTime(MorphListBox &lb, auto &&change)
{
    lb.setUserMode(false);
    change();
    lb.setUserMode(true);
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The pixel of a gradient bitmap at screen coordinates (x, y from the top).
QRgb dibAt(const GradientDib &d, int x, int y)
{
    return d.storedPixel(x, d.height() - 1 - y) & 0xFFFFFF;
}

} // namespace

TEST(MorphListBoxRender, ThinBorderIsASolidRingAndTheShapeIsRectangular)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 90, 60);
    lb.setBorderColor1(0x0000FF); // stored into the current set too
    const QRgb red = rgb(0x0000FF);
    for (int x = 0; x < 90; ++x) {
        ASSERT_EQ(at(lb, x, 0), red) << x;
        ASSERT_EQ(at(lb, x, 59), red) << x;
    }
    for (int y = 0; y < 60; ++y) {
        ASSERT_EQ(at(lb, 0, y), red) << y;
        ASSERT_EQ(at(lb, 89, y), red) << y;
    }
    EXPECT_EQ(at(lb, 1, 1), dibAt(probe.backgroundDib(), 1, 1)); // the inside is the background gradient
    EXPECT_EQ(lb.mask(), QRegion(0, 0, 90, 60));
}

TEST(MorphListBoxRender, CurvedCornersShapeTheWindowAndFollowTheRing)
{
    MorphListBox lb;
    sized(lb, 80, 50);
    lb.setBorderColor1(0x00FF00);
    lb.setCurveTopLeft(10);
    lb.setCurveBottomRight(6);
    const QRegion shape = lb.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(79, 49)));
    EXPECT_TRUE(shape.contains(QPoint(79, 0)));
    EXPECT_TRUE(shape.contains(QPoint(0, 49)));
    EXPECT_TRUE(shape.contains(QPoint(10, 0)));
    // Along the top edge after the curve and down the left side below it: the ring colour.
    EXPECT_EQ(at(lb, 12, 0), rgb(0x00FF00));
    EXPECT_EQ(at(lb, 0, 12), rgb(0x00FF00));
    // On the curve the first pixel of each row inside the shape is ring colour.
    for (int y = 1; y < 10; ++y) {
        int x = 0;
        while (!shape.contains(QPoint(x, y)))
            ++x;
        EXPECT_EQ(at(lb, x, y), rgb(0x00FF00)) << y;
    }
}

TEST(MorphListBoxRender, ThickBorderHasMitredCornersAndIgnoresCurves)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 120, 90);
    lb.setBorderMiddleOut(false);
    lb.setBorderColor1(0x000040);
    lb.setBorderColor2(0xFFC080);
    lb.setCurveTopLeft(12);
    lb.setBorderWidth(10);
    EXPECT_TRUE(lb.mask().isEmpty()); // no shape from the thick border, none left from the thin one

    // Without middle-out each side runs from colour 2 outside to colour 1 inside.
    const QRgb outer = at(lb, 60, 0), inner = at(lb, 60, 9);
    EXPECT_NE(outer, inner);
    EXPECT_GT(qBlue(outer), qBlue(inner));
    // Top-left corner: above the diagonal the pixel belongs to the top side (row colour), below it to the
    // left side (column colour).
    for (int k = 1; k < 9; ++k) {
        EXPECT_EQ(at(lb, k + 1, k - 1), at(lb, 60, k - 1)) << k; // top side
        EXPECT_EQ(at(lb, k - 1, k + 1), at(lb, k - 1, 45)) << k; // left side
    }
    // Bottom and right sides come from the reversed bitmaps (ramps truncated from the other end): colour 2
    // on the outer edges again, within a step.
    EXPECT_TRUE(near(at(lb, 60, 89), outer, 3)) << std::hex << at(lb, 60, 89) << " " << outer;
    EXPECT_TRUE(near(at(lb, 119, 45), outer, 3)) << std::hex << at(lb, 119, 45) << " " << outer;
    // The inside starts right after the border.
    EXPECT_EQ(at(lb, 10, 45), dibAt(probe.backgroundDib(), 10, 45));
}

TEST(MorphListBoxRender, SelectionBarCoversExactlyItsRow)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 150, 120);
    lb.setTheme(3); // selection colour 0x800000 on both ends, border 16
    lb.AddItem(u"alpha"_qs);
    lb.AddItem(u"beta"_qs);
    lb.AddItem(u"gamma"_qs);
    lb.setListIndex(1);
    const int RH = probe.rowHeight(), T = probe.rowTop(1), BW = lb.BorderWidth();
    ASSERT_GT(RH, 5);
    const int x = 150 - BW - 4; // right of the text
    for (int y = T; y < T + RH; ++y)
        EXPECT_EQ(at(lb, x, y), rgb(0x800000)) << y;
    EXPECT_EQ(at(lb, x, T + RH), dibAt(probe.backgroundDib(), x, T + RH));
    EXPECT_EQ(at(lb, x, T - 1), dibAt(probe.backgroundDib(), x, T - 1));
    // The bar starts the selection-bar inset inside the border.
    EXPECT_EQ(at(lb, BW + probe.selectionBarInset(), T + 1), rgb(0x800000));
    EXPECT_EQ(at(lb, BW, T + 1), dibAt(probe.backgroundDib(), BW, T + 1));

    // Moving the selection erases the old row back to the clean background.
    lb.setListIndex(2);
    for (int y = T; y < T + RH; ++y)
        EXPECT_EQ(at(lb, x, y), dibAt(probe.backgroundDib(), x, y)) << y;
}

TEST(MorphListBoxRender, FocusRectangleOutlinesTheCaretRow)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 140, 100);
    lb.setTheme(1);
    lb.AddItem(u"one"_qs);
    lb.AddItem(u"two"_qs);
    lb.setListIndex(1);
    sendFocus(lb, QEvent::FocusIn);
    const int BW = lb.BorderWidth(), RH = probe.rowHeight(), T = probe.rowTop(1);
    const QRgb focus = rgb(0xFFFFC0);
    const int l = BW + 1, r = 140 - BW + 1; // right edge exclusive
    EXPECT_EQ(at(lb, l, T), focus);
    EXPECT_EQ(at(lb, l + 20, T), focus);
    EXPECT_EQ(at(lb, l, T + RH), focus);
    EXPECT_EQ(at(lb, r - 2, T + RH), focus);
    EXPECT_EQ(at(lb, l + 20, T + RH), focus);
    EXPECT_NE(at(lb, l + 1, T + 1), focus);
    // The focus border colours replace the border; losing the focus takes both back.
    const QRgb focusedBorder = at(lb, 70, 8);
    sendFocus(lb, QEvent::FocusOut);
    EXPECT_NE(at(lb, l + 20, T), focus);
    EXPECT_NE(at(lb, 70, 8), focusedBorder);
}

TEST(MorphListBoxRender, CheckBoxStyleDrawsOutlineAndTickAtTheRowsCheckCell)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 160, 140);
    lb.setTheme(4); // check box and glyph 0x000040; the theme sets the standard style
    // Style is a design-time property: it is in place before the control is built, as loading does.
    designTime(lb, [&] { lb.setStyle(1); });
    inputtest::relayout(lb);
    lb.setSorted(false);
    lb.AddItem(u"first"_qs);
    lb.AddItem(u"second"_qs);
    lb.AddItem(u"third"_qs);
    lb.setSelected(2, true);
    const int BW = lb.BorderWidth(), RH = probe.rowHeight();
    for (int row : {1, 2}) {
        const int top = probe.rowTop(row);
        const int K = RH > 13 ? int(std::nearbyint((RH - 13) / 2.0 + top)) : top;
        const QRgb box = rgb(0x000040);
        EXPECT_EQ(at(lb, BW + 4, K), box) << row;
        EXPECT_EQ(at(lb, BW + 17, K + 13), box) << row;
        EXPECT_EQ(at(lb, BW + 10, K + 13), box) << row;
        // Tick pixels: dy 8 covers dx 1 ... 7; dy 3 covers dx 9 ... 12 (12 lies on the box's edge).
        const bool checked = row == 2;
        for (int dx = 1; dx <= 7; ++dx)
            EXPECT_EQ(at(lb, BW + 5 + dx, K + 8) == box, checked) << row << " dx " << dx;
        EXPECT_EQ(at(lb, BW + 5 + 9, K + 3) == box, checked) << row;
        EXPECT_EQ(at(lb, BW + 5 + 4, K + 11) == box, checked) << row;
        EXPECT_NE(at(lb, BW + 5 + 4, K + 10 - 7), box) << row; // inside the box, off the tick
    }
}

TEST(MorphListBoxRender, RightToLeftPutsImagesAndTheScrollbarOnTheMirroredSide)
{
    QTemporaryDir dir;
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(QColor(0x12, 0xEE, 0x34));
    const QString path = dir.filePath(u"item.png"_qs);
    ASSERT_TRUE(pic.save(path));

    MorphListBox lb;

    const ListProbe probe(lb);
    sized(lb, 160, 80);
    lb.setShowItemImages(true);
    lb.setItemImageSize(20);
    lb.setRightToLeft(true);
    lb.setSorted(false);
    lb.AddImage(path);
    for (int i = 0; i < 12; ++i)
        lb.AddItem(QString::number(i));
    lb.setImageIndex(0, 0);
    lb.setRedrawFlag(true); // repaints
    const int BW = lb.BorderWidth(), SW = 160;
    ASSERT_TRUE(probe.scrollbarVisible());
    EXPECT_EQ(probe.imageLeft(), SW - BW - 20 - 1);
    const int top = probe.rowTop(0);
    EXPECT_EQ(at(lb, probe.imageLeft() + 10, top + 10), 0x12EE34u);
    EXPECT_EQ(at(lb, probe.imageLeft() + 19, top + 19), 0x12EE34u);
    EXPECT_NE(at(lb, BW + 2 + 10, top + 10), 0x12EE34u); // the left-to-right column stays empty
    // The scrollbar column is on the left, so the selection bar starts right of it, at BW + 15.
    lb.setListIndex(0);
    const QRgb bar = dibAt(probe.selectionBarDib(), 0, 1);
    const int T = top + 20 / 4; // images taller than the text push the text and bar down a quarter
    EXPECT_EQ(at(lb, BW + 15, T + 1), bar);
    EXPECT_NE(at(lb, BW + 14, T + 1), bar);
}

TEST(MorphListBoxRender, DisabledControlDrawsFromTheDisabledSet)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 100, 80);
    lb.setTheme(5);
    lb.setEnabled(false);
    GradientDib want;
    BuildGradient(100, 80, 0x808080, 0xC0C0C0, 45, true, want, false);
    EXPECT_EQ(at(lb, 50, 40), dibAt(want, 50, 40));
    EXPECT_EQ(at(lb, 30, 20), dibAt(want, 30, 20));
    GradientDib buttons;
    BuildGradient(15, 15, 0x404040, 0x808080, 180, true, buttons, false);
    EXPECT_EQ(probe.buttonDib().pixels, buttons.pixels);
}

TEST(MorphListBoxRender, PageStaysInsideTheListAfterRemovalsWithoutRedraw)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 120, 90);
    lb.setSorted(false);
    for (int i = 0; i < 40; ++i)
        lb.AddItem(QString::number(i));
    const int rows = probe.visibleRows();
    ASSERT_LT(rows, 10);
    lb.DisplayFrom(30);
    ASSERT_EQ(probe.firstVisible(), 30);
    lb.setRedrawFlag(false);
    for (int i = 0; i < 30; ++i)
        lb.RemoveItem(10);
    lb.setRedrawFlag(true); // repaints with the page still at 30 and only 10 items left
    EXPECT_EQ(probe.lastVisible(), 9);
    EXPECT_EQ(probe.firstVisible(), 10 - rows);
    EXPECT_EQ(lb.TopIndex(), 10 - rows);
}

TEST(MorphListBoxRender, RowTableHoldsAtMostOneHundredRows)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 60, 4000);
    EXPECT_EQ(probe.visibleRows(), 100);
    EXPECT_EQ(probe.rowTop(99), probe.rowTop(0) + 99 * probe.rowHeight());
    MorphListBox tiny;
    sized(tiny, 20, 6); // smaller than its border and margins
    EXPECT_EQ(ListProbe(tiny).visibleRows(), 1);
    tiny.AddItem(u"x"_qs); // draws without reading outside anything
    EXPECT_EQ(ListProbe(tiny).firstVisible(), 0);
}

TEST(MorphListBoxRender, SystemColoursComeFromThePalette)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    const QColor base = lb.palette().color(QPalette::Base);
    const quint32 want = quint32(base.red()) | quint32(base.green()) << 8 | quint32(base.blue()) << 16;
    EXPECT_EQ(probe.translateColour(0x80000005), want);
    EXPECT_EQ(probe.translateColour(0x00123456), 0x00123456u);
    EXPECT_EQ(probe.translateColour(0x80000099), 0xFFFFFFFFu);
    EXPECT_EQ(probe.translateColour(0x41000000), 0xFFFFFFFFu);
}

TEST(MorphListBoxRender, ErasedRowsShowANewPictureUnderAThickBorder)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 120, 100);
    lb.setTheme(7); // border 16
    lb.setSorted(false);
    for (const char *t : {"a", "b", "c"})
        lb.AddItem(QString::fromLatin1(t));
    QImage picture(120, 100, QImage::Format_RGB32);
    picture.fill(QColor(0x20, 0x40, 0x60));
    lb.setPicture(picture);
    lb.setListIndex(1);
    lb.setListIndex(2); // row 1 is erased from the clean copy
    const int BW = lb.BorderWidth(), T = probe.rowTop(1);
    for (int y = T; y < T + probe.rowHeight(); ++y)
        EXPECT_EQ(at(lb, 120 - BW - 3, y), 0x204060u) << y;
    EXPECT_NE(at(lb, 60, 2), 0x204060u); // the border is drawn over the picture
}

TEST(MorphListBoxRender, FourteenPixelRowsPutTheBoxByTheParityOfTheRowTop)
{
    // K = round((RH - 13) / 2 + top) rounds half to even: with RH = 14 an even top keeps the box on it,
    // an odd top moves it one pixel down.
    for (int bw : {2, 3}) {
        MorphListBox lb;
        const ListProbe probe(lb);
        sized(lb, 160, 120);
        designTime(lb, [&] { lb.setStyle(1); });
        lb.setCheckBoxColor(0x0000FF);
        lb.setEnabled(true); // fills the current colour set
        lb.setBorderWidth(qint16(bw));
        inputtest::relayout(lb);
        if (probe.rowHeight() != 14)
            GTEST_SKIP() << "the list font is " << probe.rowHeight() << " pixels high here";
        lb.setSorted(false);
        lb.AddItem(u"one"_qs);
        const int top = probe.rowTop(0);
        ASSERT_EQ(top, bw + 5);
        const int K = top % 2 == 0 ? top : top + 1;
        EXPECT_EQ(at(lb, bw + 10, K), 0xFF0000u) << bw;
        EXPECT_NE(at(lb, bw + 10, K == top ? K - 1 : top), 0xFF0000u) << bw;
    }
}

TEST(MorphListBoxRender, PaintingShowsTheSurface)
{
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 100, 70);
    lb.setTheme(8);
    lb.AddItem(u"shown"_qs);
    lb.setListIndex(0);
    const QImage onScreen = lb.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), lb.surface().size());
    for (auto [x, y] : {std::pair{0, 0}, {50, 8}, {20, probe.rowTop(0) + 2}, {99, 69}, {50, 35}})
        EXPECT_EQ(onScreen.pixel(x, y) & 0xFFFFFF, at(lb, x, y)) << x << "," << y;
}

TEST(MorphListBoxRender, APaletteChangeRedrawsSystemColours)
{
    // System colours are read from the palette only when the gradients are built: a new palette must
    // rebuild them, and the clean copy rows are erased from.
    MorphListBox lb;
    const ListProbe probe(lb);
    sized(lb, 120, 90);
    lb.setSorted(false);
    lb.AddItem(u"row"_qs);
    lb.setBackColor1(0x80000005); // the window background, both ends
    lb.setBackColor2(0x80000005);
    lb.setEnabled(true); // fills the current colour set
    lb.setListIndex(0);
    const int x = 120 - lb.BorderWidth() - 4, y = probe.rowTop(0) + probe.rowHeight() / 2;
    const QRgb before = at(lb, 60, 70);
    EXPECT_EQ(before, lb.palette().color(QPalette::Base).rgb() & 0xFFFFFF);

    QPalette changed = lb.palette();
    changed.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
    ASSERT_NE(before, 0x123456u);
    lb.setPalette(changed);
    EXPECT_EQ(at(lb, 60, 70), 0x123456u);
    lb.setListIndex(-1); // the selected row is erased from the clean copy
    EXPECT_EQ(at(lb, x, y), 0x123456u);
}
