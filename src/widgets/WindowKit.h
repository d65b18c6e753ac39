#pragma once

#include <QFlags>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace widgets {

// What every window of kestrun shares above the program state: the activity watch that keeps the
// sidebar docked while the player works in any of its windows, and the one open copy of each tool
// window. The main window owns one kit; each window gets it with the program state.
class WindowKit final : public QObject
{
    Q_OBJECT
public:
    enum Activity { MouseMove = 0x1, MousePress = 0x2, KeyPress = 0x4 };
    Q_DECLARE_FLAGS(Activities, Activity)

    // `onActivity` runs on each watched event (the idle counter's reset).
    explicit WindowKit(std::function<void()> onActivity, QObject *parent = nullptr);
    ~WindowKit() override;

    // Runs `onActivity` on the given events of `widget` (mouse moves need no pressed button). Watching
    // a widget again adds kinds.
    void watch(QWidget *widget, Activities kinds = MouseMove);
    // Activity the watch cannot see (a change of a text by other means than keys).
    void noteActivity();

    // The open window of type W, or null. A window that is not shown is not open: one that was closed
    // no longer counts, even while its deletion is still pending.
    template <class W> W *find() const
    {
        W *window = qobject_cast<W *>(m_open.value(&W::staticMetaObject).data());
        return window && !window->isHidden() ? window : nullptr;
    }

    // Each tool window opens once: the open one is shown, raised and activated; otherwise `make` builds
    // one, `placeNew` places it, and it is shown the same way. Returns the window.
    template <class W>
    W *showOrRaise(const std::function<W *()> &make, const std::function<void(W *)> &placeNew = {})
    {
        W *window = find<W>();
        if (!window) {
            window = make();
            adopt(window);
            if (placeNew)
                placeNew(window);
        }
        bringForward(window);
        return window;
    }

    // Registers a window built elsewhere as the open one of its type (replacing any other).
    template <class W> void adopt(W *window)
    {
        m_open.insert(&W::staticMetaObject, window);
        emit opened(window);
    }

    static void bringForward(QWidget *window);
    // The placement of a new game tool window: centred on the primary screen's free area.
    static void centreOnScreen(QWidget *window);

signals:
    // A window became the open one of its type (built by showOrRaise or adopted), before it is placed
    // and shown: the place to connect to it.
    void opened(QWidget *window);

private:
    class ActivityFilter;
    std::function<void()> m_onActivity;
    ActivityFilter *m_filter;
    QHash<const QMetaObject *, QPointer<QWidget>> m_open;
};

} // namespace widgets

Q_DECLARE_OPERATORS_FOR_FLAGS(widgets::WindowKit::Activities)
