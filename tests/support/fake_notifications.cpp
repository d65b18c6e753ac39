// The desktop notification service on the session bus, for end-to-end runs: each notification becomes
// a line "summary<TAB>body" in the file named on the command line.
#include "FakeNotificationService.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fake-notifications LOG\n");
        return 2;
    }
    QFile log(QString::fromLocal8Bit(argv[1]));
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return 1;
    testsupport::FakeNotificationService service;
    QObject::connect(&service, &testsupport::FakeNotificationService::notified,
                     [&log](const QString &summary, const QString &body) {
                         log.write((summary + u'\t' + body + u'\n').toUtf8());
                         log.flush();
                     });
    if (!service.registerOn(QDBusConnection::sessionBus())) {
        std::fprintf(stderr, "fake-notifications: cannot take the service name\n");
        return 1;
    }
    return app.exec();
}
