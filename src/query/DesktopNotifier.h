#pragma once

#include <QDBusConnection>
#include <QObject>

#include <QPointer>
#include <QString>
#include <functional>

class QSystemTrayIcon;

namespace query {

// Tells the player something while they are away from the sidebar (auto join fired, the game did
// not start): a desktop notification through the freedesktop notification service on the session
// bus; a tray message where that service is missing; nothing where there is neither.
class DesktopNotifier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopNotifier)
public:
    enum class Channel { NotificationService, Tray, None };

    // Talks to the notification service on `bus`.
    explicit DesktopNotifier(const QDBusConnection &bus, QObject *parent = nullptr);
    ~DesktopNotifier() override;

    // The program's notifier (on the session bus), made on first use and kept for the run; a test
    // may put its own in place (nullptr goes back to the program's).
    static DesktopNotifier &shared();
    static void setShared(DesktopNotifier *notifier);

    // Where a message would go now (the service can come and go while the program runs).
    Channel channel() const;
    // Shows `title` and `body` as plain text, whatever characters they hold.
    void notify(const QString &title, const QString &body);
    // Auto join found a free slot on `address` (of the server named `server`): says so, runs `join`, and
    // says so again when the game did not start. Both auto joins (one server, the favourites) announce
    // through here, so the words live in one place.
    void announceAutoJoin(const QString &server, const QString &address, const std::function<bool()> &join);

private:
    QDBusConnection m_bus;
    QSystemTrayIcon *m_tray = nullptr;
};

} // namespace query
