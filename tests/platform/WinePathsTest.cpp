/*
 * Checks how the Wine prefix is chosen and how Windows paths become native ones inside it.
 * Temporary folders serve as prefixes, passed in through WineSettings, so a real Wine installation
 * is never touched. Only the prefix test depends on the environment, which it changes through a
 * guard that restores it.
 */
#include "platform/WinePaths.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sets an environment variable for one scope.
class ScopedEnv
{
public:
    // A null value removes the variable, while an empty but non-null one sets it to an empty
    // string.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char *m_name;
    // Tells an unset variable from one set to nothing, as m_old is empty for both.
    bool m_had;
    QByteArray m_old;
};

} // namespace

TEST(WinePaths, PrefixComesFromSettingThenEnvironmentThenHome)
{
    {
        ScopedEnv env("WINEPREFIX", "/from/env");
        EXPECT_EQ(platform::winePrefix({{}, u"/from/setting"_s}), u"/from/setting"_s);
        EXPECT_EQ(platform::winePrefix({}), u"/from/env"_s);
    }
    // Unset rather than replaced, so that a WINEPREFIX of the developer's own cannot hide the
    // fallback to home.
    ScopedEnv env("WINEPREFIX", QByteArray());
    EXPECT_EQ(platform::winePrefix({}), QDir::home().filePath(u".wine"_s));
}

TEST(WinePaths, WindowsPathsMapIntoThePrefix)
{
    QTemporaryDir prefix;
    const platform::WineSettings wine{{}, prefix.path()};
    QDir(prefix.path()).mkpath(u"drive_c/Games/Varnok"_s);
    testsupport::writeFile(prefix.filePath(u"drive_c/Games/Varnok/Varnok.exe"_s), "MZ");
    const QString p = prefix.path();

    struct Case
    {
        QString windows;
        QString native;
    };
    // C: maps to drive_c, other letters go through dosdevices. Varnok.ini and the D: file do not
    // exist, yet still get a path.
    const Case cases[] = {
        {u"C:\\Games\\Varnok\\Varnok.exe"_s, p + u"/drive_c/Games/Varnok/Varnok.exe"_s},
        // Windows names ignore case: the existing file is found.
        {u"c:\\GAMES\\varnok\\VARNOK.EXE"_s, p + u"/drive_c/Games/Varnok/Varnok.exe"_s},
        {u"C:\\Games\\Varnok\\Varnok.ini"_s, p + u"/drive_c/Games/Varnok/Varnok.ini"_s},
        {u"C:\\"_s, p + u"/drive_c"_s},
        {u"C:"_s, p + u"/drive_c"_s},
        {u"C:/Games//x"_s, p + u"/drive_c/Games/x"_s},
        {u"D:\\Data\\a b.txt"_s, p + u"/dosdevices/d:/Data/a b.txt"_s},
        // Not a Windows drive path: left alone.
        {u"/home/player/Varnok.exe"_s, u"/home/player/Varnok.exe"_s},
        {u"Varnok.exe"_s, u"Varnok.exe"_s},
        {u"\\\\server\\share\\x"_s, u"\\\\server\\share\\x"_s},
        {u""_s, u""_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::nativePathFromWindows(c.windows, wine), c.native) << c.windows.toStdString();
}

TEST(WinePaths, DialogStartsInThePrefixDriveWhenItExistsElseHome)
{
    QTemporaryDir prefix;
    const platform::WineSettings wine{{}, prefix.path()};
    // Must run before drive_c is made: the same call gives home now and the drive folder
    // afterwards.
    EXPECT_EQ(platform::dialogStartFolder(u"C:\\"_s, wine), QDir::homePath());
    QDir(prefix.path()).mkpath(u"drive_c"_s);
    EXPECT_EQ(platform::dialogStartFolder(u"C:\\"_s, wine), prefix.path() + u"/drive_c"_s);
}
