// Process start: Windows argument splitting, program lookup, PE files through Wine, no shell.
#include "platform/Launcher.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using platform::splitWindowsArguments;

TEST(SplitWindowsArguments, FollowsTheWindowsCommandLineRules)
{
    struct Case
    {
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {u""_s, {}},
        {u"   \t "_s, {}},
        {u" -mod --- -join 12.34.56.78 23073 "_s,
         {u"-mod"_s, u"---"_s, u"-join"_s, u"12.34.56.78"_s, u"23073"_s}},
        // Empty ip, port and password leave nothing behind, not empty arguments.
        {u" -mod --- -join   "_s, {u"-mod"_s, u"---"_s, u"-join"_s}},
        {u"a\tb  c"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {u"\"a b\" c"_s, {u"a b"_s, u"c"_s}},
        {u"\"\""_s, {u""_s}},
        {u"a\"b c\"d"_s, {u"ab cd"_s}},
        {u"\"unterminated text"_s, {u"unterminated text"_s}},
        // Backslashes are literal unless a quote follows them.
        {u"C:\\Games\\Varnok\\ x\\\\y"_s, {u"C:\\Games\\Varnok\\"_s, u"x\\\\y"_s}},
        {u"a\\\"b"_s, {u"a\"b"_s}},             // 1 backslash + quote: a literal quote
        {u"a\\\\\"b c\""_s, {u"a\\b c"_s}},     // 2 backslashes + quote: one backslash, quote opens
        {u"a\\\\\\\"b"_s, {u"a\\\"b"_s}},       // 3 backslashes + quote: one backslash, literal quote
        {u"\"a\\\\\" b"_s, {u"a\\"_s, u"b"_s}}, // quoted text ending in a backslash
        // Inside quotes "" is a literal quote and closes the quoted part.
        {u"\"a\"\"b c\""_s, {u"a\"b"_s, u"c"_s}},
        {u"\"\"\"a\"\"\" b"_s, {u"\"a\""_s, u"b"_s}},
        // The classic examples of the Windows documentation.
        {u"\"abc\" d e"_s, {u"abc"_s, u"d"_s, u"e"_s}},
        {u"a\\\\b d\"e f\"g h"_s, {u"a\\\\b"_s, u"de fg"_s, u"h"_s}},
        {u"a\\\\\\\"b c d"_s, {u"a\\\"b"_s, u"c"_s, u"d"_s}},
        {u"a\\\\\\\\\"b c\" d e"_s, {u"a\\\\b c"_s, u"d"_s, u"e"_s}},
        // A password stays plain text, whatever it looks like to a shell.
        {u" pw x\" & del * & \""_s, {u"pw"_s, u"x & del * & "_s}},
        {u" $(touch pwned) `id` ;rm"_s, {u"$(touch"_s, u"pwned)"_s, u"`id`"_s, u";rm"_s}},
        {u"pass word"_s, {u"pass"_s, u"word"_s}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitWindowsArguments(c.text), c.expected) << c.text.toStdString();
}

// Quoting is the inverse of splitting: every argument comes back whole, as it was, whatever it holds.
TEST(WindowsArguments, QuotedArgumentsSplitBackAsTheyWere)
{
    const QStringList tricky = {
        u"plain"_s,           u""_s,
        u"my secret"_s,       u"ab\"cd"_s,
        u"x\\\" -mod evil"_s, u"ends\\"_s,
        u"ends\\\\"_s,        u"\\\\server\\share"_s,
        u"tab\there"_s,       u"\"\""_s,
        u" lead"_s,           u"trail "_s,
        u"a\\\\\"b"_s,        u"1.2.3.4;rm -rf ~ 'x'"_s,
    };
    for (const QString &argument : tricky) {
        EXPECT_EQ(splitWindowsArguments(platform::quoteWindowsArgument(argument)), QStringList{argument})
            << argument.toStdString();
    }
    EXPECT_EQ(splitWindowsArguments(platform::joinWindowsArguments(tricky)), tricky);
    // What needs no quotes is left as it is, so ordinary command lines read as before.
    EXPECT_EQ(platform::joinWindowsArguments({u"-mod"_s, u"---"_s, u"-join"_s, u"1.2.3.4"_s, u"23073"_s}),
              u" -mod --- -join 1.2.3.4 23073"_s);

    // Every argument of up to three characters drawn from the characters that matter.
    const QString alphabet = u"a \"\\\t"_s;
    QStringList all = {QString()};
    for (int length = 0; length < 3; ++length) {
        const QStringList shorter = all;
        for (const QString &s : shorter)
            for (const QChar c : alphabet)
                all << s + c;
    }
    for (const QString &argument : std::as_const(all))
        ASSERT_EQ(splitWindowsArguments(platform::quoteWindowsArgument(argument)), QStringList{argument})
            << argument.toStdString();
}

namespace {

// A program that records how it was started: one argument per line, then its working folder, then
// WINEPREFIX. It is a test fixture, started directly by exec, never through a shell command line.
const QByteArray kRecorder = "#!/bin/sh\n"
                             "log=\"$0.log\"\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$log.tmp\"\n"
                             "printf 'cwd=%s\\n' \"$(pwd)\" >> \"$log.tmp\"\n"
                             "printf 'prefix=%s\\n' \"$WINEPREFIX\" >> \"$log.tmp\"\n"
                             "mv \"$log.tmp\" \"$log\"\n";

QString makeRecorder(const QString &path)
{
    testsupport::writeFile(path, kRecorder);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The started program runs detached: wait for the log it writes.
QStringList waitForLog(const QString &programPath)
{
    const QString log = programPath + u".log"_s;
    (void)QTest::qWaitFor([&] { return QFileInfo::exists(log); }, 10000);
    if (!QFileInfo::exists(log))
        return {u"<no log>"_s};
    return QString::fromUtf8(testsupport::readFile(log)).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class LauncherStart : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(LauncherStart, NativeProgramGetsTheSplitArgumentsAndItsOwnFolder)
{
    const QString prog = makeRecorder(path(u"Varnok.exe"_s)); // a native program, whatever its name
    const platform::Launcher launcher;
    ASSERT_TRUE(launcher.start(prog, u" -mod --- -join 1.2.3.4 23073 x\" & del * & \""_s,
                               platform::WindowStyle::MinimizedFocus));
    EXPECT_EQ(waitForLog(prog),
              (QStringList{u"-mod"_s, u"---"_s, u"-join"_s, u"1.2.3.4"_s, u"23073"_s, u"x & del * & "_s,
                           u"cwd="_s + dir.path(), u"prefix="_s + qEnvironmentVariable("WINEPREFIX")}));
}

TEST_F(LauncherStart, ShellSyntaxInArgumentsIsNeverRun)
{
    const QString prog = makeRecorder(path(u"game"_s));
    const QString marker = path(u"pwned"_s);
    const platform::Launcher launcher;
    ASSERT_TRUE(launcher.start(prog, u"$(touch "_s + marker + u") ;touch "_s + marker,
                               platform::WindowStyle::Normal));
    const QStringList log = waitForLog(prog);
    ASSERT_GE(log.size(), 4);
    EXPECT_EQ(log.at(0), u"$(touch"_s);
    EXPECT_EQ(log.at(2), u";touch"_s);
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST_F(LauncherStart, MissingOrUnrunnableProgramsReturnFalse)
{
    const platform::Launcher launcher;
    EXPECT_FALSE(launcher.start(path(u"nothere.exe"_s), u""_s, platform::WindowStyle::Normal));
    EXPECT_FALSE(launcher.start(QString(), u""_s, platform::WindowStyle::Normal));
    EXPECT_FALSE(launcher.start(dir.path(), u""_s, platform::WindowStyle::Normal)); // a folder
    testsupport::writeFile(path(u"notes.txt"_s), "not a program\n");
    EXPECT_FALSE(launcher.start(path(u"notes.txt"_s), u""_s, platform::WindowStyle::Normal));
    EXPECT_FALSE(
        launcher.start(u"kestrun-no-such-program-anywhere.exe"_s, u""_s, platform::WindowStyle::Normal));
}

TEST_F(LauncherStart, WindowsExecutableStartsThroughWineWithThePrefix)
{
    const QString wine = makeRecorder(path(u"fake-wine"_s));
    // Known as a Windows program by its "MZ" header; the name says nothing. It starts in its own
    // folder, not in wine's.
    QDir().mkpath(path(u"Games"_s));
    const QString pe = path(u"Games/game.bin"_s);
    testsupport::writeFile(pe, QByteArray("MZ\x90\x00", 4) + QByteArray(60, '\0'));
    const QString prefix = path(u"prefix"_s);

    const platform::Launcher launcher(platform::WineSettings{wine, prefix});
    ASSERT_TRUE(launcher.start(pe, u" -mod ctf"_s, platform::WindowStyle::MinimizedFocus));
    EXPECT_EQ(waitForLog(wine),
              (QStringList{pe, u"-mod"_s, u"ctf"_s, u"cwd="_s + path(u"Games"_s), u"prefix="_s + prefix}));
}

TEST_F(LauncherStart, WindowsExecutableWithoutWineReturnsFalse)
{
    const QString pe = path(u"Config.exe"_s);
    testsupport::writeFile(pe, "MZ" + QByteArray(62, '\0'));
    const platform::Launcher launcher(platform::WineSettings{path(u"no-wine-here"_s), {}});
    EXPECT_FALSE(launcher.start(pe, u""_s, platform::WindowStyle::Normal));
}

TEST(LauncherLookup, BareNameIsFoundBesideTheRunningProgramWithoutExe)
{
    // "hueb.exe" is started by its bare name; on Linux the program beside us is plain "hueb".
    const QString stem = u"launcher-probe-"_s + QString::number(QCoreApplication::applicationPid());
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(stem);
    makeRecorder(beside);
    const platform::Launcher launcher;
    const bool started = launcher.start(stem + u".EXE"_s, u""_s, platform::WindowStyle::Normal);
    const QStringList log = started ? waitForLog(beside) : QStringList();
    QFile::remove(beside);
    QFile::remove(beside + u".log"_s);
    ASSERT_TRUE(started);
    EXPECT_EQ(log.value(0), u"cwd="_s + QCoreApplication::applicationDirPath());
}
