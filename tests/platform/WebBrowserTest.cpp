/*
 * Checks which links reach the desktop's browser and how a failed launch is reported. A table
 * drives OpenBrowser with an opener that only records, so each row shows both the verdict and the
 * exact address handed over. The launcher test then runs real child processes: small shell scripts
 * stand in for the desktop's helper and leave the address they got in a file beside themselves,
 * which the test polls while the event loop runs.
 */
#include "platform/WebBrowser.h"

#include "TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct LinkCase
{
    // Becomes the end of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *name;
    QString link;
    QString opened; // empty: not opened
};

class OpenBrowserDecision : public ::testing::TestWithParam<LinkCase>
{
};

TEST_P(OpenBrowserDecision, OpensOnlyWebAddresses)
{
    const LinkCase &c = GetParam();
    QList<QUrl> handed;
    // This opener accepts everything, so a false result can only come from OpenBrowser refusing
    // the link itself.
    const bool result = platform::OpenBrowser(c.link, [&](const QUrl &url) {
        handed << url;
        return true;
    });
    if (c.opened.isEmpty()) {
        EXPECT_FALSE(result);
        EXPECT_TRUE(handed.isEmpty()) << handed.value(0).toString().toStdString();
        EXPECT_FALSE(platform::browsableUrl(c.link).isValid());
    } else {
        EXPECT_TRUE(result);
        // Stops here on a wrong count, as the next line would index an empty list.
        ASSERT_EQ(handed.size(), 1);
        EXPECT_EQ(handed[0].toString(), c.opened);
    }
}

const LinkCase kLinks[] = {
    {"plain_http", u"http://example.org/news/1"_s, u"http://example.org/news/1"_s},
    {"https_in_capitals_unchanged", u"HTTPS://Example.org/A"_s, u"https://example.org/A"_s},
    {"no_scheme_gets_http", u"www.example.org/story?id=3"_s, u"http://www.example.org/story?id=3"_s},
    {"host_and_port_gets_http", u"example.org:8080/x"_s, u"http://example.org:8080/x"_s},
    {"mixed_case_http", u"hTtP://example.org"_s, u"http://example.org"_s},
    {"loopback", u"http://127.0.0.1:8000/item"_s, u"http://127.0.0.1:8000/item"_s},
    {"file_url", u"file:///etc/passwd"_s, QString()},
    {"file_url_capitals", u"FILE:///C:/Windows/System32/calc.exe"_s, QString()},
    {"other_scheme", u"ftp://example.org/x"_s, QString()},
    {"smb_share", u"smb://server/share/run.exe"_s, QString()},
    {"javascript", u"javascript:alert(1)"_s, QString()},
    {"windows_path", u"C:\\Windows\\System32\\cmd.exe"_s, QString()},
    {"unc_path", u"\\\\server\\share\\setup.exe"_s, QString()},
    {"unix_path", u"/usr/bin/xterm"_s, QString()},
    {"http_lookalike_scheme", u"httpx://example.org"_s, QString()},
    {"http_without_host", u"http:/etc/passwd"_s, QString()},
    {"empty", QString(), QString()},
    {"blanks_inside", u"http://example.org/a b"_s, QString()},
    {"line_break_inside", u"http://example.org/\n--new-window"_s, QString()},
    {"command_line_option", u"--disable-sandbox"_s, QString()},
};

INSTANTIATE_TEST_SUITE_P(Table, OpenBrowserDecision, ::testing::ValuesIn(kLinks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OpenBrowser, ReportsWhatTheDesktopSays)
{
    EXPECT_FALSE(platform::OpenBrowser(u"http://example.org"_s, [](const QUrl &) { return false; }));
    // An opener with no function in it counts as a failure to open, the same as one that returns
    // false.
    EXPECT_FALSE(platform::OpenBrowser(u"http://example.org"_s, platform::UrlOpener()));
}

// A helper program in place of xdg-open: it writes the address it was given, then ends with `exitCode`.
QString fakeHelper(const QTemporaryDir &dir, const QString &name, int exitCode)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // Only %1 is a place marker for arg(), so the shell's %s survives. printf adds no newline,
    // which lets the tests compare the address exactly.
    file.write(u"#!/bin/sh\nprintf '%s' \"$1\" > \"$0.got\"\nexit %1\n"_s.arg(exitCode).toUtf8());
    // Must be closed before it is run: this flushes the text, and Linux refuses to execute a file
    // still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Empty both before the helper has run and in the moment between the shell creating the file and
// printf filling it, so callers wait for text and not for the file.
QString given(const QString &helper)
{
    QFile file(helper + u".got"_s);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The desktop's helper takes every address and only later finds that no browser is there: that late
// failure is told, a helper that opened the page is not.
TEST(BrowserLauncher, AHelperThatFindsNoBrowserIsToldLater)
{
    QTemporaryDir dir;
    const QString opens = fakeHelper(dir, u"opens"_s, 0);
    const QString noBrowser = fakeHelper(dir, u"no-browser"_s, 3);
    ASSERT_FALSE(opens.isEmpty());
    ASSERT_FALSE(noBrowser.isEmpty());

    platform::BrowserLauncher launcher;
    QSignalSpy failed(&launcher, &platform::BrowserLauncher::failed);
    launcher.setHelper(opens);
    ASSERT_TRUE(platform::OpenBrowser(u"example.org/a?b=1&c=2"_s, launcher.opener()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !given(opens).isEmpty(); }, 20000));
    EXPECT_EQ(given(opens), u"http://example.org/a?b=1&c=2"_s);

    launcher.setHelper(noBrowser);
    // True only means that the helper was started; its exit code 3 arrives later through the
    // failed signal.
    ASSERT_TRUE(launcher.open(QUrl(u"http://127.0.0.1/news"_s)));
    ASSERT_TRUE(failed.wait(20000));
    // The spy has watched since before the first launch, so a count of one also shows that the
    // helper ending with 0 raised nothing.
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.at(0).at(0).toUrl(), QUrl(u"http://127.0.0.1/news"_s));
    EXPECT_EQ(given(noBrowser), u"http://127.0.0.1/news"_s);
}

} // namespace
