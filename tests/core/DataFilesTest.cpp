#include "core/DataFiles.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Only what changed is written: a list file in a form we would write differently stays byte for byte
// while nobody changes that list, and notes not read yet are never written over.
TEST(DataFiles, OnlyChangedFilesAreWritten)
{
    QTemporaryDir dir;
    const QByteArray servers = "127.0.0.1:22003|Night";      // no last line end, which we would add
    const QByteArray feeds = "http://127.0.0.1/feed|News\n"; // LF only
    writeFile(dir.filePath(u"servlist.txt"_s), servers);
    writeFile(dir.filePath(u"rsslist.txt"_s), feeds);
    writeFile(dir.filePath(u"notes.txt"_s), "as the player left them\r\n");
    core::DataFiles files(dir.path());
    files.loadLists();
    ASSERT_EQ(files.servers().count(), 1);

    core::DataFiles::SaveReport report = files.saveChanged(std::nullopt);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(readFile(dir.filePath(u"servlist.txt"_s)), servers);
    EXPECT_EQ(readFile(dir.filePath(u"rsslist.txt"_s)), feeds);
    EXPECT_EQ(readFile(dir.filePath(u"notes.txt"_s)), "as the player left them\r\n");

    files.servers().append(u"Day"_s, u"127.0.0.2:22003"_s);
    files.notesLoaded(u"as the player left them"_s);
    report = files.saveChanged(u"as the player left them"_s); // read, not changed: not written
    EXPECT_TRUE(report.ok());
    EXPECT_TRUE(readFile(dir.filePath(u"servlist.txt"_s)).contains("127.0.0.2:22003"));
    EXPECT_EQ(readFile(dir.filePath(u"rsslist.txt"_s)), feeds);

    report = files.saveChanged(u"line one\nline two"_s);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(readFile(dir.filePath(u"notes.txt"_s)), "line one\r\nline two\r\n");
    EXPECT_EQ(report.written.size(), 3);
}

// A file that cannot be written is named, the others still count as saved, and the notes stay changed
// so the next save tries again.
TEST(DataFiles, AFailedWriteIsNamedAndTriedAgain)
{
    QTemporaryDir dir;
    core::DataFiles files(dir.path());
    files.loadLists();
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"notes.txt"_s)); // a folder where the file should be

    core::DataFiles::SaveReport report = files.saveChanged(u"typed"_s);
    EXPECT_EQ(report.failed, QStringList{files.notesPath()});
    EXPECT_EQ(report.written, (QStringList{dir.filePath(u"servlist.txt"_s), dir.filePath(u"rsslist.txt"_s)}));
    EXPECT_EQ(report.message(), u"Cannot write "_s + files.notesPath());

    ASSERT_TRUE(QDir(dir.path()).rmdir(u"notes.txt"_s));
    report = files.saveChanged(u"typed"_s);
    EXPECT_TRUE(report.ok());
    EXPECT_EQ(readFile(files.notesPath()), "typed\r\n");
}

} // namespace
