/*
 * Runs one callback when watched widgets receive chosen kinds of input, and shows, raises and
 * centres windows. watch() stores the wanted kinds as a number in a property on the widget and
 * installs the kit's single filter there; the filter turns an event into a kind, compares it with
 * that property and runs the callback. It consumes no event, so watched widgets still get their
 * input.
 */
#include "widgets/WindowKit.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

namespace widgets {

namespace {
constexpr char kActivityProperty[] = "kestrunActivity";
}

class WindowKit::ActivityFilter final : public QObject
{
public:
    explicit ActivityFilter(WindowKit *kit) : QObject(kit), m_kit(kit) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Activity kind;
        switch (event->type()) {
        case QEvent::MouseMove:
            kind = MouseMove;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            kind = MousePress;
            break;
        case QEvent::KeyPress:
            kind = KeyPress;
            break;
        default:
            // Every paint, resize and show of a watched control comes through here: looking up the
            // property by name for each of those was a measurable part of start-up.
            return false;
        }
        // A missing property reads as 0 and matches nothing. A widget watched for mouse moves and
        // presses holds 3, and a key press is 4: 3 & 4 is 0, so the callback stays silent.
        const auto kinds = Activities::fromInt(watched->property(kActivityProperty).toInt());
        if ((kinds & kind) && m_kit->m_onActivity)
            m_kit->m_onActivity();
        return false;
    }

private:
    WindowKit *m_kit;
};

WindowKit::WindowKit(std::function<void()> onActivity, QObject *parent)
    : QObject(parent), m_onActivity(std::move(onActivity)), m_filter(new ActivityFilter(this))
{
}

WindowKit::~WindowKit() = default;

void WindowKit::noteActivity()
{
    if (m_onActivity)
        m_onActivity();
}

void WindowKit::watch(QWidget *widget, Activities kinds)
{
    if (!widget)
        return;
    const auto previous = Activities::fromInt(widget->property(kActivityProperty).toInt());
    widget->setProperty(kActivityProperty, (previous | kinds).toInt());
    if (kinds & MouseMove)
        widget->setMouseTracking(true);
    // The filter sits on a widget once, however often it is watched, so one event runs the
    // callback once.
    widget->removeEventFilter(m_filter);
    widget->installEventFilter(m_filter);
}

void WindowKit::bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowKit::centreOnScreen(QWidget *window)
{
    // The window needs its final size by now: 400 pixels wide on a free area of 1920 starting at
    // 0, it lands at 959 - 199 = 760.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

} // namespace widgets
