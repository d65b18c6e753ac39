/*
 * Checks the store that remembers one path between runs: what it reads back, what stands in when
 * nothing is stored, how a write fails, and how a second, former file is consulted. The stores
 * that are read or written work on ini files inside a temporary folder. The default-constructed
 * store is only asked for its location, so the tests neither read nor write the user's own setting
 * through it. Where the default path lies depends on the WINEPREFIX variable.
 */
#include "platform/RememberedPath.h"
#include "platform/Launcher.h"
#include "platform/WinePaths.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(RememberedPathTest, NothingStoredGivesTheDefaultPath)
{
    QTemporaryDir dir;
    const platform::RememberedPath store(dir.filePath(u"cfg/hueb.ini"_s));
    EXPECT_FALSE(store.read().has_value());
    EXPECT_EQ(store.pathOrDefault(), platform::RememberedPath::defaultPath());
    EXPECT_TRUE(platform::RememberedPath::defaultPath().endsWith(u"varnok.ini"_s));
}

TEST(RememberedPathTest, TheDefaultPathLivesInTheWinePrefix)
{
    QTemporaryDir prefix;
    // The variable belongs to the whole process, so it is put back before the expectations run. A
    // null value means it was not set at all, and then it is unset again rather than left set to
    // nothing.
    const QByteArray old = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
    const QString expected =
        platform::nativePathFromWindows(u"C:\\Program Files\\Varnok\\varnok.ini"_s, platform::WineSettings{});
    const QString actual = platform::RememberedPath::defaultPath();
    old.isNull() ? qunsetenv("WINEPREFIX") : qputenv("WINEPREFIX", old);
    EXPECT_EQ(actual, expected);
    // Off Windows that is a real place inside the prefix, not a literal "C:\".
    if (expected != u"C:\\Program Files\\Varnok\\varnok.ini"_s) {
        EXPECT_EQ(actual, prefix.path() + u"/drive_c/Program Files/Varnok/varnok.ini"_s);
    }
}

TEST(RememberedPathTest, WrittenPathsReadBackExactly)
{
    QTemporaryDir dir;
    const platform::RememberedPath store(dir.filePath(u"new/folder/hueb.ini"_s));
    // The paths hold characters that mean something in an ini file: backslashes, a semicolon, a
    // hash and an equals sign. The empty one must come back as a stored value, not as nothing
    // stored.
    for (const QString &path :
         {u"C:\\Program Files\\Varnok\\varnok.ini"_s, u"/home/p/Spiele/Värnök; #1=x.ini"_s, u""_s}) {
        ASSERT_TRUE(store.write(path));
        EXPECT_EQ(store.read(), std::optional<QString>(path));
        // A second store on the same file sees it, as the next run would.
        EXPECT_EQ(platform::RememberedPath(store.settingsFile()).read(), std::optional<QString>(path));
    }
}

TEST(RememberedPathTest, AnUnwritablePlaceFailsQuietly)
{
    QTemporaryDir dir;
    // A plain file stands where the folder would have to be, so the folder cannot be made even by
    // a user whom permission bits would not stop.
    const QString blocker = dir.filePath(u"file"_s);
    testsupport::writeFile(blocker, "not a folder");
    const platform::RememberedPath store(blocker + u"/hueb.ini"_s);
    EXPECT_FALSE(store.write(u"/x/varnok.ini"_s));
    EXPECT_FALSE(store.read().has_value());
}

TEST(RememberedPathTest, ThePlayersStoreIsInTheUsersConfigFolder)
{
    const platform::RememberedPath store;
    if (store.settingsFile().isEmpty())
        GTEST_SKIP() << "the registry holds the path here";
    EXPECT_TRUE(store.settingsFile().endsWith(u"/kestrun/hueb.ini"_s)) << qPrintable(store.settingsFile());
    EXPECT_TRUE(store.settingsFile().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
}

} // namespace

// Earlier versions kept the path under Brindle/: it is read while the new file is missing, and the
// first write moves it to the new place for good.
TEST(RememberedPathTest, FormerPlaceIsReadUntilTheNewFileExists)
{
    QTemporaryDir dir;
    const QString former = dir.filePath(u"Brindle/hueb.ini"_s);
    const QString current = dir.filePath(u"kestrun/hueb.ini"_s);
    QDir().mkpath(dir.filePath(u"Brindle"_s));
    testsupport::writeFile(former, "[ConfigPath]\nDefault=/games/old/varnok.ini\n");

    const platform::RememberedPath store(current, former);
    EXPECT_EQ(store.read(), std::optional<QString>(u"/games/old/varnok.ini"_s));
    ASSERT_TRUE(store.write(u"/games/new/varnok.ini"_s));
    EXPECT_TRUE(QFileInfo::exists(current));
    // The former file changes after the write, so a store that still looked there would return the
    // changed path here.
    testsupport::writeFile(former, "[ConfigPath]\nDefault=/games/changed/varnok.ini\n");
    EXPECT_EQ(store.read(), std::optional<QString>(u"/games/new/varnok.ini"_s));

    // Neither place: nothing.
    EXPECT_FALSE(platform::RememberedPath(dir.filePath(u"a.ini"_s), dir.filePath(u"b.ini"_s)).read());
}
