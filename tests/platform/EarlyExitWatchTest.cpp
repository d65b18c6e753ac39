// The watch over a started game's first seconds: an early end with an error is told with the last
// lines the program printed (bounded) and a hint for Wine's known failures; a clean or late end is
// not; the program runs on after the watch is gone.
#include "platform/EarlyExitWatch.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using platform::EarlyExitWatch;

namespace {

// The member order matters: the spy connects to the watch, so the watch must be constructed first,
// and the folder is declared before both so that it is removed last.
struct Watched
{
    QTemporaryDir dir;
    EarlyExitWatch watch;
    QSignalSpy spy{&watch, &EarlyExitWatch::endedEarly};

    Watched() { watch.setOutputFolder(dir.filePath(u"logs"_s)); }
    bool run(const QString &script, const QString &name = u"Varnok.exe"_s)
    {
        return watch.start(u"/bin/sh"_s, {u"-c"_s, script}, dir.path(), {}, name);
    }
};

} // namespace

TEST(EarlyExitWatch, AnEarlyErrorIsToldACleanOrLateEndIsNot)
{
    struct Case
    {
        const char *what;
        QString script;
        int watchMs;
        QString how; // empty: nothing told
    };
    // In the crash row $$ is the shell's own process id, so the shell dies by signal 11 and does
    // not return a code. The last row fails after one second under a 300 ms watch, which shows
    // that a non-zero code alone is not enough to be told.
    const Case cases[] = {
        {"Wine without 32-bit support",
         u"echo 'it looks like wine32 is missing, you should install it.' >&2; exit 1"_s, 5000,
         u"exit code 1"_s},
        {"a crash", u"echo starting; kill -SEGV $$"_s, 5000, u"signal 11"_s},
        {"a clean end", u"echo done; exit 0"_s, 5000, {}},
        {"an error after the watch", u"sleep 1; exit 3"_s, 300, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new watch and spy for each row, so a signal from an earlier program cannot be counted
        // here.
        Watched w;
        w.watch.setWatchTime(c.watchMs);
        ASSERT_TRUE(w.run(c.script));
        // The end of a clean or late run is not signalled: wait until the program surely ended.
        const bool told = QTest::qWaitFor([&] { return w.spy.count() > 0; }, c.how.isEmpty() ? 2500 : 20000);
        if (c.how.isEmpty()) {
            EXPECT_FALSE(told);
            continue;
        }
        ASSERT_EQ(w.spy.count(), 1);
        // The arguments are the name, how the program ended, a text handed on to earlyExitMessage
        // further down, and the path of the log.
        const QList<QVariant> args = w.spy.takeFirst();
        EXPECT_EQ(args.at(0).toString(), u"Varnok.exe"_s);
        EXPECT_EQ(args.at(1).toString(), c.how);
        EXPECT_EQ(args.at(3).toString(), w.dir.filePath(u"logs/Varnok.exe.log"_s));
    }

    Watched w;
    // The message must quote this line and also name wineboot -u, which the script does not print,
    // so that part can come only from the hint.
    ASSERT_TRUE(w.run(u"echo 'wine: could not load kernel32.dll, status c0000135' >&2; exit 1"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.spy.count() > 0; }, 20000));
    const QList<QVariant> args = w.spy.takeFirst();
    const QString message = platform::earlyExitMessage(args.at(0).toString(), args.at(1).toString(),
                                                       args.at(2).toString(), args.at(3).toString());
    EXPECT_TRUE(message.startsWith(u"Varnok.exe ended right after it started (exit code 1)."_s))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"wine: could not load kernel32.dll, status c0000135"_s));
    EXPECT_TRUE(message.contains(u"wineboot -u"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(args.at(3).toString())));
}

TEST(EarlyExitWatch, WhatIsQuotedIsBounded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.log"_s);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 5000; ++i)
        f.write("fixme:ntdll:some noise line " + QByteArray::number(i) + "\n");
    f.write(QByteArray(1000, 'x') + "\n");
    f.write("colour \x1b[31mred\x1b[0m\n\n\n");
    // Closing flushes the buffered lines; lastLinesOf opens the file by its path and could
    // otherwise miss the end.
    f.close();
    const QStringList lines = platform::lastLinesOf(path).split(u'\n');
    ASSERT_EQ(lines.size(), EarlyExitWatch::kTailLines);
    // The escape byte turns into a question mark while the rest of the colour code stays as plain
    // text. The blank lines at the end of the file are dropped, or one of them would be last here.
    EXPECT_EQ(lines.last(), u"colour ?[31mred?[0m"_s);
    EXPECT_EQ(lines.at(lines.size() - 2).size(), EarlyExitWatch::kTailLineLength);
    EXPECT_EQ(lines.first(), u"fixme:ntdll:some noise line 4990"_s);
    EXPECT_TRUE(platform::lastLinesOf(dir.filePath(u"missing.log"_s)).isEmpty());

    EXPECT_TRUE(platform::wineFailureHint(u"wine: Bad EXE format for Z:\\game\\Varnok.exe."_s)
                    .contains(u"wine32:i386"_s));
    EXPECT_TRUE(platform::wineFailureHint(u"wine client error:0: version mismatch 756/761"_s)
                    .contains(u"wineserver -k"_s));
    // Output that matches no known failure gives no hint at all.
    EXPECT_TRUE(platform::wineFailureHint(u"Segmentation fault"_s).isEmpty());
}

TEST(EarlyExitWatch, TheProgramRunsOnWithoutTheWatchAndAMissingOneIsNotStarted)
{
    QTemporaryDir dir;
    const QString marker = dir.filePath(u"still-ran"_s);
    {
        // The inner scope destroys the watch while the script is still in its half-second sleep.
        // The same object is first given a program that does not exist, so a failed start must
        // leave it usable for the next.
        EarlyExitWatch watch;
        EXPECT_FALSE(watch.start(dir.filePath(u"no-such-program"_s), {}, dir.path(), {}, u"x"_s));
        ASSERT_TRUE(
            watch.start(u"/bin/sh"_s, {u"-c"_s, u"sleep 0.5; touch still-ran"_s}, dir.path(), {}, u"x"_s));
    }
    // The script touches a relative name, which lands at the marker's path because the working
    // folder passed to start is the temporary one. The file can appear only if the shell outlived
    // the watch.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 20000));
}
