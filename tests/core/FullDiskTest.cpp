// Saves on a file system with no free byte left: a real, small tmpfs mounted for each test. Every kind
// of file the programs write must keep its old bytes and report the failure, whatever its size.
#include "core/EntryList.h"
#include "core/ListFile.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

class FullDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QByteArray where = QFile::encodeName(m_dir.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=2m,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a small file system here (" << std::strerror(errno)
                         << "): a real full disk needs root or CAP_SYS_ADMIN";
        m_mounted = true;
    }

    void TearDown() override
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Takes every free byte: big writes first, then ever smaller ones down to single bytes.
    void fill()
    {
        const int fd =
            ::open(QFile::encodeName(path(u"filler"_s)).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const QByteArray chunk(1 << 16, 'f');
        for (qsizetype size = chunk.size(); size > 0; size /= 2) {
            while (::write(fd, chunk.constData(), size_t(size)) == size) {
            }
        }
        ::close(fd);
        // Nothing fits any more, not even one byte in a new file.
        const int probe = ::open(QFile::encodeName(path(u"probe"_s)).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(probe, 0);
        const char one = 'x';
        ASSERT_EQ(::write(probe, &one, 1), -1);
        ASSERT_EQ(errno, ENOSPC);
        ::close(probe);
        ::unlink(QFile::encodeName(path(u"probe"_s)).constData());
    }

    void makeRoom() { QFile::remove(path(u"filler"_s)); }

    QStringList entries() const
    {
        QStringList names =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(u"filler"_s);
        return names;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// One kind of file and the way the programs write it, with a payload of about `size` bytes.
struct FileKind
{
    QString name;
    QByteArray oldBytes;
    std::function<bool(const QString &path, qsizetype size)> save;
};

QByteArray payload(qsizetype size)
{
    return QByteArray(size, 'v');
}

bool saveList(const QString &path, qsizetype size)
{
    EntryList list;
    list.append(QString::fromLatin1(payload(size)), u"127.0.0.1:7777"_s);
    return core::saveListFile(path, list);
}

const std::vector<FileKind> &fileKinds()
{
    static const std::vector<FileKind> kinds = {
        {u"notes.txt"_s, "remember the clan match\r\n",
         [](const QString &p, qsizetype n) { return platform::writeFileAtomically(p, payload(n)); }},
        {u"taunts.txt"_s, "gg\r\nwp\r\n",
         [](const QString &p, qsizetype n) { return platform::writeFileAtomically(p, payload(n)); }},
        {u"servlist.txt"_s, "127.0.0.1:7777|Clan Night\r\n", saveList},
        {u"rsslist.txt"_s, "http://127.0.0.1/feed|News\r\n", saveList},
        {u"Varnok.ini"_s, "[PLAYER]\r\nName=Major\r\n",
         [](const QString &p, qsizetype n) {
             return platform::writeProfileString(p, "PLAYER", "Name", payload(n));
         }},
        {u"khub.txt"_s, "[kHub]\r\nilk=0\r\nkonum=C:\\Varnok\\Varnok.exe\r\n",
         [](const QString &p, qsizetype n) {
             return platform::writeProfileString(p, "kHub", "mod", payload(n));
         }},
    };
    return kinds;
}

TEST_F(FullDisk, EveryFileKindKeepsItsOldBytesAndReportsTheFailure)
{
    const qsizetype sizes[] = {1, 100, 4095, 16383, 16384, 65536, 1 << 20};
    for (const FileKind &kind : fileKinds()) {
        for (const qsizetype size : sizes) {
            SCOPED_TRACE(kind.name.toStdString() + ", " + std::to_string(size) + " bytes");
            const QString file = path(kind.name);
            writeFile(file, kind.oldBytes);
            fill();
            EXPECT_FALSE(kind.save(file, size)) << "a save that did not reach the disk reported success";
            EXPECT_EQ(readFile(file), kind.oldBytes);
            EXPECT_EQ(entries(), QStringList{kind.name}) << "no temporary file stays behind";

            // With room again the same save goes through: the failure came from the full disk alone.
            makeRoom();
            EXPECT_TRUE(kind.save(file, size));
            EXPECT_NE(readFile(file), kind.oldBytes);
            QFile::remove(file);
        }
    }
}

TEST_F(FullDisk, TheReasonNamesTheMissingSpace)
{
    const QString file = path(u"notes.txt"_s);
    writeFile(file, "old");
    fill();
    QString error;
    EXPECT_FALSE(platform::writeFileAtomically(file, "new notes", &error));
    EXPECT_TRUE(error.contains(u"space"_s, Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_EQ(readFile(file), QByteArray("old"));
}

} // namespace
