/*
 * Exercises platform::writeFileAtomically on real files, then the fromAnsi and toAnsi pair on
 * in-memory tables. The write tests set up a path in a temporary folder of their own, call the
 * function, and look at the result on disk; several also compare the folder listing, so a leftover
 * temporary file fails the test just as wrong bytes would. A WriteFault argument makes a single
 * call fail, which lets the tests look at what an interrupted save leaves behind. The tests share
 * no state and can run in any order.
 */
#include "platform/AtomicFile.h"
#include "platform/AnsiCodec.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Hidden entries count too, because a temporary file whose name starts with a dot would otherwise
// go unnoticed. Leaving out "." and ".." makes an untouched folder give an empty list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(AtomicFile, WritesNewFileAndReplacesOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Varnok.ini"_s);
    // Starts non-empty, so the check after the call proves that success clears the string and not
    // merely that it was left alone.
    QString error = u"stale"_s;
    ASSERT_TRUE(platform::writeFileAtomically(path, "[A]\r\nk=1\r\n", &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(readFile(path), QByteArray("[A]\r\nk=1\r\n"));

    // One byte replaces ten: if the old content were overwritten in place without being cut, its
    // last nine bytes would still be there.
    ASSERT_TRUE(platform::writeFileAtomically(path, "x"));
    EXPECT_EQ(readFile(path), QByteArray("x"));

    // An empty file is a valid result, not a failure.
    ASSERT_TRUE(platform::writeFileAtomically(path, QByteArray()));
    EXPECT_EQ(readFile(path), QByteArray());
    EXPECT_EQ(entries(dir.path()), QStringList{u"Varnok.ini"_s}) << "no temporary file is left behind";
}

TEST(AtomicFile, FailureMidWriteLeavesOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Varnok.ini"_s);
    const QByteArray old = "[PLAYER]\r\nName=Major\r\nSkin=3\r\n";
    writeFile(path, old);

    // Much longer than the fault value of 100 used below, so the failure falls inside the new
    // content and not at its end.
    const QByteArray replacement = QByteArray(4096, 'z');
    QString error;
    EXPECT_FALSE(platform::writeFileAtomically(path, replacement, &error, platform::WriteFault{100}));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(path), old);
    // A single entry shows that the partly written temporary file was removed as well.
    EXPECT_EQ(entries(dir.path()), QStringList{u"Varnok.ini"_s});

    // The failure belongs to that call only: the next write goes through.
    EXPECT_TRUE(platform::writeFileAtomically(path, replacement));
    EXPECT_EQ(readFile(path), replacement);
}

TEST(AtomicFile, FailureBeforeFirstByteOfNewFileCreatesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"new.ini"_s);
    // The error pointer is null on a failing call, so the failure path must cope with having
    // nowhere to put its text.
    EXPECT_FALSE(platform::writeFileAtomically(path, "data", nullptr, platform::WriteFault{0}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST(AtomicFile, MissingFolderFailsAndCreatesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"no/such/folder/Varnok.ini"_s);
    QString error;
    EXPECT_FALSE(platform::writeFileAtomically(path, "data", &error));
    EXPECT_FALSE(error.isEmpty());
    // Looking at the topmost missing folder is enough: if any of the three levels had been made,
    // this one would exist.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"no"_s)));
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}

TEST(AtomicFile, FolderStandingWhereTheFileShouldBeIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"Varnok.ini"_s));
    EXPECT_FALSE(platform::writeFileAtomically(dir.filePath(u"Varnok.ini"_s), "data"));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"Varnok.ini"_s)).isDir());
    EXPECT_EQ(entries(dir.path()), QStringList{u"Varnok.ini"_s});
}

TEST(AtomicFile, ReadOnlyFileIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"locked.ini"_s);
    writeFile(path, "old");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    // An account such as root can write whatever the mode says, so there would be no refusal to
    // observe. For an ordinary user the check matters because renaming over a file needs rights on
    // the folder, not on the file: a save by way of a temporary file would succeed unless the
    // target's own permissions are looked at.
    if (QFileInfo(path).isWritable())
        GTEST_SKIP() << "running with rights that ignore file permissions";
    EXPECT_FALSE(platform::writeFileAtomically(path, "new"));
    EXPECT_EQ(readFile(path), QByteArray("old"));
}

TEST(AtomicFile, KeepsPermissionsOfReplacedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"private.ini"_s);
    writeFile(path, "old");
    // Owner and User flags are both listed because Qt reports both when it reads permissions back,
    // and the final comparison is exact.
    const auto perms =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(path, perms));
    ASSERT_TRUE(platform::writeFileAtomically(path, "new"));
    EXPECT_EQ(QFile::permissions(path), perms);
}

// Wine prefixes and player setups link game files elsewhere; a save must not turn the link into a copy.
TEST(AtomicFile, WritesThroughSymbolicLink)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"real.ini"_s);
    const QString link = dir.filePath(u"Varnok.ini"_s);
    writeFile(target, "old");
    if (!QFile::link(target, link))
        GTEST_SKIP() << "no symbolic links here";
    ASSERT_TRUE(platform::writeFileAtomically(link, "new"));
    // Renaming onto the link's path would replace the link itself and leave the target old, so
    // both the link and the target's content are checked.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), QByteArray("new"));
}

// ---- ANSI code page text ----

TEST(AnsiCodec, EveryByteRoundTrips)
{
    QByteArray all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = platform::fromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(platform::toAnsi(text), all);
}

TEST(AnsiCodec, DecodesWindows1252)
{
    struct Case
    {
        unsigned char byte;
        char16_t unicode;
    };
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252 and decode to the
    // control code of the same number, which keeps them distinct for the round trip.
    const Case cases[] = {
        {0x41, u'A'},   {0x00, 0x0000}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D},
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}, {0x92, 0x2019}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xC7, 0x00C7}, {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x8A, 0x0160},
    };
    for (const Case &c : cases) {
        // Built from a count and a character so that byte 0x00 gives an array of length one and
        // not an empty string.
        const QString text = platform::fromAnsi(QByteArray(1, char(c.byte)));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].unicode(), c.unicode) << "byte " << int(c.byte);
    }
}

TEST(AnsiCodec, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    struct Case
    {
        QString text;
        QByteArray bytes;
    };
    // Some byte strings are split in two because a hex escape swallows each hex digit that
    // follows: "\xC7elik" would read the 'e' as part of the number.
    const Case cases[] = {
        {u"Çelik"_s, "\xC7"
                     "elik"},
        {u"€5"_s, "\x80"
                  "5"},
        {u"Ж"_s, "?"},
        {QString(QChar(0x0080)), "?"}, // C1 control whose byte belongs to the euro sign
        {QString(QChar(0x009D)), "\x9D"},
        {u"a😀b"_s, "a?b"},                       // one character, two UTF-16 units, one '?'
        {QString(QChar(0xD800)) + u"x"_s, "?x"}, // lone surrogate
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::toAnsi(c.text), c.bytes) << c.text.toStdString();
}

} // namespace
