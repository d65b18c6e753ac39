// The session: what it hands the windows, and what it saves when the desktop ends it.
#include "app/Session.h"
#include "mainwindow/SidebarWindow.h"

#include "FakeNotificationService.h"
#include "TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

startup::StartupContext contextIn(const QTemporaryDir &dir)
{
    startup::StartupContext context;
    context.paths.dataDir = dir.path();
    context.paths.settingsFile = dir.filePath(u"khub.txt"_s);
    return context;
}

startup::StartupFields fields(const QTemporaryDir &dir)
{
    return {u"0"_s, dir.filePath(u"Varnok.exe"_s), u"60"_s, u"---"_s, u"0"_s};
}

// A logout or `kill` ends the program without Exit: the settings typed since the last pause reach the
// disk, and no message box waits for an answer nobody gives.
TEST(Session, EndingQuietlySavesWhatWasTyped)
{
    QTemporaryDir dir;
    testsupport::writeFile(dir.filePath(u"khub.txt"_s), "[kHub]\r\nilk=0\r\nmod=---\r\n");
    app::Session session(contextIn(dir), QDBusConnection(u"none"_s));
    session.settings().load();
    SidebarWindow &window = session.open(fields(dir));
    QStringList messages;
    session.state().setMessageSink([&](const QString &text) { messages << text; });

    session.settings().setDelay(60 * 60 * 1000); // no pause comes: only the end of the session saves
    session.state().setModName(u"ctf"_s);
    // The window shows the session's own fields.
    EXPECT_EQ(window.findChild<QLineEdit *>(u"modadi"_s)->text(), u"ctf"_s);
    EXPECT_FALSE(testsupport::readFile(dir.filePath(u"khub.txt"_s)).contains("mod=ctf"));

    session.endQuietly();
    EXPECT_TRUE(testsupport::readFile(dir.filePath(u"khub.txt"_s)).contains("mod=ctf"));
    EXPECT_TRUE(messages.isEmpty());
}

// The one notifier is the session's: what the services announce reaches the desktop through it.
TEST(Session, AnnouncementsGoThroughTheSessionsNotifier)
{
    testsupport::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
    testsupport::FakeNotificationService service;
    ASSERT_TRUE(service.registerOn(bus.connect(u"service"_s)));
    QTemporaryDir dir;
    app::Session session(contextIn(dir), bus.connect(u"kestrun"_s));
    session.open(fields(dir));
    ASSERT_EQ(session.notifier().channel(), query::DesktopNotifier::Channel::NotificationService);
    session.state().autoJoin().startOne({u"127.0.0.1"_s, u"22003"_s},
                                        [](const query::AutoJoin::Target &) { return true; });
    query::ServerInfo free;
    free.serverName = u"Night"_s;
    free.players = u"3"_s;
    free.maxPlayers = u"16"_s;
    session.state().autoJoin().offer({u"127.0.0.1"_s, u"22003"_s}, free);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.received.isEmpty(); }));
    EXPECT_EQ(service.received[0].summary, u"Joining Night"_s);
}

} // namespace
