#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

namespace testsupport {

// A session bus of the test's own (dbus-daemon), so nothing reaches the desktop the tests run on.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    // Empty when the bus did not start.
    QString address() const { return m_address; }
    // A fresh connection to the bus under `name`.
    QDBusConnection connect(const QString &name) const;

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// The freedesktop notification service, as small as a test needs: records each Notify call.
class FakeNotificationService final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification
    {
        QString appName;
        QString summary;
        QString body;
        QStringList actions; // key, label, key, label ...
    };

    // Registers the service on `bus`; false when the name or the object could not be taken.
    bool registerOn(QDBusConnection bus);

    QList<Notification> received;

    // The player clicks the notice of `id` (its number in `received`, from 1): the service's signal.
    bool click(uint id, const QString &actionKey = QStringLiteral("default"));

signals:
    void notified(const QString &summary, const QString &body);

public slots:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int expireTimeout);
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("actions")}; }

private:
    QString m_connectionName;
};

} // namespace testsupport
