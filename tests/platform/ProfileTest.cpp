/*
 * Checks INI reading and writing down to the exact bytes, through getProfileString,
 * writeProfileString and writeProfileStrings. Most tests are tables: a row supplies the file's
 * bytes and the call, and the check() of its test class writes the file afresh, makes the call and
 * compares. Reads are judged by the returned text, writes mainly by the whole file afterwards, so
 * a stray change to a line ending or a neighbouring line fails too. Files live in a temporary
 * folder that belongs to one test, while two fixture files hold the settings before and after a
 * full save. Batch writes are measured against the same entries written singly in turn.
 */
#include "platform/Profile.h"
#include "platform/AtomicFile.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Takes a bare file name and returns its path in the fixtures folder. It does not check that the
// file is there, so a wrong root shows up later, as a failed read or comparison.
QString fixture(const QString &name)
{
    // ctest passes the source root; a binary started by hand finds the fixtures beside this file.
    const QString root = testsupport::sourceDir();
    // absolutePath() resolves a relative __FILE__ against the current folder, so a binary started
    // by hand then depends on where it is started.
    const QString dir =
        root.isEmpty() ? QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() : root + u"/tests/platform"_s;
    return dir + u"/fixtures/"_s + name;
}

// ---- Reading ----

struct ReadCase
{
    // Printed when the row fails, since the bytes alone would not tell which rule broke.
    const char *what;
    QByteArray file;
    QByteArray section;
    QByteArray key;
    // Rows mostly use "d" here, a text their files do not hold as a value, so a result of "d"
    // means the key was not found, while "" means it was found empty.
    QByteArray fallback;
    QByteArray expected;
    // Counts the closing NUL as the Windows call does: 100 leaves room for 99 bytes of text. Rows
    // that leave it out are too short to be cut, apart from the long ones that test this very
    // limit.
    int bufferSize = 100;
};

// GoogleTest builds a new object for each TEST_F, so tests do not see each other's files. The rows
// inside one test do share m_path.
class ProfileRead : public ::testing::Test
{
protected:
    // Overwrites the file before reading, so the rows are independent and can be reordered. EXPECT
    // rather than ASSERT lets the remaining rows run after a failure.
    void check(const ReadCase &c)
    {
        writeFile(m_path, c.file);
        EXPECT_EQ(platform::getProfileString(m_path, c.section, c.key, c.fallback, c.bufferSize), c.expected)
            << c.what;
    }
    // Must stay declared above m_path, whose initializer calls it: members are initialized in
    // order of declaration. Its destructor removes the folder with whatever the test left there.
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(u"test.ini"_s);
};

TEST_F(ProfileRead, NamesAndValues)
{
    // Some literals are split after a hex escape because the escape would otherwise swallow the
    // letters that follow: "\xC0B" would be read as one number, as B is a hex digit. The explicit
    // length 9 on the key with a NUL keeps "junk" in the array; without it the array would end at
    // the NUL by itself and the row would test nothing.
    const ReadCase cases[] = {
        {"names match without ASCII case", "[Player]\r\nname=Bob\r\n", "PLAYER", "NAME", "d", "Bob"},
        {"other letters must match exactly",
         "[\xC0"
         "B]\r\nk=1\r\n",
         "\xE0"
         "B",
         "k", "d", "d"},
        {"caller's names are trimmed", "[PLAYER]\r\nName=Bob\r\n", " PLAYER\t", "\tName ", "d", "Bob"},
        {"later '=' belong to the value", "[S]\r\nk=a=b==\r\n", "S", "k", "d", "a=b=="},
        {"key and value trimmed of every blank", "[S]\r\n \tk \t= \t\x0b\x0c\x1av  v\t \x1a\r\n", "S", "k",
         "d", "v  v"},
        {"no inline comments", "[S]\r\nk=v ; c # d\r\n", "S", "k", "d", "v ; c # d"},
        {"comment line is never a key", "[S]\r\n;k=1\r\n", "S", "k", "d", "d"},
        {"indented comment line", "[S]\r\n \t;k=1\r\n", "S", ";k", "d", "d"},
        {"'#' is no comment", "[S]\r\n#k=1\r\n", "S", "#k", "d", "1"},
        {"line without '=' is no key", "[S]\r\nJustKey\r\n", "S", "JustKey", "d", "d"},
        {"empty value is not the default", "[S]\r\nk=\r\n", "S", "k", "d", ""},
        {"blank value is empty", "[S]\r\nk=  \t \r\n", "S", "k", "d", ""},
        {"empty quoted value is empty", "[S]\r\nk=\"\"\r\n", "S", "k", "d", ""},
        {"missing key", "[S]\r\nk=1\r\n", "S", "x", "d", "d"},
        {"missing section", "[S]\r\nk=1\r\n", "T", "k", "d", "d"},
        {"default loses trailing spaces only", "", "S", "k", " \td \t  ", " \td \t"},
        {"empty default", "[S]\r\n", "S", "k", "", ""},
        {"key in the first block of a section", "[A]\r\nx=1\r\n[B]\r\n[A]\r\ny=2\r\n", "A", "x", "d", "1"},
        {"later block of a section is never searched", "[A]\r\nx=1\r\n[B]\r\n[a]\r\ny=2\r\n", "A", "y", "d",
         "d"},
        {"first of two keys wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "d", "1"},
        {"'=' only after a bare line", "[S]\r\nk\r\nk=2\r\n", "S", "k", "d", "2"},
        {"lines before the first header belong to no section", "k=1\r\n[S]\r\n", "S", "k", "d", "d"},
        {"bytes 0x80-0xFF arrive unchanged",
         "[S]\r\nk=\xC7"
         "elik \x81\xFF\r\n",
         "S", "k", "d",
         "\xC7"
         "elik \x81\xFF"},
        {"NUL ends the caller's key", "[S]\r\nName=Bob\r\n", "S", QByteArray("Name\0junk", 9), "d", "Bob"},
        {"a UTF-8 byte order mark hides the first header", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "d", "d"},
    };
    for (const ReadCase &c : cases)
        check(c);
}

TEST_F(ProfileRead, Quotes)
{
    // One matching outer pair comes off, after the blanks around the value have been trimmed. So `
    // " a "  ` becomes `" a "` and then ` a `, with its inner blanks kept, and `""x""` becomes
    // `"x"`. A pair needs two characters, which is why a lone quote stays. The default does not go
    // through this step.
    const ReadCase cases[] = {
        {"double quotes", "[S]\r\nk=\"a b\"\r\n", "S", "k", "d", "a b"},
        {"single quotes", "[S]\r\nk='a b'\r\n", "S", "k", "d", "a b"},
        {"quotes after trimming", "[S]\r\nk=  \" a \"  \r\n", "S", "k", "d", " a "},
        {"only the outer pair", "[S]\r\nk=\"\"x\"\"\r\n", "S", "k", "d", "\"x\""},
        {"lone quote stays", "[S]\r\nk=\"\r\n", "S", "k", "d", "\""},
        {"mixed quotes stay", "[S]\r\nk=\"x'\r\n", "S", "k", "d", "\"x'"},
        {"unmatched quote stays", "[S]\r\nk=\"x\r\n", "S", "k", "d", "\"x"},
        {"text after the closing quote", "[S]\r\nk=\"abc\" ; note\r\n", "S", "k", "d", "\"abc\" ; note"},
        {"default keeps its quotes", "", "S", "k", "\"d\"", "\"d\""},
    };
    for (const ReadCase &c : cases)
        check(c);
}

TEST_F(ProfileRead, SectionHeaders)
{
    // A line counts as a header only if its first nonblank character is '[' and a ']' follows
    // somewhere. The last ']' ends the name, so "[A]]" names the section "A]". A line that fails
    // this does not close the current section: in "[S]", "[A", "k=1" the key still belongs to S.
    const ReadCase cases[] = {
        {"name is trimmed", "[ kHub ]\r\nk=1\r\n", "kHub", "k", "d", "1"},
        {"name runs to the last ']'", "[A]]\r\nk=1\r\n", "A]", "k", "d", "1"},
        {"text after the last ']' is ignored", "[A] ; the first\r\nk=1\r\n", "A", "k", "d", "1"},
        {"indented header", " \t[A]\r\n\t k=1\r\n", "A", "k", "d", "1"},
        {"'[' without ']' is a line of the section before", "[S]\r\n[A\r\nk=1\r\n", "S", "k", "d", "1"},
        {"'[' without ']' can be a key", "[S]\r\n[A=5\r\n", "S", "[A", "d", "5"},
        {"header ends the section", "[S]\r\n[T]\r\nk=1\r\n", "S", "k", "d", "d"},
        {"empty section name", "[]\r\nk=1\r\n", "", "k", "d", "1"},
    };
    for (const ReadCase &c : cases)
        check(c);
}

TEST_F(ProfileRead, LineEndings)
{
    // CR and LF each end a line on their own, in any mixture. A run of them yields only empty
    // lines, which hold neither a key nor a header, so "[S]\r\r\n\n\rk=1" reads like "[S]\nk=1".
    // The end of the file also ends the last line.
    const ReadCase cases[] = {
        {"LF", "[S]\na=0\nk=1\n", "S", "k", "d", "1"},
        {"lone CR", "[S]\ra=0\rk=1\r", "S", "k", "d", "1"},
        {"mixed", "[T]\r\nk=0\n[S]\ra=0\r\nk=1\n", "S", "k", "d", "1"},
        {"runs of CR and LF", "[S]\r\r\n\n\rk=1\n\r\r\n", "S", "k", "d", "1"},
        {"no final newline", "[S]\r\nk=1", "S", "k", "d", "1"},
        {"CR ends the value", "[S]\r\nk=1\rx=2\r\n", "S", "x", "d", "2"},
        {"only a header", "[S]", "S", "k", "d", "d"},
    };
    for (const ReadCase &c : cases)
        check(c);
}

TEST_F(ProfileRead, BufferHoldsOneLessThanItsSize)
{
    // Longer than the 99 bytes that fit in the default buffer of 100, so the cut is certain to
    // happen.
    const QByteArray longValue = QByteArray(150, 'v');
    // The order of steps shows in the quoted row: its stored value has 152 bytes, and cutting
    // first would leave a lone opening quote and 98 letters instead of 99 letters. For the small
    // sizes, 3 gives "ab", 4 gives the whole "abc", and both 1 and 0 give an empty result rather
    // than the default.
    const ReadCase cases[] = {
        {"long value is cut", "[S]\r\nk=" + longValue + "\r\n", "S", "k", "d", longValue.left(99)},
        {"quotes come off before the cut", "[S]\r\nk=\"" + longValue + "\"\r\n", "S", "k", "d",
         longValue.left(99)},
        {"long default is cut", "", "S", "k", longValue, longValue.left(99)},
        {"small buffer", "[S]\r\nk=abcdef\r\n", "S", "k", "d", "ab", 3},
        {"one byte holds only the NUL", "[S]\r\nk=abcdef\r\n", "S", "k", "d", "", 1},
        {"no buffer", "[S]\r\nk=abcdef\r\n", "S", "k", "d", "", 0},
        {"exact fit", "[S]\r\nk=abc\r\n", "S", "k", "d", "abc", 4},
    };
    for (const ReadCase &c : cases)
        check(c);
}

TEST(ProfileReadFiles, MissingFileOrFolderGivesDefault)
{
    // The folder exists but nothing is put in it. Being unable to open the path, for whatever
    // reason below, counts the same as a missing key: the caller gets the default and no error.
    QTemporaryDir dir;
    EXPECT_EQ(platform::getProfileString(dir.filePath(u"none.ini"_s), "S", "k", "1", 100), QByteArray("1"));
    EXPECT_EQ(platform::getProfileString(dir.filePath(u"no/folder/x.ini"_s), "S", "k", "1", 100),
              QByteArray("1"));
    EXPECT_EQ(platform::getProfileString(dir.path(), "S", "k", "1", 100), QByteArray("1")) << "a folder";
    EXPECT_EQ(platform::getProfileString(QString(), "S", "k", "1", 100), QByteArray("1"));
}

TEST(ProfileReadFiles, GameIniFixture)
{
    // Read straight from the source tree, not from a copy, so nothing in this test may write to
    // it.
    const QString path = fixture(u"settings-before.ini"_s);
    struct Case
    {
        QByteArray section, key, expected;
    };
    // "Name" stands in both PLAYER and CONTROLS with different values, so a search that ran past
    // the end of a section would be noticed. The "-" passed as default is what the Logging row
    // expects back, because a later block of a section is not searched.
    const Case cases[] = {
        {"PLAYER", "Name", "Major"},
        {"GAME", "Auto_Record", "0"}, // an LF line among CRLF ones
        {"GAME", "Logging", "-"},     // only in the second [GAME] block
        {"game", "Resolution", "1024x768 ; \"native\""},
        {"NETWORK", "Rate", "25000"},
        {"SOUND", "Device", "Sound Blaster \xAE Live! \xE9\xE8"},
        {"CONTROLS", "Name", "NotThePlayer"}, // last line, no newline
        {"PLAYER", "Main_Color", "255"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::getProfileString(path, c.section, c.key, "-", 100), c.expected)
            << c.key.constData();
}

// ---- Writing ----

struct WriteCase
{
    const char *what;
    // The whole file before the call; an empty array makes an empty file, not a missing one.
    QByteArray before;
    QByteArray section;
    QByteArray key;
    QByteArray value;
    // The whole file expected afterwards, including the parts the write has no business with.
    QByteArray after;
};

class ProfileWrite : public ::testing::Test
{
protected:
    // Compares raw bytes instead of reading the value back, because a read would hide changes in
    // spacing, line endings, comments and other sections.
    void check(const WriteCase &c)
    {
        writeFile(m_path, c.before);
        EXPECT_TRUE(platform::writeProfileString(m_path, c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(readFile(m_path), c.after) << c.what;
    }
    QTemporaryDir m_dir;
    QString m_path = m_dir.filePath(u"test.ini"_s);
};

TEST_F(ProfileWrite, NewSectionsAndKeys)
{
    // A new key goes below the last nonblank line of the first matching block, so the blank lines
    // that separate it from the next section stay where they are. If that line has no line ending
    // it gets CRLF first: "[S]\r\na=1" becomes "[S]\r\na=1\r\nk=v\r\n". Added lines end in CRLF
    // even in an LF or CR file, and existing endings are not converted. Using the first block
    // matters, since reads look no further than that.
    const WriteCase cases[] = {
        {"empty file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"section appended without a blank line", "[A]\r\na=1\r\n", "S", "k", "v",
         "[A]\r\na=1\r\n[S]\r\nk=v\r\n"},
        {"file without final newline", "[A]\r\na=1", "S", "k", "v", "[A]\r\na=1\r\n[S]\r\nk=v\r\n"},
        {"blank lines at the end stay", "[A]\r\na=1\r\n\r\n", "S", "k", "v",
         "[A]\r\na=1\r\n\r\n[S]\r\nk=v\r\n"},
        {"LF file keeps its endings, new lines CRLF", "[A]\na=1\n", "S", "k", "v",
         "[A]\na=1\n[S]\r\nk=v\r\n"},
        {"key after the last key, before blank lines", "[S]\r\na=1\r\n\r\n\r\n[T]\r\nb=2\r\n", "S", "k", "v",
         "[S]\r\na=1\r\nk=v\r\n\r\n\r\n[T]\r\nb=2\r\n"},
        {"key after a closing comment", "[S]\r\na=1\r\n; end of S\r\n\r\n[T]\r\n", "S", "k", "v",
         "[S]\r\na=1\r\n; end of S\r\nk=v\r\n\r\n[T]\r\n"},
        {"key after a bare line", "[S]\r\nJust\r\n\r\n", "S", "k", "v", "[S]\r\nJust\r\nk=v\r\n\r\n"},
        {"key into a section that has only its header", "[S]\r\n\r\n[T]\r\n", "S", "k", "v",
         "[S]\r\nk=v\r\n\r\n[T]\r\n"},
        {"header at the end without newline", "[S]", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"last key without newline", "[S]\r\na=1", "S", "k", "v", "[S]\r\na=1\r\nk=v\r\n"},
        {"lone CR file", "[S]\ra=1\r\r[T]\r", "S", "k", "v", "[S]\ra=1\rk=v\r\n\r[T]\r"},
        {"LF file", "[S]\na=1\n\n[T]\n", "S", "k", "v", "[S]\na=1\nk=v\r\n\n[T]\n"},
        {"new names take the caller's spelling", "[a]\r\n", "Player", "Name", "v",
         "[a]\r\n[Player]\r\nName=v\r\n"},
        {"caller's names are trimmed", "", " S\t", " k ", "v", "[S]\r\nk=v\r\n"},
        {"first block of a section, even when the key is in a later one",
         "[S]\r\na=1\r\n[T]\r\n[s]\r\nk=old\r\n", "S", "k", "v",
         "[S]\r\na=1\r\nk=v\r\n[T]\r\n[s]\r\nk=old\r\n"},
        {"comment that looks like the key is left alone", "[S]\r\n;k=1\r\n", "S", "k", "v",
         "[S]\r\n;k=1\r\nk=v\r\n"},
        {"same key in another section or before any header is left alone",
         "k=0\r\n[T]\r\nk=1\r\n[S]\r\na=1\r\n", "S", "k", "v", "k=0\r\n[T]\r\nk=1\r\n[S]\r\na=1\r\nk=v\r\n"},
        {"BOM hides the first header", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "2",
         "\xEF\xBB\xBF[S]\r\nk=1\r\n[S]\r\nk=2\r\n"},
    };
    for (const WriteCase &c : cases)
        check(c);
}

TEST_F(ProfileWrite, UpdatesInPlace)
{
    // What is replaced runs from the first nonblank character after '=' to the line ending, so "
    // Name = Major  \n" becomes "  Name = Bob\n": the blanks before the value stay, those after it
    // go. A line without '=' is no key to a read, yet a write treats it as one and puts '='
    // directly after the name, dropping trailing blanks. The given length 17 carries the rows past
    // their NUL byte.
    const WriteCase cases[] = {
        {"stored spelling kept", "[player]\r\nname=Major\r\n", "PLAYER", "Name", "Bob",
         "[player]\r\nname=Bob\r\n"},
        {"spacing up to the value kept", "[S]\n  Name = Major  \nX=1", "S", "Name", "Bob",
         "[S]\n  Name = Bob\nX=1"},
        {"line ending of the line kept", "[S]\ra=1\rk=1\r\n", "S", "a", "2", "[S]\ra=2\rk=1\r\n"},
        {"first of two keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3", "[S]\r\nk=3\r\nk=2\r\n"},
        {"value with '=', ';' and '#' as given", "[S]\r\nk=1\r\n", "S", "k", "a=b ; c # d",
         "[S]\r\nk=a=b ; c # d\r\n"},
        {"quoted value as given", "[S]\r\nk=1\r\n", "S", "k", "\"x\"", "[S]\r\nk=\"x\"\r\n"},
        {"empty value", "[S]\r\nk=1\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        {"blanks in the value as given", "[S]\r\nk=1\r\n", "S", "k", " a b\t", "[S]\r\nk= a b\t\r\n"},
        {"bare line gets its value", "[S]\r\nJustKey\r\nb=2\r\n", "S", "justkey", "v",
         "[S]\r\nJustKey=v\r\nb=2\r\n"},
        {"indented bare line", "[S]\n \tJustKey  \n", "S", "JustKey", "", "[S]\n \tJustKey=\n"},
        {"bytes 0x80-0xFF kept and written", "[S]\r\nx=\xE9\x81\r\nk=1\r\n", "S", "k", "\xC7\xFF",
         "[S]\r\nx=\xE9\x81\r\nk=\xC7\xFF\r\n"},
        {"NUL bytes elsewhere in the file kept", QByteArray("[S]\r\nx=a\0b\r\nk=1\r\n", 17), "S", "k", "2",
         QByteArray("[S]\r\nx=a\0b\r\nk=2\r\n", 17)},
    };
    for (const WriteCase &c : cases)
        check(c);
}

TEST_F(ProfileWrite, SameValueLeavesFileUntouched)
{
    // Far enough in the past that a rewrite during the test cannot end up with the same time by
    // chance.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    struct Case
    {
        QByteArray before, value;
    };
    // The comparison ignores blanks around the stored value, as the second row shows, but includes
    // quotes: the stored "x" matches only because the new value has its quotes too.
    const Case cases[] = {
        {"[S]\r\nk=1\r\n", "1"},
        {"[S]\r\nk = 1  \n", "1"},
        {"[S]\r\nk=\r\n", ""},
        {"[S]\r\nk=\"x\"\r\n", "\"x\""},
    };
    for (const Case &c : cases) {
        writeFile(m_path, c.before);
        {
            // The inner block closes the file before the write under test, so that the time set
            // here is final and no open handle is in the way.
            QFile f(m_path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        EXPECT_TRUE(platform::writeProfileString(m_path, "S", "k", c.value));
        EXPECT_EQ(readFile(m_path), c.before);
        // Unchanged bytes would not prove much, as a rewrite of the same text leaves them equal
        // too; the old time does. Whole seconds are compared because a file system may store times
        // more coarsely than QDateTime.
        EXPECT_EQ(QFileInfo(m_path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch())
            << "file was rewritten: " << c.before.constData();
    }
}

TEST_F(ProfileWrite, SettingsSaveMatchesFixtureByteForByte)
{
    // Works on a copy, so the fixture in the source tree stays as it is.
    writeFile(m_path, readFile(fixture(u"settings-before.ini"_s)));
    struct Write
    {
        QByteArray section, key, value;
    };
    // Order matters for the bytes: keys that are new to a section are added one below the other as
    // they come. Logging exists only in the second GAME block, so its write adds a line to the
    // first one.
    const Write writes[] = {
        {"SOUND", "Volume", "100"},      {"SOUND", "Music_Volume", "100"}, {"GAME", "FullScreen", "0"},
        {"GAME", "End_Screenshot", "1"}, {"GAME", "Auto_Record", "1"},     {"NETWORK", "Spectator", "0"},
        {"GAME", "Logging", "0"},        {"PLAYER", "Name", "Kestrun"},
    };
    for (const Write &w : writes)
        ASSERT_TRUE(platform::writeProfileString(m_path, w.section, w.key, w.value)) << w.key.constData();
    EXPECT_EQ(readFile(m_path), readFile(fixture(u"settings-after.ini"_s)));
    // Shows that the values can also be found again, including Logging, which read as missing
    // before the save.
    for (const Write &w : writes)
        EXPECT_EQ(platform::getProfileString(m_path, w.section, w.key, "-", 100), w.value)
            << w.key.constData();
}

// A batch is one read and one replace; it must leave what the single writes in turn leave, on every
// shape of file, with refused entries, repeated keys and bare lines among them.
TEST_F(ProfileWrite, BatchLeavesTheBytesOfSingleWritesInTurn)
{
    // nullopt means no file at all, which is a different start from the empty file in the next
    // row. The others cover a last line without an ending, a section split into two blocks, a bare
    // line and lone CRs.
    const std::optional<QByteArray> befores[] = {
        readFile(fixture(u"settings-before.ini"_s)),
        std::nullopt, // no file yet
        QByteArray(""),
        QByteArray("[SOUND]\r\nVolume=1"),
        QByteArray("[sound]\nvolume = 7 \n\n[Game]\nJustKey\n\n[GAME]\nLogging=1\n"),
        QByteArray("[S]\ra=1\r\r[PLAYER]\rName=\"x\"\r"),
    };
    // In the second batch S/a is written twice, so the later entry must see the result of the
    // earlier one and a=3 remains. Its refused entry makes the expected result false while the
    // other entries still have to land.
    const QList<platform::ProfileEntry> batches[] = {
        {{"SOUND", "Volume", "100"},
         {"SOUND", "Music_Volume", "100"},
         {"GAME", "FullScreen", "0"},
         {"GAME", "End_Screenshot", "1"},
         {"GAME", "Auto_Record", "1"},
         {"NETWORK", "Spectator", "0"},
         {"GAME", "Logging", "0"},
         {"PLAYER", "Name", "Kestrun"}},
        {{"Game", "justkey", "v"},
         {"SOUND", "Volume", "bad\nvalue"}, // refused; the rest still land
         {"S", "a", "2"},
         {"S", "a", "3"},
         {"NEW", "k", ""},
         {"PLAYER", "Name", "\"x\""}},
    };
    const QString single = m_dir.filePath(u"single.ini"_s);
    for (const auto &before : befores) {
        for (const auto &batch : batches) {
            // Needed for the nullopt case: otherwise the files of the previous round would still
            // be there.
            QFile::remove(m_path);
            QFile::remove(single);
            if (before) {
                writeFile(m_path, *before);
                writeFile(single, *before);
            }
            bool singleOk = true;
            // The call stands to the left of && on purpose. The other way round, the first refusal
            // would short-circuit the rest, and the single writes would stop where the batch goes
            // on.
            for (const platform::ProfileEntry &e : batch)
                singleOk = platform::writeProfileString(single, e.section, e.key, e.value) && singleOk;
            EXPECT_EQ(platform::writeProfileStrings(m_path, batch), singleOk);
            EXPECT_EQ(readFile(m_path), readFile(single)) << (before ? before->constData() : "(no file)");
        }
    }
    // And on the fixture, the bytes today's save has always left.
    writeFile(m_path, readFile(fixture(u"settings-before.ini"_s)));
    ASSERT_TRUE(platform::writeProfileStrings(m_path, batches[0]));
    EXPECT_EQ(readFile(m_path), readFile(fixture(u"settings-after.ini"_s)));
}

TEST_F(ProfileWrite, BatchWritesOnceOrNotAtAll)
{
    const QByteArray before = "[S]\r\na=1\r\nb=2\r\n";
    writeFile(m_path, before);
    // Nothing changes: the file is not replaced, so a write failure has nothing to stop.
    const platform::WriteFault full{0};
    // Both entries match what is stored: names ignore case and " 2 " equals "2" once trimmed. With
    // this fault a replace fails, as the next call shows, so true here means none was tried.
    EXPECT_TRUE(platform::writeProfileStrings(m_path, {{"S", "a", "1"}, {"s", "B", " 2 "}},
                                              platform::BatchRule::EachOnItsOwn, full));
    // A failed replace keeps the whole old file: no half of the batch lands.
    EXPECT_FALSE(platform::writeProfileStrings(m_path, {{"S", "a", "5"}, {"S", "b", "6"}},
                                               platform::BatchRule::EachOnItsOwn, full));
    // Holds for both calls above: neither the unchanged batch nor the failed one has touched a
    // byte.
    EXPECT_EQ(readFile(m_path), before);
    EXPECT_TRUE(platform::writeProfileStrings(m_path, {{"S", "a", "5"}, {"S", "b", "6"}}));
    EXPECT_EQ(readFile(m_path), QByteArray("[S]\r\na=5\r\nb=6\r\n"));

    // Keys that belong together: one refused entry, even the last, keeps the others out too.
    const QList<platform::ProfileEntry> together = {{"S", "a", "7"}, {"S", "b", "8"}, {"S", "c", "bad\r"}};
    // The first two entries are valid and differ from the stored 5 and 6, so if they were applied
    // before the CR in the third was noticed, the file would show it.
    EXPECT_FALSE(platform::writeProfileStrings(m_path, together, platform::BatchRule::AllOrNone));
    EXPECT_EQ(readFile(m_path), QByteArray("[S]\r\na=5\r\nb=6\r\n"));
    // The same batch without a rule applies a and b but still returns false. A caller must
    // therefore not take false to mean that the file is unchanged.
    EXPECT_FALSE(platform::writeProfileStrings(m_path, together));
    EXPECT_EQ(readFile(m_path), QByteArray("[S]\r\na=7\r\nb=8\r\n")) << "each on its own";
}

TEST_F(ProfileWrite, MissingFileIsCreated)
{
    ASSERT_FALSE(QFile::exists(m_path));
    EXPECT_TRUE(platform::writeProfileString(m_path, "kHub", "ilk", "1"));
    EXPECT_EQ(readFile(m_path), QByteArray("[kHub]\r\nilk=1\r\n"));
}

TEST_F(ProfileWrite, WrittenValuesReadBack)
{
    // The file is not reset between values: the first one creates it and each later one updates
    // the same line.
    const QByteArray values[] = {"x",
                                 "",
                                 "a=b",
                                 "\"quoted\"",
                                 "  padded  ",
                                 "\xC7"
                                 "elik",
                                 "; not a comment",
                                 "#hash",
                                 "'single'",
                                 QByteArray(150, 'z')};
    for (const QByteArray &v : values) {
        ASSERT_TRUE(platform::writeProfileString(m_path, "S", "k", v)) << v.constData();
        // Works out what a read should return, since values are written as given but lose blanks
        // and one outer pair of quotes on the way back: "  padded  " gives "padded" and "'single'"
        // gives "single". The size test comes first because front() must not be called on an empty
        // array, and because one lone quote is not a pair.
        QByteArray expected = v.trimmed();
        if (expected.size() >= 2 && (expected.front() == '"' || expected.front() == '\'') &&
            expected.back() == expected.front())
            expected = expected.mid(1, expected.size() - 2);
        EXPECT_EQ(platform::getProfileString(m_path, "S", "k", "-", 1000), expected);
    }
    // One LF for the header and one for the key. A write that appended instead of updating would
    // leave more.
    EXPECT_EQ(readFile(m_path).count('\n'), 2) << "one section, one key";
}

// Values or names that would change the file's structure are refused, and the file stays as it was.
TEST_F(ProfileWrite, StructureChangingWritesAreRefused)
{
    struct Case
    {
        const char *what;
        QByteArray section, key, value;
    };
    // These are refused because a later read would see something else than was asked for:
    // "a\r\nInjected=1" would become a second key, and the key "a=b" would come back as key "a"
    // with a value starting "b=".
    const Case cases[] = {
        {"CRLF in value", "S", "k", "a\r\nInjected=1"},
        {"LF in value", "S", "k", "a\nb"},
        {"CR in value", "S", "k", "a\rb"},
        {"value that starts a section", "S", "k", "x\r\n[PLAYER]"},
        {"line break in key", "S", "a\nb", "v"},
        {"line break in section", "S\r\nT", "k", "v"},
        {"'=' in key", "S", "a=b", "v"},
        {"']' in section", "S]x", "k", "v"},
        {"key that would be a comment", "S", ";k", "v"},
        {"key that would be a header", "S", "[k]", "v"},
        {"empty key", "S", "", "v"},
        {"blank key", "S", " \t", "v"},
        {"empty section", "", "k", "v"},
        // A NUL would cut the text short: the file would hold less than was asked for.
        {"NUL in value", "S", "k", QByteArray("ab\0cd", 5)},
        {"NUL in key", "S", QByteArray("k\0x", 3), "v"},
        {"NUL in section", QByteArray("S\0x", 3), "k", "v"},
    };
    // Has one CRLF and one lone LF, so a rewrite that evened out the line endings would be caught
    // as well.
    const QByteArray before = "[S]\r\nk=1\n";
    for (const Case &c : cases) {
        writeFile(m_path, before);
        EXPECT_FALSE(platform::writeProfileString(m_path, c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(readFile(m_path), before) << c.what;
    }
    // A refused write must not leave an empty file behind where there was none.
    const QString fresh = m_dir.filePath(u"fresh.ini"_s);
    EXPECT_FALSE(platform::writeProfileString(fresh, "S", "k", "a\nb"));
    EXPECT_FALSE(QFile::exists(fresh));
}

// Windows keeps a UTF-16 INI in UTF-16; ANSI bytes after its text would corrupt it. Such a file is
// left alone and the write says it failed.
TEST_F(ProfileWrite, UnicodeFilesAreNotWritten)
{
    // Each literal is split before the 1 because "\01" would be read as a single octal escape. It
    // is kept as a char array so that sizeof knows its full length; a QByteArray made from the
    // plain pointer would stop at the first NUL.
    static constexpr char kLittleEndian[] = "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0"
                                            "1\0\r\0\n\0";
    static constexpr char kBigEndian[] = "\xFE\xFF\0[\0S\0]\0\r\0\n\0k\0=\0"
                                         "1\0\r\0\n";
    // Minus one drops the NUL the compiler adds after the literal, which is not part of the text.
    const QByteArray littleEndian(kLittleEndian, sizeof kLittleEndian - 1);
    const QByteArray bigEndian(kBigEndian, sizeof kBigEndian - 1);
    // Two bytes of byte order mark plus ten characters of two bytes each make 22. This guards the
    // literals themselves, as a swallowed byte would make the test check some other file.
    ASSERT_EQ(littleEndian.size(), 22);
    ASSERT_EQ(bigEndian.size(), 22);
    for (const QByteArray &before : {littleEndian, bigEndian}) {
        writeFile(m_path, before);
        EXPECT_TRUE(platform::isUtf16Text(before));
        EXPECT_FALSE(platform::writeProfileString(m_path, "S", "k", "2"));
        // Adding a section must be refused like changing a key, since it would append single-byte
        // text to the file.
        EXPECT_FALSE(platform::writeProfileString(m_path, "T", "new", "2"));
        EXPECT_EQ(readFile(m_path), before);
    }
    // The mark counts only at the very start; the same two bytes inside a value are ordinary text.
    EXPECT_FALSE(platform::isUtf16Text("[S]\r\nk=\xFF\xFE\r\n"));
}

TEST_F(ProfileWrite, MissingFolderFailsAndCreatesNothing)
{
    const QString path = m_dir.filePath(u"Games/Varnok/Varnok.ini"_s);
    EXPECT_FALSE(platform::writeProfileString(path, "PLAYER", "Name", "Bob"));
    // Neither the missing folders nor a temporary file may appear; hidden entries are listed so
    // that one with a leading dot would show too.
    EXPECT_TRUE(
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ProfileWrite, FolderInPlaceOfTheFileFails)
{
    // Takes the very name that m_path points to, so the write finds something there that it cannot
    // replace with a file.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(u"test.ini"_s));
    EXPECT_FALSE(platform::writeProfileString(m_path, "S", "k", "v"));
    EXPECT_TRUE(QFileInfo(m_path).isDir());
}

TEST_F(ProfileWrite, FailedWriteLeavesOldFileWhole)
{
    const QByteArray old = readFile(fixture(u"settings-before.ini"_s));
    writeFile(m_path, old);
    // The fault is set to half the old file's size, so it falls inside the new content, which is
    // about as long as the old.
    EXPECT_FALSE(platform::writeProfileString(m_path, "PLAYER", "Name", "Kestrun",
                                              platform::WriteFault{old.size() / 2}));
    EXPECT_EQ(readFile(m_path), old);
    // The one entry is the INI file itself. A second one would be a leftover from the failed
    // write, hidden files included.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
