/*
 * Runs a D-Bus daemon as a child process and answers desktop notification calls on it. A test
 * opens a named connection to the bus and hands it to registerOn(), which has to come before
 * click(), because click() looks the connection up by the name stored there. Calls are kept in
 * order of arrival, and their position serves as the id.
 */
#include "FakeNotificationService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace testsupport {

PrivateBus::PrivateBus()
{
    // With --nofork the daemon stays this QProcess's own child, so the destructor's kill() reaches
    // it. The address is the first line it prints.
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        return;
    m_address = QString::fromLocal8Bit(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.kill();
    m_daemon.waitForFinished(3000);
}

QDBusConnection PrivateBus::connect(const QString &name) const
{
    const_cast<QStringList &>(m_connections).append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

bool FakeNotificationService::registerOn(QDBusConnection bus)
{
    m_connectionName = bus.name();
    return bus.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
           bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                              QDBusConnection::ExportAllSlots);
}

uint FakeNotificationService::Notify(const QString &appName, uint, const QString &, const QString &summary,
                                     const QString &body, const QStringList &actions, const QVariantMap &,
                                     int)
{
    received.append({appName, summary, body, actions});
    emit notified(summary, body);
    // The size after appending is the id, so the first call gets 1. The id to replace is ignored:
    // a replacement is recorded as a new entry.
    return uint(received.size());
}

bool FakeNotificationService::click(uint id, const QString &actionKey)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    return QDBusConnection(m_connectionName).send(signal);
}

} // namespace testsupport
