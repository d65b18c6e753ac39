/*
 * Sets up a list box with known rows and drives it with synthesized Qt events, without real input
 * or real time. ListFixture installs a ManualClock, sizes the control, fills it and only then
 * connects its signals, so events holds what the test itself causes. Input helpers send events
 * synchronously and share m_held, which makes a press, drags and a release agree on the buttons
 * that are down. Timed behaviour moves only when a test calls advance() on the clock. giveFocus()
 * is for tests that need a shown, active window.
 */
#pragma once

#include "morphlistbox/ListProbe.h"
#include "morphlistbox/MorphListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStringList>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace inputtest {

using morphlistbox::ListProbe;
using morphlistbox::MorphListBox;

// What a resize does once the control is shown (a hidden control keeps the event pending): caches and
// row layout rebuilt for the current size, the list repainted.
inline void relayout(MorphListBox &lb)
{
    // The current size serves as both old and new size, and sendEvent returns after the handler
    // has run, so the layout can be used straight away.
    QResizeEvent resized(lb.size(), lb.size());
    QApplication::sendEvent(&lb, &resized);
}

// A clock the test moves by hand: polls fire at their due times while it advances.
class ManualClock final : public morphlistbox::ScrollClock
{
public:
    qint64 now() const override { return m_now; }
    void start(int intervalMs, std::function<void()> tick) override
    {
        // Starting again replaces the earlier schedule. The interval must be above 0, or advance()
        // would never get past its first due time while the clock is active.
        m_interval = intervalMs;
        m_tick = std::move(tick);
        m_active = true;
        m_next = m_now + intervalMs;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // Time stops at each due moment, so a tick that reads now() sees its own due time and not the
    // end of the step. Started at 1000 with an interval of 25, advance(60) ticks at 1025 and 1050
    // and ends at 1060.
    void advance(qint64 ms)
    {
        const qint64 end = m_now + ms;
        while (m_active && m_next <= end) {
            m_now = m_next;
            m_next += m_interval;
            // The tick runs from a copy because it may call start(), which replaces m_tick while
            // it would still be executing. m_next is moved on beforehand, so a restart inside the
            // tick sets the schedule that counts. A stop() there ends the loop.
            auto tick = m_tick;
            tick();
        }
        m_now = end;
    }

private:
    qint64 m_now = 1000;
    qint64 m_next = 0;
    int m_interval = 25;
    bool m_active = false;
    std::function<void()> m_tick;
};

// A list with `count` items "item 0" ... in insertion order, exactly `rows` rows on a page, and a
// hand-driven clock.
struct ListFixture
{
    std::unique_ptr<MorphListBox> lb = std::make_unique<MorphListBox>();
    ManualClock *clock = nullptr;
    QStringList events; // the control's events, in order

    explicit ListFixture(int count, int rows = 10, int width = 140)
    {
        auto c = std::make_unique<ManualClock>();
        // The raw pointer is taken before ownership is handed over with the move, and is for
        // driving the clock, not for deleting it.
        clock = c.get();
        ListProbe::setScrollClock(*lb, std::move(c));
        // Sorted as text, "item 10" would come before "item 2", and row numbers would no longer
        // match item numbers.
        lb->setSorted(false);
        const int BW = lb->BorderWidth();
        const int RH = probe().rowHeight();
        // The extra half row is slack smaller than a full row. With a row height of 16, a border
        // of 1 and 10 rows the height is 10 + 2 + 160 + 8 = 180.
        lb->resize(width, 10 + 2 * BW + rows * RH + RH / 2);
        relayout(*lb);
        for (int i = 0; i < count; ++i)
            lb->AddItem(QStringLiteral("item %1").arg(i));
        record();
    }

    void setDesignTime(const std::function<void(MorphListBox &)> &change)
    {
        // User mode is on afterwards whatever it was before.
        lb->setUserMode(false);
        change(*lb);
        lb->setUserMode(true);
    }

    // The constructor calls this once; a second call would connect everything again and log each
    // event twice. The lambdas capture this, so the fixture must stay at its address.
    void record()
    {
        MorphListBox *l = lb.get();
        QObject::connect(l, &MorphListBox::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(l, &MorphListBox::DblClick, [this] { events << QStringLiteral("DblClick"); });
        QObject::connect(l, &MorphListBox::MouseDown, [this](qint16 b, qint16, float, float) {
            events << QStringLiteral("MouseDown %1").arg(b);
        });
        QObject::connect(l, &MorphListBox::MouseUp, [this](qint16 b, qint16, float, float) {
            events << QStringLiteral("MouseUp %1").arg(b);
        });
        QObject::connect(l, &MorphListBox::MouseMove,
                         [this](qint16, qint16, float, float) { events << QStringLiteral("MouseMove"); });
        QObject::connect(l, &MorphListBox::KeyDown, [this](qint16 k, qint16 s) {
            events << QStringLiteral("KeyDown %1 %2").arg(k).arg(s);
        });
        QObject::connect(l, &MorphListBox::KeyPress,
                         [this](qint16 k) { events << QStringLiteral("KeyPress %1").arg(k); });
        QObject::connect(l, &MorphListBox::KeyUp, [this](qint16 k, qint16 s) {
            events << QStringLiteral("KeyUp %1 %2").arg(k).arg(s);
        });
        QObject::connect(l, &MorphListBox::MouseEnter, [this] { events << QStringLiteral("MouseEnter"); });
        QObject::connect(l, &MorphListBox::MouseLeave, [this] { events << QStringLiteral("MouseLeave"); });
    }

    // Events other than MouseMove, in order.
    QStringList withoutMoves() const
    {
        // press() sends a move before the button event, so comparisons of clicks usually want
        // those entries gone.
        QStringList out;
        for (const QString &e : events)
            if (e != QStringLiteral("MouseMove"))
                out << e;
        return out;
    }

    ListProbe probe() const { return ListProbe(*lb); }

    // ---- geometry ----
    int BW() const { return lb->BorderWidth(); }
    int SW() const { return probe().scaleWidth(); }
    int SH() const { return probe().scaleHeight(); }
    int scrollX() const { return probe().scrollbarLeft() + 7; }
    QPoint row(int r) const { return QPoint(40, probe().rowTop(r) + probe().rowHeight() / 2); }
    QPoint upButton() const { return QPoint(scrollX(), BW() + 7); }
    // Mirrors upButton(): both points are 7 pixels in from the first row inside the border. With
    // SH = 180 and BW = 1 they are at y = 8 and y = 171.
    QPoint downButton() const { return QPoint(scrollX(), SH() - BW() - 8); }

    // ---- synthesized input, straight to the control ----
    void send(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods = {})
    {
        QMouseEvent e(type, QPointF(p), QPointF(lb->mapToGlobal(p)), button, held, mods);
        QApplication::sendEvent(lb.get(), &e);
    }
    void move(QPoint p, Qt::MouseButtons held = Qt::NoButton)
    {
        send(QEvent::MouseMove, p, Qt::NoButton, held);
    }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        // The pointer arrives with the buttons held so far, and the new one is added afterwards,
        // because Qt counts a pressed button as held in its own press event.
        move(p, m_held);
        m_held |= b;
        send(QEvent::MouseButtonPress, p, b, m_held);
    }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        // Cleared before sending, since a release event no longer lists its own button as held. No
        // move is sent here, so call drag() first if the pointer should travel.
        m_held &= ~Qt::MouseButtons(b);
        send(QEvent::MouseButtonRelease, p, b, m_held);
    }
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        press(p, b);
        release(p, b);
    }
    // Unlike a plain move(), which reports no buttons unless told to, this passes on the ones
    // still down.
    void drag(QPoint p) { move(p, m_held); }
    void key(int k, Qt::KeyboardModifiers mods = {}, const QString &text = {})
    {
        // Sent straight to the control, so it arrives without keyboard focus.
        QKeyEvent down(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(lb.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, k, mods, text);
        QApplication::sendEvent(lb.get(), &up);
    }
    void keyDownOnly(int k, Qt::KeyboardModifiers mods)
    {
        QKeyEvent down(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(lb.get(), &down);
    }
    void keyUpOnly(int k, Qt::KeyboardModifiers mods)
    {
        QKeyEvent up(QEvent::KeyRelease, k, mods);
        QApplication::sendEvent(lb.get(), &up);
    }
    void wheel(int delta)
    {
        // The pointer is placed over row 2. The delta is a vertical angle in eighths of a degree,
        // 120 for a usual wheel notch, and positive means away from the user.
        const QPoint p = row(2);
        QWheelEvent e(QPointF(p), QPointF(lb->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(lb.get(), &e);
    }

    Qt::MouseButtons m_held;
};

} // namespace inputtest

#include <QTest>

namespace inputtest {

// Gives the control the keyboard focus the way a window does (shown, active, focused).
inline bool giveFocus(MorphListBox &lb)
{
    lb.show();
    lb.activateWindow();
    // Focus only takes effect in an active window, so waiting comes before setFocus(). A false
    // result means the window or the focus was not obtained, and the caller has to check it.
    if (!QTest::qWaitForWindowActive(&lb))
        return false;
    lb.setFocus(Qt::OtherFocusReason);
    // Lets queued events run before the focus state is read.
    QCoreApplication::processEvents();
    return lb.hasFocus() && ListProbe(lb).hasFocusLook();
}

} // namespace inputtest
