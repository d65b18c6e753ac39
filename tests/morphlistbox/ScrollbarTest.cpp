#include "InputFixture.h"
#include "TestSupport.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

using inputtest::ListFixture;
using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

namespace {

QRgb at(const MorphListBox &lb, int x, int y)
{
    return lb.surface().pixel(x, y) & 0xFFFFFF;
}

QRgb rgb(quint32 colorRef)
{
    return ((colorRef & 0xFF) << 16) | (colorRef & 0xFF00) | ((colorRef >> 16) & 0xFF);
}

int grey(QRgb c)
{
    return (qRed(c) + qGreen(c) + qBlue(c)) / 3;
}

// The thumb length for a page of `rows` rows out of `count` items on a track `track` pixels long:
// the page's share of the track, made odd, at least 9.
int expectedThumb(int rows, int count, int track)
{
    int L = (rows * track) / count;
    if (L < 9)
        return 9;
    return L % 2 == 0 ? L - 1 : L;
}

} // namespace

TEST(MorphListBoxScrollbar, ThumbLengthAndPositionFollowThePage)
{
    struct Case
    {
        int count;
    };
    for (const Case c : {Case{11}, Case{1000}}) {
        SCOPED_TRACE(c.count);
        ListFixture f(c.count);
        MorphListBox &lb = *f.lb;
        const ListProbe probe(lb);
        ASSERT_EQ(probe.visibleRows(), 10);
        ASSERT_TRUE(probe.scrollbarVisible());
        const int BW = f.BW(), SH = f.SH(), track = SH - 30 - 2 * BW;
        ASSERT_EQ(probe.trackLength(), track);
        const int L = expectedThumb(10, c.count, track);
        EXPECT_EQ(probe.thumbLength(), L);
        EXPECT_EQ(L % 2, 1);
        if (c.count == 1000) {
            EXPECT_EQ(L, 9);
        }

        // First page: the thumb starts at the track's top and is outlined there.
        const int x0 = probe.scrollbarLeft();
        EXPECT_EQ(x0, f.SW() - BW - 15);
        EXPECT_EQ(probe.thumbRect(), QRect(QPoint(x0, BW + 15), QPoint(x0 + 14, BW + 15 + L - 1)));
        const QRgb border = rgb(probe.translateColour(probe.currentThumbBorderColour()));
        EXPECT_EQ(at(lb, x0, BW + 15), border);
        EXPECT_EQ(at(lb, x0 + 14, BW + 15 + L - 1), border);
        EXPECT_NE(at(lb, x0, BW + 15 + L), border); // the track goes on below

        // Last page: the thumb ends where the down button starts.
        lb.DisplayFrom(c.count - 1);
        EXPECT_EQ(probe.lastVisible(), c.count - 1);
        EXPECT_EQ(probe.thumbRect().top(), SH - BW - 15 - L);
        EXPECT_EQ(probe.thumbRect().bottom(), SH - BW - 16);

        // In between, the top moves with the first visible item and stays inside the track.
        if (c.count == 1000) {
            int last = probe.thumbRect().top();
            for (int first : {900, 500, 100, 1}) {
                lb.DisplayFrom(first);
                EXPECT_LT(probe.thumbRect().top(), last) << first;
                EXPECT_GE(probe.thumbRect().top(), BW + 15) << first;
                last = probe.thumbRect().top();
            }
        }
    }
}

TEST(MorphListBoxScrollbar, ArrowsAndPressedLooks)
{
    ListFixture f(40);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    const int BW = f.BW(), SH = f.SH(), x0 = probe.scrollbarLeft();
    const QRgb up = rgb(probe.currentArrowUpColour()), down = rgb(probe.currentArrowDownColour());
    // Up arrow: point at the top (one pixel), nine pixels wide at its base.
    EXPECT_EQ(at(lb, x0 + 7, BW + 5), up);
    EXPECT_NE(at(lb, x0 + 6, BW + 5), up);
    for (int x = x0 + 3; x <= x0 + 11; ++x)
        EXPECT_EQ(at(lb, x, BW + 9), up) << x;
    // Down arrow mirrored: widest at the top, the point at the bottom.
    EXPECT_EQ(at(lb, x0 + 3, SH - BW - 9), up);
    EXPECT_EQ(at(lb, x0 + 7, SH - BW - 5), up);

    // Holding the down button shows its arrow in the pressed colour; release puts the normal one back.
    f.press(f.downButton());
    EXPECT_EQ(at(lb, x0 + 7, SH - BW - 5), down);
    EXPECT_EQ(at(lb, x0 + 7, BW + 5), up);
    f.release(f.downButton());
    EXPECT_EQ(at(lb, x0 + 7, SH - BW - 5), up);

    // Holding the track below the thumb darkens that part of the track until the release.
    const QPoint below(f.scrollX(), SH - BW - 20);
    const QRgb before = at(lb, x0, SH - BW - 18);
    f.press(below);
    EXPECT_LT(grey(at(lb, x0, SH - BW - 18)), 0x30) << Qt::hex << at(lb, x0, SH - BW - 18);
    f.release(below);
    EXPECT_EQ(at(lb, x0, SH - BW - 18), before);

    // Above the thumb: pressed from the track's top to the thumb's new place, not below it.
    lb.DisplayFrom(30);
    const QPoint above(f.scrollX(), probe.thumbRect().top() - 2);
    f.press(above);
    ASSERT_EQ(probe.pressState(), 2);
    EXPECT_LT(grey(at(lb, x0, BW + 16)), 0x30);
    EXPECT_GT(grey(at(lb, x0, probe.thumbRect().bottom() + 2)), 0x40)
        << "the track below the thumb is not pressed";
    f.release(above);
}

TEST(MorphListBoxScrollbar, HitZonesInBothReadingDirections)
{
    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        ListFixture f(30);
        MorphListBox &lb = *f.lb;
        const ListProbe probe(lb);
        lb.setRightToLeft(rtl);
        const int BW = f.BW(), SW = f.SW(), SH = f.SH();
        const int x0 = rtl ? BW : SW - BW - 15;
        EXPECT_EQ(probe.scrollbarLeft(), x0);
        const int listX = rtl ? SW - 30 : 30;
        struct Probe
        {
            int x, y, zone;
        };
        const int thumbMid = probe.thumbRect().center().y();
        const Probe probes[] = {
            {listX, 20, 1},
            {x0, BW, 2},
            {x0 + 14, BW + 14, 2},
            {x0 + 7, thumbMid, 5},
            {x0 + 7, probe.thumbRect().bottom() + 1, 4},
            {x0 + 7, SH - BW - 16, 4},
            {x0 + 7, SH - BW - 15, 3},
            {x0 + 14, SH - BW - 1, 3},
            {rtl ? x0 + 15 : x0 - 1, BW + 3, 1}, // just beside the column: the item area
            {rtl ? x0 - 1 : x0 + 15, BW + 3, 0}, // the border
        };
        for (const Probe &p : probes) {
            f.move(QPoint(p.x, p.y));
            EXPECT_EQ(probe.hitZone(), p.zone) << p.x << "," << p.y;
        }
        // Rows start beside the scrollbar in right-to-left mode.
        EXPECT_EQ(probe.isInListArea(float(BW + 14), 20), !rtl && BW + 14 <= SW - BW - 16);
    }
}

TEST(MorphListBoxScrollbar, NoThumbAndNoHitsWhenEverythingFits)
{
    ListFixture f(10);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    EXPECT_FALSE(probe.scrollbarVisible());
    const int x = f.SW() - f.BW() - 8;
    for (int y : {f.BW() + 3, f.SH() / 2, f.SH() - f.BW() - 3}) {
        f.move(QPoint(x, y));
        EXPECT_EQ(probe.hitZone(), 1) << y; // the rows reach the border
    }
    f.press(QPoint(x, f.BW() + 3));
    f.release(QPoint(x, f.BW() + 3));
    EXPECT_EQ(probe.firstVisible(), 0);
    EXPECT_FALSE(f.clock->isActive());
}

TEST(MorphListBoxScrollbar, ThumbFollowsAResize)
{
    ListFixture f(20);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    const int tall = probe.thumbLength();
    // Half the height: fewer rows and a shorter track. The thumb keeps the page's share of the track.
    lb.resize(lb.width(), f.SH() / 2);
    inputtest::relayout(lb); // the resize event, as a shown control gets it
    ASSERT_TRUE(probe.scrollbarVisible());
    const int track = probe.trackLength();
    EXPECT_EQ(probe.thumbLength(), expectedThumb(probe.visibleRows(), 20, track));
    EXPECT_LT(probe.thumbLength(), tall);
    lb.DisplayFrom(19);
    EXPECT_EQ(probe.thumbRect().bottom(), probe.scaleHeight() - lb.BorderWidth() - 16);
}

// ---- held buttons ----------------------------------------------------------------------------------

TEST(MorphListBoxScrollbar, HeldButtonRepeatsAfterTheDelayAndPausesOffTheScrollbar)
{
    ListFixture f(100);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    f.press(f.downButton());
    EXPECT_EQ(probe.firstVisible(), 1) << "one line at once";
    EXPECT_EQ(probe.pressState(), 4);
    f.clock->advance(375);
    EXPECT_EQ(probe.firstVisible(), 1) << "nothing during the delay";
    f.clock->advance(25); // 400 ms
    EXPECT_EQ(probe.firstVisible(), 2);
    f.clock->advance(25);
    EXPECT_EQ(probe.firstVisible(), 2) << "never faster than every 50 ms";
    f.clock->advance(25);
    EXPECT_EQ(probe.firstVisible(), 3);
    f.clock->advance(100);
    EXPECT_EQ(probe.firstVisible(), 5);

    // Off the buttons and the track the repetition pauses; back on the scrollbar it resumes.
    f.drag(f.row(3));
    f.clock->advance(500);
    EXPECT_EQ(probe.firstVisible(), 5);
    f.drag(QPoint(f.scrollX(), f.SH() / 2)); // the track: any part of the scrollbar resumes it
    f.clock->advance(50);
    EXPECT_EQ(probe.firstVisible(), 6);

    f.release(f.downButton());
    EXPECT_EQ(probe.pressState(), 0);
    f.clock->advance(1000);
    EXPECT_EQ(probe.firstVisible(), 6) << "the release ends it";
    EXPECT_FALSE(f.clock->isActive());
}

TEST(MorphListBoxScrollbar, HeldButtonStopsAtTheEnd)
{
    ListFixture f(14);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    f.press(f.downButton());
    f.clock->advance(2000);
    EXPECT_EQ(probe.lastVisible(), 13);
    EXPECT_EQ(probe.firstVisible(), 4);
    EXPECT_FALSE(f.clock->isActive()) << "stops by itself though the button is still down";
    EXPECT_EQ(probe.pressState(), 4);
    f.release(f.downButton());

    // And the up button back to the top.
    f.press(f.upButton());
    EXPECT_EQ(probe.firstVisible(), 3);
    f.clock->advance(2000);
    EXPECT_EQ(probe.firstVisible(), 0);
    EXPECT_FALSE(f.clock->isActive());
    f.release(f.upButton());
}

TEST(MorphListBoxScrollbar, HeldTrackPagesUntilTheThumbReachesThePointer)
{
    ListFixture f(200);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    const QPoint at(f.scrollX(), probe.trackLength() / 2 + f.BW() + 15);
    f.press(at);
    EXPECT_EQ(probe.pressState(), 3);
    EXPECT_EQ(probe.firstVisible(), 9) << "the old last row becomes the first";
    std::vector<int> tops{probe.thumbRect().top()};
    int first = probe.firstVisible();
    for (int t = 0; t < 5000 && f.clock->isActive(); t += 25) {
        f.clock->advance(25);
        if (probe.firstVisible() != first) {
            EXPECT_EQ(probe.firstVisible(), first + 10) << "one page per step";
            first = probe.firstVisible();
            tops.push_back(probe.thumbRect().top());
        }
    }
    EXPECT_FALSE(f.clock->isActive());
    EXPECT_EQ(probe.pressState(), 3) << "stopped though the button is still down";
    EXPECT_LT(probe.lastVisible(), 199);
    ASSERT_GE(tops.size(), 2u);
    EXPECT_GT(tops.back(), at.y()) << "the thumb has passed the pointer";
    EXPECT_LE(tops[tops.size() - 2], at.y()) << "and it paged as long as it had not";
    f.release(at);

    // Paging up stops once the thumb's top is at or above the pointer.
    const QPoint high(f.scrollX(), f.BW() + 15 + 20);
    f.press(high);
    EXPECT_EQ(probe.pressState(), 2);
    f.clock->advance(5000);
    EXPECT_FALSE(f.clock->isActive());
    EXPECT_GT(probe.firstVisible(), 0);
    EXPECT_LE(probe.thumbRect().top(), high.y());
    f.release(high);
}

TEST(MorphListBoxScrollbar, FocusLossEndsAHeldRepeat)
{
    ListFixture f(100);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    ASSERT_TRUE(inputtest::giveFocus(lb));
    f.press(f.downButton());
    f.clock->advance(450);
    const int first = probe.firstVisible();
    lb.clearFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(probe.pressState(), 0);
    f.clock->advance(1000);
    EXPECT_EQ(probe.firstVisible(), first);
}

// ---- thumb drag ------------------------------------------------------------------------------------

TEST(MorphListBoxScrollbar, ThumbDragAccumulatesAndJumpsAtBothEnds)
{
    ListFixture f(100);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    const int x = f.scrollX();
    const int grab = probe.thumbRect().top() + 4;
    f.press(QPoint(x, grab));
    EXPECT_EQ(probe.pressState(), 6);
    EXPECT_TRUE(probe.thumbDragging());
    const int span = probe.thumbMaxCentre() - probe.thumbMinCentre() + 1;

    // Less than one item's share of the track does nothing yet...
    const int small = std::max(1, span / 100 / 2);
    if (span / 100 >= 2) {
        f.drag(QPoint(x, grab + small));
        f.clock->advance(25);
        EXPECT_EQ(probe.firstVisible(), 0);
    }
    // ...and adds up with the next movement.
    const int d = 25;
    f.drag(QPoint(x, grab + d));
    f.clock->advance(25);
    const int expected = int(std::floor(double(float(d) / float(span)) * 100));
    EXPECT_EQ(probe.firstVisible(), expected);
    EXPECT_EQ(probe.thumbRect().top(), grab + d - 4) << "the thumb follows the pointer";

    // Above the track: the first page, and the drag leaves its loop.
    f.drag(QPoint(x, f.BW() + 10));
    f.clock->advance(25);
    EXPECT_EQ(probe.firstVisible(), 0);
    EXPECT_FALSE(probe.thumbDragging());
    // Below the track: the last page.
    f.drag(QPoint(x, f.SH() - 3));
    EXPECT_EQ(probe.lastVisible(), 99);
    EXPECT_EQ(probe.firstVisible(), 90);
    // Back inside, the drag starts again.
    f.drag(QPoint(x, f.SH() / 2));
    EXPECT_TRUE(probe.thumbDragging());
    f.release(QPoint(x, f.SH() / 2));
    EXPECT_FALSE(probe.thumbPressed());
    EXPECT_EQ(probe.pressState(), 0);
    f.clock->advance(100);
    EXPECT_FALSE(f.clock->isActive());
}

// ---- wheel -----------------------------------------------------------------------------------------

TEST(MorphListBoxScrollbar, WheelScrollsOneLinePerNotchOnlyWithTheFocus)
{
    ListFixture f(50);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    f.wheel(-120);
    EXPECT_EQ(probe.firstVisible(), 0) << "no focus, no scrolling";

    ASSERT_TRUE(inputtest::giveFocus(lb));
    f.wheel(-120);
    EXPECT_EQ(probe.firstVisible(), 1);
    f.wheel(-360); // one line whatever the distance
    EXPECT_EQ(probe.firstVisible(), 2);
    f.wheel(120);
    EXPECT_EQ(probe.firstVisible(), 1);
    f.clock->advance(1000);
    EXPECT_EQ(probe.firstVisible(), 1) << "a notch never repeats";
}

// ---- drag-selection auto-scroll ---------------------------------------------------------------------

TEST(MorphListBoxScrollbar, DraggingBelowTheListScrollsAndSelectsTheRevealedItem)
{
    ListFixture f(40);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    f.press(f.row(2));
    EXPECT_EQ(lb.ListIndex(), 2);
    f.drag(QPoint(40, f.SH() + 10));
    EXPECT_TRUE(probe.autoScrolling());
    f.clock->advance(50);
    EXPECT_EQ(probe.firstVisible(), 1) << "no initial delay";
    EXPECT_EQ(lb.ListIndex(), probe.lastVisible());
    EXPECT_EQ(lb.SelCount(), 1);
    f.clock->advance(100);
    EXPECT_EQ(probe.firstVisible(), 3);
    EXPECT_EQ(lb.ListIndex(), 12);

    // Back over the list: the auto-scroll ends.
    f.drag(f.row(5));
    EXPECT_FALSE(probe.autoScrolling());
    f.clock->advance(500);
    EXPECT_EQ(probe.firstVisible(), 3);
    f.release(f.row(5));
}

TEST(MorphListBoxScrollbar, HeldScrollButtonDraggedOutsideNeverSelects)
{
    ListFixture f(40);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    f.press(f.upButton());
    f.drag(QPoint(f.scrollX(), f.SH() + 20));
    f.clock->advance(1000);
    EXPECT_FALSE(probe.autoScrolling());
    EXPECT_EQ(lb.SelCount(), 0);
    EXPECT_EQ(probe.firstVisible(), 0);
    f.release(QPoint(f.scrollX(), f.SH() + 20));
}

TEST(MorphListBoxScrollbar, TheSystemClockDrivesTheHeldRepeat)
{
    // The control's own clock: a held button keeps scrolling while the event loop runs, and the
    // release ends it.
    MorphListBox lb;
    const ListProbe probe(lb);
    lb.setSorted(false);
    lb.resize(140, 120);
    inputtest::relayout(lb);
    for (int i = 0; i < 60; ++i)
        lb.AddItem(QString::number(i));
    ASSERT_TRUE(probe.scrollbarVisible());
    const QPoint arrow(probe.scrollbarLeft() + 7, probe.scaleHeight() - lb.BorderWidth() - 8);
    auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(arrow), QPointF(lb.mapToGlobal(arrow)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&lb, &e);
    };
    send(QEvent::MouseMove, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(probe.firstVisible(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.firstVisible() >= 3; }, 10000));
    EXPECT_GE(probe.firstVisible(), 3);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    const int first = probe.firstVisible();
    QTest::qWait(150);
    EXPECT_EQ(probe.firstVisible(), first);
}

TEST(MorphListBoxScrollbar, ChangingThePressedTrackColourKeepsTheThumb)
{
    ListFixture f(30);
    MorphListBox &lb = *f.lb;
    const ListProbe probe(lb);
    const int x0 = probe.scrollbarLeft(), top = probe.thumbRect().top();
    const QRgb border = rgb(probe.translateColour(probe.currentThumbBorderColour()));
    ASSERT_EQ(at(lb, x0 + 7, top), border);
    lb.setTrackClickColor1(0x0000FF); // redraws the track part of the scrollbar
    EXPECT_EQ(at(lb, x0 + 7, top), border) << "the thumb is drawn again over the new track";
    EXPECT_EQ(probe.thumbRect().top(), top);
}

TEST(MorphListBoxScrollbar, ListChangesDuringAHeldPressEndItCleanly)
{
    {
        ListFixture f(40);
        MorphListBox &lb = *f.lb;
        const ListProbe probe(lb);
        f.press(f.downButton());
        lb.Clear(); // the host empties the list while the button is held
        f.clock->advance(1000);
        EXPECT_FALSE(f.clock->isActive());
        f.release(f.downButton());
        EXPECT_EQ(probe.firstVisible(), -1);
    }
    {
        ListFixture f(40);
        MorphListBox &lb = *f.lb;
        const ListProbe probe(lb);
        const int x = f.scrollX();
        f.press(QPoint(x, probe.thumbRect().top() + 3));
        for (int i = 0; i < 25; ++i)
            lb.RemoveItem(lb.ListCount() - 1);
        f.drag(QPoint(x, f.SH() / 2));
        f.clock->advance(100);
        f.drag(QPoint(x, f.SH() - 2));
        f.clock->advance(100);
        EXPECT_EQ(probe.lastVisible(), 14);
        EXPECT_EQ(probe.firstVisible(), 5);
        f.release(QPoint(x, f.SH() - 2));
        EXPECT_FALSE(f.clock->isActive());
    }
}
