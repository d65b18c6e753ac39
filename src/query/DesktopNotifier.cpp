#include "query/DesktopNotifier.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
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
    switch (channel()) {
    case Channel::NotificationService: {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, u"Notify"_s);
        // The body may be read as markup by the service (the summary never is); server names are
        // whatever a stranger typed.
        call << QCoreApplication::applicationName() << uint(0) << QString() << title << body.toHtmlEscaped()
             << QStringList() << QVariantMap() << kExpireMs;
        // Not waited for: the join must not hang on a slow desktop.
        m_bus.asyncCall(call);
        return;
    }
    case Channel::Tray:
        if (!m_tray) {
            m_tray = new QSystemTrayIcon(QApplication::windowIcon(), this);
            m_tray->setToolTip(QCoreApplication::applicationName());
        }
        m_tray->show();
        m_tray->showMessage(title, body, QSystemTrayIcon::Information, kExpireMs);
        return;
    case Channel::None:
        return;
    }
}

} // namespace query
