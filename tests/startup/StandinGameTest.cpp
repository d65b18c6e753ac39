// The stand-in game folder the demo and the end-to-end tests use, and the game started through the
// launcher the way the main window starts it.
#include "platform/Launcher.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

class StandinGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        game = dir.filePath(u"Games/Varnok"_s);
        QProcess make;
        // The generator is built beside the test programs.
        QString bin = testsupport::binDir();
        if (bin.isEmpty())
            bin = QCoreApplication::applicationDirPath();
        make.start(bin + u"/make-standin-game"_s, {game});
        ASSERT_TRUE(make.waitForFinished(30000)) << make.errorString().toStdString();
        ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
        EXPECT_EQ(make.readAllStandardOutput().trimmed(), (game + u"/Varnok.exe"_s).toUtf8());
    }

    // The detached game writes its log a moment later; a run is complete once the next one could start.
    QStringList waitForRuns(const QString &log, int runs)
    {
        QStringList lines;
        (void)QTest::qWaitFor(
            [&] {
                if (!QFileInfo::exists(log))
                    return false;
                lines = QString::fromUtf8(testsupport::readFile(log)).split(u'\n', Qt::SkipEmptyParts);
                return lines.count(u"--- run ---"_s) >= runs;
            },
            10000);
        return lines;
    }

    QTemporaryDir dir;
    QString game;
};

} // namespace

TEST_F(StandinGame, FolderHasTheGameFiles)
{
    for (const char *name : {"Varnok.exe", "Config.exe"})
        EXPECT_TRUE(QFileInfo(game + u'/' + QLatin1String(name)).isExecutable()) << name;

    const QByteArray ini = testsupport::readFile(game + u"/Varnok.ini"_s);
    for (const char *section : {"[PLAYER]\r\n", "[GAME]\r\n", "[NETWORK]\r\n", "[SOUND]\r\n"})
        EXPECT_TRUE(ini.contains(section)) << section;
    EXPECT_EQ(ini.count("\n"), ini.count("\r\n")); // CRLF only

    const QByteArray taunts = testsupport::readFile(game + u"/taunts.txt"_s);
    EXPECT_EQ(taunts.count("\r\n"), 36);
    EXPECT_EQ(taunts.count("\n"), 36);
    EXPECT_TRUE(taunts.endsWith("\r\n"));
    EXPECT_TRUE(taunts.contains('\xE9') && taunts.contains('\x80')); // Windows-1252 letters

    const QStringList demos = QDir(game + u"/Demos"_s).entryList(QDir::Files, QDir::Name);
    EXPECT_TRUE(demos.contains(u"info.txt"_s));
    EXPECT_TRUE(demos.contains(u"intro.vrd"_s));
    EXPECT_GE(demos.size(), 4);
    EXPECT_GE(QDir(game + u"/Mods"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
}

TEST_F(StandinGame, RecordsEachStartWithArgumentsInTheGamesFolder)
{
    const platform::Launcher launcher;
    // The join line with an empty password: it ends in a space after the port, which adds nothing.
    ASSERT_TRUE(launcher.start(game + u"/Varnok.exe"_s, u" -mod --- -join 12.34.56.78 23073 "_s,
                               platform::WindowStyle::MinimizedFocus));
    ASSERT_EQ(waitForRuns(game + u"/varnok-log.txt"_s, 1).size(), 7);
    ASSERT_TRUE(
        launcher.start(game + u"/Varnok.exe"_s, u" -mod \"my mod\""_s, platform::WindowStyle::Normal));
    // Each starts in the game's folder, whatever folder this program was started in.
    ASSERT_NE(QDir::currentPath(), game);
    const QString cwd = u"cwd="_s + game;
    EXPECT_EQ(
        waitForRuns(game + u"/varnok-log.txt"_s, 2),
        (QStringList{u"--- run ---"_s, cwd, u"arg=-mod"_s, u"arg=---"_s, u"arg=-join"_s, u"arg=12.34.56.78"_s,
                     u"arg=23073"_s, u"--- run ---"_s, cwd, u"arg=-mod"_s, u"arg=my mod"_s}));

    ASSERT_TRUE(launcher.start(game + u"/Config.exe"_s, QString(), platform::WindowStyle::MinimizedFocus));
    EXPECT_EQ(waitForRuns(game + u"/config-log.txt"_s, 1), (QStringList{u"--- run ---"_s, cwd}));
}
