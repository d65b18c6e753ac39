#include "query/DesktopNotifier.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QSystemTrayIcon>

using namespace Qt::StringLiterals;

namespace query {

namespace {

const QString kService = u"org.freedesktop.Notifications"_s;
const QString kPath = u"/org/freedesktop/Notifications"_s;

// How long a notification stays, in milliseconds: long enough to be read on coming back to the desk.
constexpr int kExpireMs = 15000;

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus) {}

DesktopNotifier::~DesktopNotifier() = default;

DesktopNotifier::Channel DesktopNotifier::channel() const
{
    if (m_bus.isConnected() && m_bus.interface() && m_bus.interface()->isServiceRegistered(kService))
        return Channel::NotificationService;
    if (QSystemTrayIcon::isSystemTrayAvailable())
        return Channel::Tray;
    return Channel::None;
}

void DesktopNotifier::notify(const QString &title, const QString &body)
{
    notify(title, body, QString(), {});
}

void DesktopNotifier::notify(const QString &title, const QString &body, const QString &actionLabel,
                             std::function<void()> onClick)
{
    switch (channel()) {
    case Channel::NotificationService: {
        QStringList actions;
        if (onClick) {
            // "default" is the click on the notice itself.
            actions << u"default"_s << actionLabel;
            if (!std::exchange(m_listening, true)) {
                m_bus.connect(kService, kPath, kService, u"ActionInvoked"_s, this,
                              SLOT(actionInvoked(uint, QString)));
                m_bus.connect(kService, kPath, kService, u"NotificationClosed"_s, this,
                              SLOT(notificationClosed(uint, uint)));
            }
        }
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, u"Notify"_s);
        // The body may be read as markup by the service (the summary never is); server names are
        // whatever a stranger typed.
        call << QCoreApplication::applicationName() << uint(0) << QString() << title << body.toHtmlEscaped()
             << actions << QVariantMap() << kExpireMs;
        // Not waited for: the join must not hang on a slow desktop. The id comes back later.
        const QDBusPendingCall pending = m_bus.asyncCall(call);
        if (onClick) {
            auto *watcher = new QDBusPendingCallWatcher(pending, this);
            connect(watcher, &QDBusPendingCallWatcher::finished, this,
                    [this, click = std::move(onClick)](QDBusPendingCallWatcher *w) {
                        const QDBusPendingReply<uint> reply = *w;
                        if (reply.isValid())
                            m_clicks.insert(reply.value(), click);
                        w->deleteLater();
                    });
        }
        return;
    }
    case Channel::Tray:
        if (!m_tray) {
            m_tray = new QSystemTrayIcon(QApplication::windowIcon(), this);
            m_tray->setToolTip(QCoreApplication::applicationName());
            connect(m_tray, &QSystemTrayIcon::messageClicked, this, [this] {
                if (const std::function<void()> click = std::exchange(m_trayClick, {}))
                    click();
            });
        }
        m_tray->show();
        m_trayClick = std::move(onClick);
        m_tray->showMessage(title, body, QSystemTrayIcon::Information, kExpireMs);
        return;
    case Channel::None:
        return;
    }
}

void DesktopNotifier::actionInvoked(uint id, const QString &actionKey)
{
    if (actionKey != u"default"_s)
        return;
    // Once: a notice stays clickable on some desktops after it was clicked.
    if (const std::function<void()> click = m_clicks.take(id))
        click();
}

void DesktopNotifier::notificationClosed(uint id, uint)
{
    m_clicks.remove(id);
}

} // namespace query
