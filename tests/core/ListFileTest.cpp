/*
 * Tests the bar-separated list files from raw bytes to entries and back. Parsing is checked case
 * by case from a table, loading and saving on real files in a temporary folder, and the text
 * encoding on its own in both directions. The last test covers StoredListFile, which has to load a
 * file first so that it can tell later whether the entries differ from what was read.
 */
#include "core/ListFile.h"
#include "core/EntryList.h"
#include "platform/AtomicFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// A plain copy of one list row; the defaulted comparison lets whole lists be compared at once.
struct Entry
{
    QString name;
    // The address, which stands before the bar in the file although it comes second here.
    QString value;
    bool operator==(const Entry &) const = default;
};

QList<Entry> entries(const EntryList &list)
{
    QList<Entry> out;
    for (int i = 0; i < list.count(); ++i)
        out.append({list.name(i), list.value(i)});
    return out;
}

struct LoadCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    QByteArray bytes;
    QList<Entry> expected;
};

class ListFileLoad : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P(ListFileLoad, Entries)
{
    EntryList list;
    core::parseListFile(GetParam().bytes, list);
    EXPECT_EQ(entries(list), GetParam().expected);
}

// 315 characters, 15 for the address with its bar and 300 for the name. It must stay above the
// table, which uses it while being initialised.
const QByteArray kLong = "10.0.0.1:23073|" + QByteArray(300, 'n');

const LoadCase kLoadCases[] = {
    {"one_entry",
     "12.34.56.78:23073|Friday Night Server\r\n",
     {{u"Friday Night Server"_s, u"12.34.56.78:23073"_s}}},
    {"last_bar_splits", "12.34.56.78:23073|My|Server\r\n", {{u"Server"_s, u"12.34.56.78:23073|My"_s}}},
    {"comma_in_name", "10.0.0.5:1|Alpha, Beta\r\n", {{u"Alpha, Beta"_s, u"10.0.0.5:1"_s}}},
    {"order_kept_and_last_line_unterminated", "b:1|B\r\na:2|A", {{u"B"_s, u"b:1"_s}, {u"A"_s, u"a:2"_s}}},
    {"empty_parts",
     "|\r\n|name\r\nvalue|\r\n",
     {{QString(), QString()}, {u"name"_s, QString()}, {QString(), u"value"_s}}},
    // Not written by this program, but the player's own: kept rather than dropped.
    {"line_without_bar_kept_whole", "10.0.0.9:23073\r\n", {{u"10.0.0.9:23073"_s, u"10.0.0.9:23073"_s}}},
    {"empty_lines_skipped", "\r\n\r\na:1|A\r\n\r\n", {{u"A"_s, u"a:1"_s}}},
    {"bare_lf_and_cr_line_ends",
     "a:1|A\nb:2|B\rc:3|C\r\n",
     {{u"A"_s, u"a:1"_s}, {u"B"_s, u"b:2"_s}, {u"C"_s, u"c:3"_s}}},
    {"line_over_255_kept_whole", kLong + "\r\n", {{QString(300, u'n'), u"10.0.0.1:23073"_s}}},
    {"ansi_text",
     "http://example.org/rss.php|Caf\xe9 \x80\r\n",
     {{u"Caf\u00e9 \u20ac"_s, u"http://example.org/rss.php"_s}}},
    {"utf8_behind_bom",
     "\xEF\xBB\xBFhttp://example.org/|\xD0\x9D\xD0\xBE\xD0\xB2\xD0\xBE\xD1\x81\xD1\x82\xD0\xB8\r\n",
     {{u"\u041d\u043e\u0432\u043e\u0441\u0442\u0438"_s, u"http://example.org/"_s}}},
    {"empty_file", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, ListFileLoad, ::testing::ValuesIn(kLoadCases),
                         [](const auto &info) { return std::string(info.param.name); });

class ListFileDisk : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(ListFileDisk, RoundTripKeepsEveryEntryByteExact)
{
    // Covers a bar inside the value, an empty name, an empty value and a very long line. Every
    // line has a bar and ends in CR LF, the form the saver writes, so the bytes can match exactly.
    const QByteArray bytes = "12.34.56.78:23073|My|Server\r\n10.0.0.5:|Alpha, Beta\r\n10.0.0.5|\r\n"
                             "|no address\r\n" +
                             kLong + "\r\n";
    writeFile(path(u"servlist.txt"_s), bytes);
    EntryList list;
    ASSERT_TRUE(core::loadListFile(path(u"servlist.txt"_s), list));
    ASSERT_TRUE(core::saveListFile(path(u"out.txt"_s), list));
    EXPECT_EQ(readFile(path(u"out.txt"_s)), bytes);
}

TEST_F(ListFileDisk, EmptyListWritesAnEmptyFileThatLoadsEmpty)
{
    EntryList list;
    ASSERT_TRUE(core::saveListFile(path(u"rsslist.txt"_s), list));
    EXPECT_TRUE(QFile::exists(path(u"rsslist.txt"_s)));
    EXPECT_EQ(readFile(path(u"rsslist.txt"_s)), QByteArray());
    // A leftover entry shows that loading replaces the list's content instead of adding to it.
    list.append(u"stale"_s, u"x"_s);
    ASSERT_TRUE(core::loadListFile(path(u"rsslist.txt"_s), list));
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ListFileDisk, AddTwoDeleteFirstWritesTheSecond)
{
    EntryList list;
    list.append(u"First"_s, u"1.1.1.1:1"_s);
    list.append(u"Second"_s, u"2.2.2.2:2"_s);
    list.removeAt(0);
    // Indexes outside the list, below or above, are ignored and leave "Second" in place.
    list.removeAt(-1); // nothing picked
    list.removeAt(5);
    ASSERT_TRUE(core::saveListFile(path(u"servlist.txt"_s), list));
    EXPECT_EQ(readFile(path(u"servlist.txt"_s)), "2.2.2.2:2|Second\r\n");
}

TEST_F(ListFileDisk, MissingFileLoadsEmpty)
{
    EntryList list;
    list.append(u"old"_s, u"x"_s);
    // A file that does not exist counts as a successful load of an empty list, and the old entry
    // goes.
    EXPECT_TRUE(core::loadListFile(path(u"absent.txt"_s), list));
    EXPECT_EQ(list.count(), 0);
}

TEST_F(ListFileDisk, FailedWriteKeepsTheOldFileWhole)
{
    const QByteArray old = "1.1.1.1:1|Old\r\n";
    writeFile(path(u"servlist.txt"_s), old);
    EntryList list;
    // Makes the new content far longer than the 20 given to the write fault below.
    for (int i = 0; i < 100; ++i)
        list.append(u"Server "_s + QString::number(i), u"10.0.0.1:"_s + QString::number(i));
    EXPECT_FALSE(core::saveListFile(path(u"servlist.txt"_s), list, platform::WriteFault{20}));
    EXPECT_EQ(readFile(path(u"servlist.txt"_s)), old);
    // A missing folder makes the save fail; it is not created.
    EXPECT_FALSE(core::saveListFile(path(u"no/such/folder/servlist.txt"_s), list));
    EXPECT_FALSE(QDir(path(u"no"_s)).exists());
}

} // namespace

namespace {

TEST(DataText, EveryTextComesBackFromItsBytes)
{
    // Texts whose bytes were read back as something else: ANSI that starts like a byte-order mark,
    // a leading U+FEFF of the player's own, a no-break space, and text the code page cannot hold.
    const QString texts[] = {u"\u00ef\u00bb\u00bfabc|x\r\n"_s,
                             u"\ufeffa|b\r\n"_s,
                             u"\ufeff\ufeffa\r\n"_s,
                             u"a\u00a0b\r\n"_s,
                             u"\u4f60|b\r\n"_s,
                             QString()};
    for (const QString &text : texts) {
        // Written as plain ANSI, the first text would begin with EF BB BF, the UTF-8 mark, and
        // come back as "abc" without its first three characters. The encoder has to choose a form
        // that the decoder reads back unchanged.
        const QByteArray bytes = core::encodeDataText(text);
        EXPECT_EQ(core::decodeDataText(bytes), text) << bytes.toHex().toStdString();
        // Saved again, the same bytes.
        EXPECT_EQ(core::encodeDataText(core::decodeDataText(bytes)), bytes) << bytes.toHex().toStdString();
    }
    // Bytes behind a mark that are no UTF-8: the mark was none, the file is ANSI throughout.
    EXPECT_EQ(core::decodeDataText("\xEF\xBB\xBF"
                                   "a\xff"),
              u"\u00ef\u00bb\u00bf"
              "a\u00ff"_s);
    // What follows the mark is valid UTF-8 here, so the mark is dropped and C3 A9 becomes one
    // letter. The literal is split because the "c" of "caf" would otherwise count as part of the
    // hex escape.
    EXPECT_EQ(core::decodeDataText("\xEF\xBB\xBF"
                                   "caf\xc3\xa9"),
              u"café"_s);
}

TEST(ListFileStore, WritesOnlyWhatChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"servlist.txt"_s);
    // A line without a bar, an empty line and bare LF ends: loading accepts these, but saving
    // would not write them this way.
    const QByteArray odd = "10.0.0.5\n\n1.2.3.4:5|A\n";
    writeFile(path, odd);
    core::StoredListFile file(path);
    EntryList list;
    ASSERT_TRUE(file.load(list));
    // Succeeds without writing, so the player's own layout survives.
    EXPECT_TRUE(file.saveIfChanged(list));
    EXPECT_EQ(readFile(path), odd);
    // Added and taken away again: the same entries, the same bytes.
    list.append(u"B"_s, u"2.2.2.2:2"_s);
    // Index 2 is the entry just added, after the two from the file.
    list.removeAt(2);
    EXPECT_TRUE(file.saveIfChanged(list));
    EXPECT_EQ(readFile(path), odd);
    list.removeAt(0);
    EXPECT_TRUE(file.saveIfChanged(list));
    // Now the entries really differ, so the whole file is rewritten and the remaining line ends in
    // CR LF.
    EXPECT_EQ(readFile(path), QByteArray("1.2.3.4:5|A\r\n"));
}

} // namespace
