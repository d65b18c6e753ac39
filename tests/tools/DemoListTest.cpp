/*
 * Checks the demo helpers without a window: how a file name becomes a demo name, which entries of
 * a folder are listed and in what order, and how the chosen name and options become a command
 * line. The name and command line tests compare strings from tables. The folder test alone touches
 * the disk, in a temporary directory of its own.
 */
#include "tools/DemoList.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(DemoNames, CutAtTheLastDot)
{
    // "notes" has no dot and ".hidden" has nothing before its dot, so both give an empty name
    // rather than the file name.
    const std::pair<QString, QString> cases[] = {
        {u"match01.vrd"_s, u"match01"_s}, {u"a.b.vrd"_s, u"a.b"_s}, {u"notes"_s, QString()},
        {u".hidden"_s, QString()},        {u"end."_s, u"end"_s},    {u"Info.txt"_s, u"Info"_s},
    };
    for (const auto &[file, name] : cases)
        EXPECT_EQ(tools::demoName(file), name) << file.toStdString();
}

TEST(DemoNames, InfoAndIntroRemovedCaseSensitively)
{
    EXPECT_EQ(tools::demoNames({u"info.txt"_s, u"intro.vrd"_s, u"match01.vrd"_s, u"match02.vrd"_s}),
              (QStringList{u"match01"_s, u"match02"_s}));
    EXPECT_EQ(tools::demoNames({u"intro.vrd"_s}), QStringList());
    // "INFO" survives because the case differs, and "intro.old" because it is not exactly "intro".
    // "info" has no dot, so it turns into an empty name before the comparison and keeps its row.
    EXPECT_EQ(tools::demoNames({u"INFO.txt"_s, u"info"_s, u"intro.old.vrd"_s, u"zz.vrd"_s}),
              (QStringList{u"INFO"_s, QString(), u"intro.old"_s, u"zz"_s}));
}

TEST(DemoFolder, FilesOnlyInAlphabeticalOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *name : {"match02.vrd", "Beta.vrd", "alpha.vrd", "info.txt", "notes"})
        testsupport::writeFile(dir.filePath(QLatin1String(name)), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"sub.dir"_s));

    const auto files = tools::listDemoFiles(dir.path());
    ASSERT_TRUE(files.has_value());
    // Case is ignored in the order, or "Beta.vrd" would come before "alpha.vrd". info.txt is still
    // here, since demoNames drops it later.
    EXPECT_EQ(*files,
              (QStringList{u"alpha.vrd"_s, u"Beta.vrd"_s, u"info.txt"_s, u"match02.vrd"_s, u"notes"_s}));

    EXPECT_FALSE(tools::listDemoFiles(dir.filePath(u"missing"_s)).has_value());
    EXPECT_FALSE(tools::listDemoFiles(dir.filePath(u"notes"_s)).has_value());
    EXPECT_FALSE(tools::listDemoFiles(QString()).has_value());
}

TEST(DemoCommandLine, FlagsAndSpeedAsTyped)
{
    struct Case
    {
        QString name;
        bool freeCam;
        QString speed;
        bool noTexts;
        QString expected;
    };
    // The last case shows both rules at once: in the speed 5\" the backslash before the quote is
    // doubled and the quote gets one of its own, giving "5\\\"".
    const Case cases[] = {
        {u"match01"_s, false, u"100"_s, false, u" -demo match01 0 100 0"_s},
        {u"match02"_s, true, u"50"_s, false, u" -demo match02 1 50 0"_s},
        {u"match02"_s, false, u"100"_s, true, u" -demo match02 0 100 1"_s},
        {u"match02"_s, false, u"0"_s, false, u" -demo match02 0 0 0"_s},
        {u"match02"_s, true, u"999"_s, true, u" -demo match02 1 999 1"_s},
        // Each field stays one argument: quoted and escaped by the Windows rules where it needs it.
        {u"my match"_s, false, u"1 2"_s, false, u" -demo \"my match\" 0 \"1 2\" 0"_s},
        {u"x -join 1.2.3.4 23073"_s, false, u""_s, false, u" -demo \"x -join 1.2.3.4 23073\" 0 \"\" 0"_s},
        {u"quo\"te"_s, false, u"5\\\""_s, false, u" -demo \"quo\\\"te\" 0 \"5\\\\\\\"\" 0"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tools::demoArguments(c.name, c.freeCam, c.speed, c.noTexts), c.expected);
}

TEST(DemoCommandLine, NamesThatWouldReadAsSwitchesOrCarryControlsAreRefused)
{
    for (const QString &ok :
         {u"match01"_s, u"ctf_2024-05-01"_s, u"a.b"_s, u"caf\u00e9"_s, u"two words"_s, u"quo\"te"_s})
        EXPECT_TRUE(tools::isPlayableDemoName(ok)) << ok.toStdString();
    for (const QString &bad : {QString(), u"-join"_s, u"-demo x"_s})
        EXPECT_FALSE(tools::isPlayableDemoName(bad)) << bad.toStdString();

    // An empty text means no problem; spaces pass because quoting takes care of them.
    EXPECT_TRUE(tools::demoFieldsProblem(u"two words"_s, u"1 2"_s).isEmpty());
    EXPECT_TRUE(tools::demoFieldsProblem(u"tab\there"_s, u"100"_s).contains(u"control characters"_s));
    EXPECT_TRUE(tools::demoFieldsProblem(u"m"_s, u"1\n0"_s).contains(u"speed"_s));
    EXPECT_TRUE(tools::demoFieldsProblem(u"del\x7f"_s, u"100"_s).contains(u"control characters"_s));
}
