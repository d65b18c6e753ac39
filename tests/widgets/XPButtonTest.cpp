/*
 * Drives the button through Qt and checks what comes out: simulated mouse input and direct events
 * go in, and the results are read from signal spies, the accessible interface, the font or a
 * grabbed picture. Each test builds its own button, so no state passes from one to the next.
 * Within a test the order matters, because click counts add up and the caption's font depends on
 * the caption and size set before.
 */
#include "widgets/XPButton.h"
#include "widgets/CaptionFit.h"

#include "TestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString accessibleName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    // Without an interface the name is empty, so the comparison in the test fails instead of the
    // test crashing on a null pointer.
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

TEST(XPButton, CaptionIsTheAccessibleNameAndFollowsChanges)
{
    XPButton b(u"Server Info"_s);
    EXPECT_EQ(b.Caption(), u"Server Info"_s);
    EXPECT_EQ(accessibleName(&b), u"Server Info"_s);

    b.setCaption(u"Loading.."_s);
    EXPECT_EQ(b.Caption(), u"Loading.."_s);
    EXPECT_EQ(accessibleName(&b), u"Loading.."_s);
}

TEST(XPButton, ClickComesFromRealPressesOnlyAndNotWhenDisabled)
{
    XPButton b(u"Join Server"_s);
    b.resize(100, 24);
    b.show();
    // The spy is attached before the caption changes, so a click sent by that change would be
    // counted.
    QSignalSpy clicks(&b, &XPButton::Click);

    b.setCaption(u"+"_s); // changing the caption is not a click
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(clicks.count(), 1);

    // A press that is released outside the button is not a click.
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 12));
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(300, 300));
    // The spy is never cleared, so this 1 is still the click from before; a 2 here or below would
    // mean that the stray release or the disabled button clicked.
    EXPECT_EQ(clicks.count(), 1);

    b.setEnabled(false);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(XPButton, AccessibilityPressActionClicks)
{
    XPButton b(u"Run Varnok"_s);
    b.show();
    QSignalSpy clicks(&b, &XPButton::Click);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&b);
    // Assertions rather than expectations, because the lines that follow use these pointers.
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface *actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action animates the click, so it lands a moment later.
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The count is looked at first because wait() sees only signals that arrive after it starts.
    // The check after it catches a second click.
    EXPECT_TRUE(clicks.count() == 1 || clicks.wait(2000));
    EXPECT_EQ(clicks.count(), 1);
}

TEST(XPButton, MouseMoveReportsButtonAndShiftBits)
{
    struct Case
    {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        int button;
        int shift;
    };
    // Both numbers are sums of bits: left 1, right 2, middle 4, and Shift 1, Control 2, Alt 4. All
    // three together give 7.
    const Case cases[] = {
        {Qt::NoButton, Qt::NoModifier, 0, 0},
        {Qt::LeftButton, Qt::ShiftModifier, 1, 1},
        {Qt::RightButton, Qt::ControlModifier, 2, 2},
        {Qt::MiddleButton, Qt::AltModifier, 4, 4},
        {Qt::LeftButton | Qt::RightButton | Qt::MiddleButton,
         Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7, 7},
    };

    XPButton b(u"Skin Editor"_s);
    b.resize(100, 24);
    QSignalSpy moves(&b, &XPButton::MouseMove);
    for (const Case &c : cases) {
        moves.clear();
        const QPointF local(17, 9);
        // The event is sent straight to the button, so the case with no button held arrives too; a
        // real move of that kind reaches a widget only with mouse tracking on. The held buttons
        // are in the second button argument, since a move has no button that caused it.
        QMouseEvent ev(QEvent::MouseMove, local, b.mapToGlobal(local), Qt::NoButton, c.buttons, c.modifiers);
        QCoreApplication::sendEvent(&b, &ev);
        ASSERT_EQ(moves.count(), 1);
        const QList<QVariant> args = moves.takeFirst();
        EXPECT_EQ(args.at(0).toInt(), c.button);
        EXPECT_EQ(args.at(1).toInt(), c.shift);
        EXPECT_EQ(args.at(2).toInt(), 17);
        EXPECT_EQ(args.at(3).toInt(), 9);
    }
}

TEST(XPButton, PaintsTheGradientFromBeginToEndColour)
{
    XPButton b(u""_s);
    b.setColorBegin(QColor(255, 0, 0));
    b.setColorEnd(QColor(0, 0, 255));
    b.resize(80, 40);
    const QImage img = b.grab().toImage();
    // The rows sampled below assume one image pixel per logical pixel. At a ratio of 2 the image
    // would be 80 high and row 37 would lie near its middle.
    ASSERT_EQ(img.height(), 40);
    // Rows 2 and 37 lie equally far from the edges, clear of the outermost pixels. In an even
    // blend row 2 would have red near 242 and blue near 13, so the limits 200 and 60 leave some
    // room.
    const QColor top = img.pixelColor(40, 2);
    const QColor bottom = img.pixelColor(40, 37);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.blue(), 60);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_LT(bottom.red(), 60);

    b.setEnabled(false); // a disabled button shows grey, not its colours
    const QColor greyTop = b.grab().toImage().pixelColor(40, 2);
    EXPECT_EQ(greyTop.red(), greyTop.blue());
}

// A caption a little too wide for its button (a longer language) is drawn smaller, not cut; a shorter
// one gets the full size back. Too long even at the smallest size, it stays at that size.
TEST(XPButton, ALongCaptionGetsASmallerFontAndAShortOneTheFullSizeBack)
{
    const QString longCaption = u"Automatisch beitreten"_s;
    XPButton b(u"OK"_s);
    const QFont full = b.font();
    const int needed = QFontMetrics(full).horizontalAdvance(longCaption);
    // Makes the button slightly too narrow: if 120 pixels are needed, it becomes 108 + 12 = 120
    // wide, and its frame takes some of that from the text.
    b.resize(needed * 9 / 10 + 12, 20);
    b.show(); // a hidden button hears of its new size only when shown
    // The style is asked for the room each time, because the frame's width depends on the style
    // and the button is resized later.
    const auto room = [&b] {
        QStyleOptionButton option;
        option.initFrom(&b);
        return b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b).width();
    };
    // If the caption fitted already, nothing would have to shrink and the checks below would prove
    // nothing.
    ASSERT_GT(needed, room());

    b.setCaption(longCaption);
    EXPECT_LT(b.font().pointSizeF(), full.pointSizeF());
    EXPECT_GE(b.font().pointSizeF(), full.pointSizeF() * widgets::kSmallestCaptionScale - 0.01);
    EXPECT_LE(QFontMetrics(b.font()).horizontalAdvance(longCaption), room());
    EXPECT_EQ(b.font().family(), full.family());

    b.setCaption(u"OK"_s);
    // Compared exactly: the size has to be the original one, not a shrunk size scaled up again
    // with rounding.
    EXPECT_EQ(b.font().pointSizeF(), full.pointSizeF());

    // Wider again: the long caption fits at full size.
    b.setCaption(longCaption);
    // No caption is set after this resize or the next, so the change of size alone has to fit the
    // font again.
    b.resize(needed + 40, 20);
    EXPECT_EQ(b.font().pointSizeF(), full.pointSizeF());

    b.resize(10, 20);
    EXPECT_NEAR(b.font().pointSizeF(), full.pointSizeF() * widgets::kSmallestCaptionScale, 0.01);
}
