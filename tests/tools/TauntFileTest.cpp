/*
 * Checks how the taunts file is split into lines, written back and located beside the game. The
 * write tests follow one path: numberedFile builds the bytes, parseTaunts splits them, textsOf
 * copies out the editable texts, the test changes some of these, and serialiseTaunts gets the
 * parsed lines and the texts together. It needs both because a line whose text did not change must
 * come back with its stored bytes, while a changed one is encoded anew. A line's index is also its
 * key's index, so no line may be added or lost on the way.
 */
#include "tools/TauntFile.h"
#include "platform/AnsiCodec.h"
#include "tools/GamePaths.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using tools::kTauntCount;

namespace {

// 36 distinct lines "line1" ... "line36" with the given line end after each.
QByteArray numberedFile(const QByteArray &lineEnd)
{
    QByteArray bytes;
    // The number in the text is one ahead of the index: "line1" is read back as text(0) and
    // "line36" as text(35).
    for (int i = 1; i <= kTauntCount; ++i)
        bytes += QByteArray("line" + QByteArray::number(i) + lineEnd);
    return bytes;
}

// Asks for all 36 texts even when the file was shorter, so text() has to accept an index past the
// count.
std::array<QString, kTauntCount> textsOf(const tools::TauntLines &lines)
{
    std::array<QString, kTauntCount> texts;
    for (int i = 0; i < kTauntCount; ++i)
        texts[static_cast<std::size_t>(i)] = lines.text(i);
    return texts;
}

} // namespace

TEST(TauntLabels, DigitsThenLetters)
{
    EXPECT_EQ(tools::tauntLabel(0), u"Alt + 0 ="_s);
    EXPECT_EQ(tools::tauntLabel(9), u"Alt + 9 ="_s);
    // Letters start at index 10, so the letter is 'A' plus the index less 10: 17 gives H and 35
    // gives Z.
    EXPECT_EQ(tools::tauntLabel(10), u"Alt + A ="_s);
    EXPECT_EQ(tools::tauntLabel(17), u"Alt + H ="_s);
    EXPECT_EQ(tools::tauntLabel(18), u"Alt + I ="_s);
    EXPECT_EQ(tools::tauntLabel(35), u"Alt + Z ="_s);
}

TEST(GamePaths, FilesBesideTheGameOnly)
{
    struct Case
    {
        QString game, taunts, demos;
    };
    const Case cases[] = {
        {u"C:\\Games\\Varnok\\Varnok.exe"_s, u"C:\\Games\\Varnok\\taunts.txt"_s,
         u"C:\\Games\\Varnok\\Demos"_s},
        {u"/home/p/.wine/drive_c/Varnok/Varnok.exe"_s, u"/home/p/.wine/drive_c/Varnok/taunts.txt"_s,
         u"/home/p/.wine/drive_c/Varnok/Demos"_s},
        // Windows does not tell letter cases apart: this still names the game.
        {u"C:\\Games\\Varnok\\VARNOK.EXE"_s, u"C:\\Games\\Varnok\\taunts.txt"_s,
         u"C:\\Games\\Varnok\\Demos"_s},
        {u"Varnok.exe"_s, u"taunts.txt"_s, u"Demos"_s},
        // Only the file beside the game, even when a folder carries the name too.
        {u"C:\\Varnok.exe\\Varnok.exe"_s, u"C:\\Varnok.exe\\taunts.txt"_s, u"C:\\Varnok.exe\\Demos"_s},
        // Anything else is refused rather than read or overwritten.
        {u"C:\\Games\\Varnok\\Config.exe"_s, QString(), QString()},
        {u"C:\\Games\\Varnok.exe\\other.exe"_s, QString(), QString()},
        {u"C:\\Games\\Varnok\\"_s, QString(), QString()},
        {u"C:\\Games\\Varnok\\Varnok.exe.bak"_s, QString(), QString()},
        {QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        // A refused path is expected as QString(), which compares equal to any empty string, null
        // or not. The game path goes into the message because all cases share these two checks.
        EXPECT_EQ(tools::tauntsPath(c.game), c.taunts) << c.game.toStdString();
        EXPECT_EQ(tools::demosFolder(c.game), c.demos) << c.game.toStdString();
    }
}

TEST(TauntParse, LineEndsAndLineToKeyOrder)
{
    // CR LF has to count as one line end. If the LF were not taken together with its CR, it would
    // begin the next line and text(10) would be "\nline11".
    for (const QByteArray &end : {QByteArray("\r\n"), QByteArray("\r")}) {
        const tools::TauntLines lines = tools::parseTaunts(numberedFile(end));
        EXPECT_EQ(lines.count, kTauntCount);
        EXPECT_EQ(lines.text(0), u"line1"_s);   // Alt + 0
        EXPECT_EQ(lines.text(10), u"line11"_s); // Alt + A
        EXPECT_EQ(lines.text(35), u"line36"_s); // Alt + Z
    }

    // Mixed ends, an empty line, a lone LF kept inside its line, no final line end.
    const tools::TauntLines mixed = tools::parseTaunts("a\r\n\rb\nc\r\r\nlast");
    // The split runs: "a" up to CR LF, an empty line up to CR, "b\nc" up to CR, an empty line up
    // to CR LF, then "last" without an end.
    EXPECT_EQ(mixed.count, 5);
    EXPECT_EQ(mixed.text(0), u"a"_s);
    EXPECT_EQ(mixed.text(1), QString());
    EXPECT_EQ(mixed.text(2), u"b\nc"_s);
    EXPECT_EQ(mixed.text(3), QString());
    EXPECT_EQ(mixed.text(4), u"last"_s);
    // The first entry past the count holds no value at all, not an empty text.
    EXPECT_FALSE(mixed.lines[5].has_value());
}

TEST(TauntParse, ShortEmptyAndLongFiles)
{
    // A line end closes a line and does not open another: no bytes give no lines, a lone CR LF
    // gives one empty line, and the end after "two" adds no third.
    EXPECT_EQ(tools::parseTaunts("").count, 0);
    EXPECT_EQ(tools::parseTaunts("\r\n").count, 1);
    EXPECT_EQ(tools::parseTaunts("one\r\ntwo\r\n").count, 2);

    // 38 lines go in, but there are keys for 36 only, so the count stops there and the last key
    // keeps its own line.
    const tools::TauntLines longFile =
        tools::parseTaunts(QByteArray(numberedFile("\r\n") + "extra37\r\nextra38\r\n"));
    EXPECT_EQ(longFile.count, kTauntCount);
    EXPECT_EQ(longFile.text(35), u"line36"_s);
}

TEST(TauntWrite, EditingAltZRewritesAll36LinesWithCrLf)
{
    // The input ends its lines with CR alone, so the expected CR LF shows that line ends are
    // rewritten even after lines whose text stays the same.
    const tools::TauntLines read = tools::parseTaunts(numberedFile("\r"));
    auto texts = textsOf(read);
    texts[35] = u"gg"_s;

    const tools::SerialisedTaunts out = tools::serialiseTaunts(read, texts);
    QByteArray expected = numberedFile("\r\n");
    expected.replace("line36\r\n", "gg\r\n");
    EXPECT_EQ(out.bytes, expected);
    EXPECT_FALSE(out.lossy);
}

TEST(TauntWrite, UntouchedLinesKeepTheirBytes)
{
    // Windows-1252 bytes including ones Latin-1 or UTF-8 handling would mangle: 0x80 (euro sign),
    // 0x81 (unassigned), 0xE9, 0xFF, and a lone LF inside a line.
    QByteArray file = numberedFile("\r\n");
    const QByteArray odd = "Caf\xE9 \x80\x81\xFF x\ny";
    file.replace("line5\r\n", QByteArray(odd + "\r\n"));
    const tools::TauntLines read = tools::parseTaunts(file);

    // The odd line passes through a QString here and comes back unedited, so the output must carry
    // its stored bytes, including the lone LF that edited text would lose to a space.
    auto texts = textsOf(read);
    texts[0] = u"changed"_s;
    const QByteArray out = tools::serialiseTaunts(read, texts).bytes;

    QByteArray expected = file;
    // The line end belongs to the pattern: "line1" alone would also match the start of "line10" to
    // "line19".
    expected.replace("line1\r\n", "changed\r\n");
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(out.contains(QByteArray("\r\n" + odd + "\r\n")));
}

TEST(TauntWrite, MissingLinesAndEmptyFieldsBecomeEmptyLines)
{
    const tools::TauntLines read = tools::parseTaunts("first\r\nsecond");
    auto texts = textsOf(read);
    texts[1] = QString();   // emptied by the player
    texts[20] = u"new K"_s; // typed into a line the file did not have
    const QByteArray out = tools::serialiseTaunts(read, texts).bytes;

    // Two lines grow to 36. The text at index 20 stays on its key only because the 18 missing
    // lines before it, 2 to 19, are written as empty ones.
    EXPECT_EQ(out.count("\r\n"), kTauntCount);
    EXPECT_TRUE(out.endsWith("\r\n"));
    EXPECT_TRUE(out.startsWith("first\r\n\r\n"));
    EXPECT_EQ(tools::parseTaunts(out).text(20), u"new K"_s);
    EXPECT_EQ(tools::parseTaunts(out).count, kTauntCount);
}

TEST(TauntWrite, TypedTextIsEncodedAndNeverSplitsALine)
{
    const tools::TauntLines read = tools::parseTaunts(numberedFile("\r\n"));
    auto texts = textsOf(read);
    texts[2] = u"Caf\u00e9 \u20ac"_s;   // in the code page
    texts[3] = u"two\r\nlines\nhere"_s; // pasted line breaks
    const tools::SerialisedTaunts ok = tools::serialiseTaunts(read, texts);
    EXPECT_FALSE(ok.lossy);
    const tools::TauntLines back = tools::parseTaunts(ok.bytes);
    EXPECT_EQ(back.text(2), u"Caf\u00e9 \u20ac"_s);
    // The bytes are checked as well as the text read back, since a wrong encoding undone by an
    // equally wrong decoding would pass the round trip.
    EXPECT_TRUE(ok.bytes.contains("\r\nCaf\xE9 \x80\r\n"));
    // Each CR and each LF becomes one space, so the pasted CR LF leaves two. The next line still
    // holds "line5", which shows that no line was added.
    EXPECT_EQ(back.text(3), u"two  lines here"_s);
    EXPECT_EQ(back.text(4), u"line5"_s);

    texts[2] = u"\u011fg"_s; // not in Windows-1252
    const tools::SerialisedTaunts lossy = tools::serialiseTaunts(read, texts);
    EXPECT_TRUE(lossy.lossy);
    // Only the character without a code is replaced by "?"; the "g" after it stays, and the flag
    // reports the loss.
    EXPECT_TRUE(lossy.bytes.contains("\r\n?g\r\n"));
}
