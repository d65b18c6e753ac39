#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>

#include <QString>

#include <functional>

class QSystemTrayIcon;

namespace query {

// Tells the player something while they are away from the sidebar (auto join fired, the game did
// not start, a friend came on). The session owns one and hands it to whoever announces: a desktop
// notification through the freedesktop notification service on the session bus; a tray message where that
// service is missing; nothing where there is neither.
class DesktopNotifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopNotifier)
public:
    enum class Channel { NotificationService, Tray, None };

    // Talks to the notification service on `bus`.
    explicit DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopNotifier() override;

    // Where a message would go now (the service can come and go while the program runs).
    Channel channel() const;
    // Shows `title` and `body` as plain text, whatever characters they hold.
    void notify(const QString &title, const QString &body);
    // The same, and a click on it (where the service lets notices be clicked; a tray message always)
    // calls `onClick` once. `actionLabel` names what the click does, for services that show it.
    void notify(const QString &title, const QString &body, const QString &actionLabel,
                std::function<void()> onClick);

private slots:
    void actionInvoked(uint id, const QString &actionKey);
    void notificationClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QSystemTrayIcon *m_tray = nullptr;
    // What a click on each shown notice does, by the service's id for it; gone once it closes.
    QHash<uint, std::function<void()>> m_clicks;
    // A click on the tray message: only the latest one can be on show.
    std::function<void()> m_trayClick;
    bool m_listening = false;
};

} // namespace query
