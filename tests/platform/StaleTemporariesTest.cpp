#include "platform/StaleTemporaries.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void age(const QString &path, int seconds)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
}

} // namespace

TEST(StaleTemporaries, OnlyOldFilesOfOurPatternGo)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const struct
    {
        const char *name;
        int ageSeconds;
        bool removed;
    } cases[] = {
        {"notes.txt.Ab12Cd", 3600, true},   {"servlist.txt.zzzzzz", 120, true},
        {"notes.txt.Ab12Ce", 5, false},     // a save that may still be running
        {"notes.txt", 3600, false},         // the file itself
        {"notes.txt.Ab12C", 3600, false},   // five characters
        {"notes.txt.Ab12Cde", 3600, false}, // seven
        {"notes.txt.Ab-2Cd", 3600, false},  // not letters or digits
        {"other.txt.Ab12Cd", 3600, false},  // not one of ours
        {"xnotes.txt.Ab12Cd", 3600, false}, // only the whole name counts
        {"notes.txtXAb12Cd", 3600, false},  // the dot is not any character
    };
    for (const auto &c : cases) {
        testsupport::writeFile(d.filePath(QString::fromLatin1(c.name)), "x");
        age(d.filePath(QString::fromLatin1(c.name)), c.ageSeconds);
    }
    // A folder and a link of the pattern stay: only regular files are ours.
    ASSERT_TRUE(d.mkdir(u"notes.txt.Folder"_s));
    ASSERT_TRUE(QFile::link(d.filePath(u"notes.txt"_s), d.filePath(u"notes.txt.LinkAb"_s)));
    age(d.filePath(u"notes.txt"_s), 3600);

    const QStringList removed =
        platform::removeStaleTemporaries(dir.path(), {u"notes.txt"_s, u"servlist.txt"_s});
    EXPECT_EQ(removed.size(), 2) << removed.join(u' ').toStdString();
    for (const auto &c : cases)
        EXPECT_EQ(QFileInfo::exists(d.filePath(QString::fromLatin1(c.name))), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(d.filePath(u"notes.txt.Folder"_s)).isDir());
    EXPECT_TRUE(QFileInfo(d.filePath(u"notes.txt.LinkAb"_s)).isSymLink());
}
