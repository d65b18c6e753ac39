/*
 * Checks the desktop entry that starts the program at login. The first test is one sequence whose
 * steps build on each other: not enabled, enabled, enabled again, disabled, with the file on disk
 * compared along the way. The second needs no files and compares the quoted command line from
 * desktopExecLine with expected text, row by row.
 */
#include "platform/Autostart.h"

#include "TestSupport.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(Autostart, DesktopEntryIsWrittenAndRemoved)
{
    QTemporaryDir config;
    platform::AutostartOptions options;
    options.program = u"/opt/kestrun/bin/kestrun"_s;
    options.arguments = {u"--data-dir"_s, u"/home/p/my data"_s};
    // Sends the entry to the temporary folder, so a test run leaves the user's real autostart
    // folder alone.
    options.configHome = config.path();
    const auto autostart = platform::makeAutostart(options);
    const QString entry = config.filePath(u"autostart/kestrun.desktop"_s);

    EXPECT_FALSE(autostart->isEnabled());
    EXPECT_TRUE(autostart->disable()); // nothing to remove is not a failure

    ASSERT_TRUE(autostart->enable()); // creates the autostart folder as well
    EXPECT_TRUE(autostart->isEnabled());
    const QByteArray text = testsupport::readFile(entry);
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n")) << text.toStdString();
    // The newlines on both sides make this match a whole line, not a part of a longer key or
    // value.
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/kestrun/bin/kestrun\" \"--data-dir\" \"/home/p/my data\"\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\nIcon=kestrun\n"));
    EXPECT_TRUE(text.contains("\nComment=Varnok companion sidebar\n"));

    ASSERT_TRUE(autostart->enable()); // enabling twice rewrites the same entry
    EXPECT_EQ(testsupport::readFile(entry), text);

    EXPECT_TRUE(autostart->disable());
    EXPECT_FALSE(QFileInfo::exists(entry));
    EXPECT_FALSE(autostart->isEnabled());
}

TEST(Autostart, ExecLineQuotesWhatALauncherWouldInterpret)
{
    struct Case
    {
        QString program;
        QStringList args;
        QString exec;
    };
    // Two layers of escaping add up. Quoting puts a backslash before a double quote, backtick,
    // dollar sign or backslash, and the file format then doubles each backslash: $ becomes \$ and
    // then \\$, while a single backslash ends up as four. The C++ literals double them once more.
    // A percent sign is doubled instead, since a single one would start a field code.
    const Case cases[] = {
        {u"/usr/bin/kestrun"_s, {}, u"\"/usr/bin/kestrun\""_s},
        {u"/home/a b/kestrun"_s, {}, u"\"/home/a b/kestrun\""_s},
        {u"/x/$(touch pwned)"_s, {}, u"\"/x/\\\\$(touch pwned)\""_s},
        {u"/x/k"_s, {u"50%"_s, u"a\"b"_s, u"`id`"_s}, u"\"/x/k\" \"50%%\" \"a\\\\\"b\" \"\\\\`id\\\\`\""_s},
        {u"/x/back\\slash"_s, {}, u"\"/x/back\\\\\\\\slash\""_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::desktopExecLine(c.program, c.args), c.exec) << c.program.toStdString();
}
