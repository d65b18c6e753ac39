/*
 * Checks the ASE reply parser and its helpers against datagrams built byte by byte in memory, with
 * no network involved. The builders put together a tag, length-prefixed status strings and, for
 * the longer tests, rules and player entries, then cut or corrupt them at chosen places. The table
 * cases parse into a record already holding old values, so they tell a field left alone from one
 * overwritten with an empty string. Later tests cover the start offset, port arithmetic, number
 * reading, slot counts and text decoding. The last two parse whole replies and check status,
 * players, rules and byte counts.
 */
#include "query/AsePacket.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::StringLiterals;
using query::ServerInfo;

namespace {

// One ASE string: the length byte counts itself.
QByteArray ase(const QByteArray &text)
{
    // An empty text becomes the single byte 0x01 and "vrk" becomes 0x04 followed by three letters.
    // The length has to fit one byte, so a text may have at most 254 bytes.
    return char(text.size() + 1) + text;
}

// The tag goes in raw, without a length byte. Fields carry no names on the wire, so their order
// alone decides which member each one fills; passing fewer than nine gives a reply that ends early
// on a field boundary.
QByteArray reply(std::initializer_list<QByteArray> fields, const QByteArray &tag = "EYE1")
{
    QByteArray out = tag;
    for (const QByteArray &f : fields)
        out += ase(f);
    return out;
}

// 50 bytes: 4 for the tag and 46 for the nine strings with their length bytes. Other tests cut it
// or append to it by position, so changing a text here also moves those cuts.
const QByteArray kFull = reply({"vrk", "23073", "My Server", "Capture", "Harbor", "1.4", "0", "3", "16"});

// What the record holds before each parse, so "kept its old value" is visible.
ServerInfo before()
{
    // Each value differs from the one in kFull, so a full parse has to replace all nine of them.
    return {u"oldgame"_s, u"1"_s, u"oldname"_s, u"oldtype"_s, u"oldmap"_s, u"0.9"_s, u"1"_s, u"7"_s, u"8"_s};
}

// The expected record describes all nine members, including those that must still hold what
// before() put there.
struct ParseCase
{
    const char *name;
    QByteArray packet;
    ServerInfo expected;
};

// GoogleTest finds this overload through the parameter's namespace, so it must stay beside
// ParseCase. Without it a failure would print the struct's raw bytes instead of the case name.
void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class ParseTable : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseTable, FillsTheRecordFieldByField)
{
    ServerInfo record = before();
    query::parseASEPacket(GetParam().packet, 0, record);
    // Members are compared one at a time so that a failure names the field. EXPECT lets the
    // remaining fields be checked after a mismatch.
    EXPECT_EQ(record.gameName, GetParam().expected.gameName);
    EXPECT_EQ(record.gamePort, GetParam().expected.gamePort);
    EXPECT_EQ(record.serverName, GetParam().expected.serverName);
    EXPECT_EQ(record.gameType, GetParam().expected.gameType);
    EXPECT_EQ(record.map, GetParam().expected.map);
    EXPECT_EQ(record.version, GetParam().expected.version);
    EXPECT_EQ(record.password, GetParam().expected.password);
    EXPECT_EQ(record.players, GetParam().expected.players);
    EXPECT_EQ(record.maxPlayers, GetParam().expected.maxPlayers);
}

const ServerInfo kFullInfo{u"vrk"_s, u"23073"_s, u"My Server"_s, u"Capture"_s, u"Harbor"_s,
                           u"1.4"_s, u"0"_s,     u"3"_s,         u"16"_s};

// The reply cut after the first two letters of the map field.
QByteArray cutInMap()
{
    // Leaves 0x07, 'H', 'a': the length byte promises six letters and only two follow. The four
    // fields before it are whole and must still be stored.
    const QByteArray head = reply({"vrk", "23073", "My Server", "Capture"});
    return head + ase("Harbor").left(3);
}

// Length byte 0 at the server name: it and every field after it read the same zero byte.
QByteArray zeroLength()
{
    // The zero byte is built by count because a "\0" literal would convert to an empty array. The
    // trailing text shows that the parser does not move on: if it stepped over the zero, 'g' would
    // be taken as a length of 103 and the game type would keep its old value instead of becoming
    // empty.
    return reply({"vrk", "23073"}) + QByteArray(1, '\0') + "garbage";
}

// A length byte that promises more than is left: the game type claims 200 bytes.
QByteArray overlongLength()
{
    // With the length byte itself counted, 200 claims 199 bytes of text where 7 follow. Where char
    // is signed the stored value is negative, so the parser has to read it as unsigned to see the
    // claim.
    return reply({"vrk", "23073", "My Server"}) + char(200) + "Capture";
}

// Takes the base by value and returns the altered copy. Starting from before() means the unlisted
// fields were kept; starting from ServerInfo{} means they were read as empty.
ServerInfo with(ServerInfo base, std::initializer_list<std::pair<QString ServerInfo::*, QString>> changes)
{
    for (const auto &[member, value] : changes)
        base.*member = value;
    return base;
}

// The literal is split before the 1 because a hex escape takes in every hex digit after it, so
// \x9C1 would be one escape that is out of range.
const QString kCp1252 = QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C"
                                          "1\xE2\x80\x9D \xC3\xBF");

// A field that cannot be read whole stops the parse, and it and the later ones keep their old
// values: after {"vrk"} a lone length byte 6 promises five letters and has none, so only gameName
// changes. A wrong or missing tag changes nothing. The text with a NUL inside passes its size
// explicitly, since construction from a plain literal would stop at the NUL and lose the "c".
INSTANTIATE_TEST_SUITE_P(
    Datagrams, ParseTable,
    ::testing::Values(ParseCase{"full reply", kFull, kFullInfo},
                      ParseCase{"rules and players sections are ignored",
                                kFull + ase("key") + ase("value") + ase("") + ase("") + char(0x01) +
                                    ase("Alice"),
                                kFullInfo},
                      ParseCase{"empty strings are single 0x01 bytes",
                                reply({"", "", "", "", "", "", "", "", ""}), ServerInfo{}},
                      ParseCase{"tag EYE2 changes nothing",
                                reply({"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "EYE2"), before()},
                      ParseCase{"lower-case tag changes nothing",
                                reply({"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "eye1"), before()},
                      ParseCase{"shorter than a tag", QByteArray("EYE"), before()},
                      ParseCase{"empty datagram", QByteArray(), before()},
                      ParseCase{"tag alone", QByteArray("EYE1"), before()},
                      ParseCase{"cut inside the map keeps map and later fields", cutInMap(),
                                with(before(), {{&ServerInfo::gameName, u"vrk"_s},
                                                {&ServerInfo::gamePort, u"23073"_s},
                                                {&ServerInfo::serverName, u"My Server"_s},
                                                {&ServerInfo::gameType, u"Capture"_s}})},
                      ParseCase{"cut right after a length byte", reply({"vrk"}) + char(6),
                                with(before(), {{&ServerInfo::gameName, u"vrk"_s}})},
                      ParseCase{"length byte 0 stays on its byte", zeroLength(),
                                with(ServerInfo{}, {{&ServerInfo::gameName, u"vrk"_s},
                                                    {&ServerInfo::gamePort, u"23073"_s}})},
                      ParseCase{"length byte larger than the rest", overlongLength(),
                                with(before(), {{&ServerInfo::gameName, u"vrk"_s},
                                                {&ServerInfo::gamePort, u"23073"_s},
                                                {&ServerInfo::serverName, u"My Server"_s}})},
                      ParseCase{"bytes above 0x7F are Windows-1252 characters",
                                reply({"vrk", "1",
                                       "Caf\xE9 \x80 \x93"
                                       "1\x94 \xFF",
                                       "", "", "", "", "", ""}),
                                with(ServerInfo{}, {{&ServerInfo::gameName, u"vrk"_s},
                                                    {&ServerInfo::gamePort, u"1"_s},
                                                    {&ServerInfo::serverName, kCp1252}})},
                      ParseCase{"a NUL byte inside a text is one character",
                                reply({"a", QByteArray("b\0c", 3), "", "", "", "", "", "", ""}),
                                with(ServerInfo{}, {{&ServerInfo::gameName, u"a"_s},
                                                    {&ServerInfo::gamePort, QString(u"b\0c"_s)}})}),
    [](const ::testing::TestParamInfo<ParseCase> &info) {
        // GoogleTest accepts only letters, digits and underscores here, so "full reply" becomes
        // full_reply. Names must stay distinct after this replacement, because two that differ
        // only in punctuation would collide.
        std::string n = info.param.name;
        for (char &c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST(AsePacket, NineCharacterServerNameHasLengthByte0x0A)
{
    // The tag takes bytes 0 to 3, "vrk" 4 to 7 and the port 8 to 13, so the length byte is at 14
    // and the text starts at 15. The assertion stops the test when the text is not found, since at
    // - 1 would then be a negative index.
    const qsizetype at = kFull.indexOf("My Server");
    ASSERT_GT(at, 0);
    EXPECT_EQ(kFull[at - 1], char(0x0A));
}

TEST(AsePacket, StartPositionPointsAtTheTag)
{
    ServerInfo record;
    query::parseASEPacket(QByteArray(QByteArray("xx") + kFull), 2, record);
    EXPECT_EQ(record, kFullInfo);

    // An offset before the start, or one that misses the tag, must leave the record alone. From
    // position 1 the four bytes are 'Y', 'E', '1' and the length byte 0x04, which is no tag.
    ServerInfo untouched = before();
    query::parseASEPacket(kFull, -1, untouched);
    EXPECT_EQ(untouched, before());
    query::parseASEPacket(kFull, 1, untouched);
    EXPECT_EQ(untouched, before());
}

TEST(AsePacket, RequestIsTheSingleByteS)
{
    EXPECT_EQ(query::aseRequest(), QByteArray("s"));
}

TEST(AsePacket, QueryPortIsGamePortPlus123)
{
    struct Case
    {
        QString text;
        std::optional<qint32> port;
    };
    // The text is read as a decimal number, 123 is added and the sum is rounded. Surrounding
    // blanks are accepted, but trailing letters make the whole text invalid. The only upper bound
    // tested is that of a 32-bit integer: 2147483524 + 123 is exactly 2147483647, and one more
    // gives no value. A returned value may therefore lie outside the range of real ports.
    const Case cases[] = {
        {u"23073"_s, 23196},
        {u" 23073 "_s, 23196},
        {u"0"_s, 123},
        {u"-123"_s, 0},
        {u"65412"_s, 65535},
        {u"0.5"_s, 124}, // 123.5: ties go to even
        {u"1.5"_s, 124}, // 124.5: ties go to even
        {u"2.5"_s, 126}, // 125.5: ties go to even
        {u"1e3"_s, 1123},
        {u"abc"_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"23073abc"_s, std::nullopt},
        {u"inf"_s, std::nullopt},
        {u"nan"_s, std::nullopt},
        {u"2147483524"_s, 2147483647},
        {u"2147483525"_s, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(query::queryPortFor(c.text), c.port) << c.text.toStdString();
}

TEST(AsePacket, LeadingNumberReadsTheDecimalAtTheStart)
{
    // Unlike queryPortFor, this accepts trailing text and gives 0 when there is no number. A
    // result of 0 therefore does not tell "0" from "abc", and a caller that cares has to check the
    // text itself. The twenty nines exceed any 64-bit integer and must come out as a double, not
    // overflow.
    const std::pair<QString, double> cases[] = {
        {u"16"_s, 16},    {u"9"_s, 9},  {u""_s, 0},    {u"abc"_s, 0},
        {u"12abc"_s, 12}, {u" 7"_s, 7}, {u"-3"_s, -3}, {u"2.5x"_s, 2.5},
        {u"."_s, 0},      {u"+"_s, 0},  {u"0"_s, 0},   {u"99999999999999999999"_s, 1e20},
    };
    for (const auto &[text, value] : cases)
        EXPECT_DOUBLE_EQ(query::leadingNumber(text), value) << text.toStdString();
}

TEST(AsePacket, FullMeansMaximumNotAbovePlayers)
{
    auto info = [](const char16_t *players, const char16_t *maxPlayers) {
        ServerInfo i;
        i.players = QString::fromUtf16(players);
        i.maxPlayers = QString::fromUtf16(maxPlayers);
        return i;
    };
    EXPECT_TRUE(query::isFull(info(u"16", u"16")));
    // A server with a maximum of 0 counts as full, because the maximum is not above the players.
    EXPECT_TRUE(query::isFull(info(u"0", u"0")));
    EXPECT_FALSE(query::isFull(info(u"15", u"16")));
    EXPECT_FALSE(query::isFull(info(u"9", u"16"))); // numeric, not "9" > "16" as text
    EXPECT_TRUE(query::hasFreeSlot(info(u"9", u"16")));
    EXPECT_FALSE(query::hasFreeSlot(info(u"16", u"16")));
    EXPECT_FALSE(query::hasFreeSlot(info(u"", u"")));
    EXPECT_FALSE(query::hasFreeSlot(info(u"17", u"16")));
    // Counts that were not read (a cut reply) are neither full nor free: no Auto Join offer, no join.
    for (const auto &[players, maxPlayers] :
         {std::pair{u"", u""}, std::pair{u"3", u""}, std::pair{u"", u"16"}, std::pair{u"x", u"16"},
          std::pair{u"16", u"n/a"}}) {
        // Both answers are false here, so neither function may be written as the negation of the
        // other.
        EXPECT_FALSE(query::isFull(info(players, maxPlayers)));
        EXPECT_FALSE(query::hasFreeSlot(info(players, maxPlayers)));
    }
}

TEST(AsePacket, TextIsUtf8WhenValidElseWindows1252)
{
    // The choice is made for the whole text, not per character. In the mixed case C3 A9 alone
    // would be valid UTF-8, but the lone E9 after it is not, so all three bytes are read as
    // Windows-1252 and give three characters.
    const std::pair<QByteArray, QString> cases[] = {
        {"Plain Server", u"Plain Server"_s},
        {"Caf\xC3\xA9", QString::fromUtf8("Caf\xC3\xA9")},               // UTF-8
        {"Caf\xE9", QString::fromUtf8("Caf\xC3\xA9")},                   // Windows-1252
        {"\xE2\x82\xAC 5", QString::fromUtf8("\xE2\x82\xAC 5")},         // the euro sign in UTF-8
        {"\x80 5", QString::fromUtf8("\xE2\x82\xAC 5")},                 // and in Windows-1252
        {"\xC3\xA9\xE9", QString::fromUtf8("\xC3\x83\xC2\xA9\xC3\xA9")}, // mixed: not UTF-8, all 1252
        {"", QString()},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(query::decodeAseText(bytes), text) << bytes.toHex().toStdString();
}

// The whole reply: how far the status fields went, the rules stepped over, the players read.
struct FullCase
{
    const char *name;
    QByteArray packet;
    query::HeaderStatus status;
    QList<query::PlayerEntry> players;
};

TEST(AsePacket, FullReplyReadsStatusRulesAndPlayers)
{
    using query::HeaderStatus;
    using query::PlayerEntry;
    // Rules are key and value pairs, and the empty string, a single 0x01, ends them. Without it
    // the player entries would be read as more rules.
    const QByteArray rules = ase("ASE_Register") + ase("1") + ase("timelimit") + ase("20") + ase("");
    // The first byte is a set of flags saying which strings follow. 0x3F has the low six bits set,
    // so six strings come after it, in the order of the members of PlayerEntry.
    const QByteArray alice =
        char(0x3F) + ase("Alice") + ase("1") + ase("default") + ase("40") + ase("35") + ase("600");
    const PlayerEntry aliceEntry{u"Alice"_s, u"1"_s, u"default"_s, u"40"_s, u"35"_s, u"600"_s};
    // Only name (0x01) and ping (0x10) sent.
    const QByteArray bob = char(0x11) + ase("Bob") + ase("120");
    const PlayerEntry bobEntry{u"Bob"_s, {}, {}, {}, u"120"_s, {}};
    // Status covers only the nine status fields, so a reply cut in the rules or players is still
    // Complete. bob.left(6) holds the flags, the whole name and the length byte of the ping; the
    // name alone is not enough and the entry is dropped. Cutting two bytes off kFull removes the
    // "16" but leaves its length byte, which makes the status Unreadable.
    const FullCase cases[] = {
        {"whole", kFull + rules + alice + bob, HeaderStatus::Complete, {aliceEntry, bobEntry}},
        {"no players", kFull + rules, HeaderStatus::Complete, {}},
        {"status fields only", kFull, HeaderStatus::Complete, {}},
        {"player cut in the middle is dropped",
         kFull + rules + alice + bob.left(6),
         HeaderStatus::Complete,
         {aliceEntry}},
        {"rules cut: no players", kFull + rules.left(8), HeaderStatus::Complete, {}},
        {"a flags byte of 0 carries no player",
         kFull + rules + char(0) + bob,
         HeaderStatus::Complete,
         {bobEntry}},
        {"cut in the map", cutInMap(), HeaderStatus::Unreadable, {}},
        {"cut right after the maximum's length byte",
         kFull.left(kFull.size() - 2),
         HeaderStatus::Unreadable,
         {}},
        {"length byte 0", zeroLength(), HeaderStatus::Unreadable, {}},
        {"wrong tag",
         reply({"a", "b", "c", "d", "e", "f", "g", "h", "i"}, "EYE2") + rules + alice,
         HeaderStatus::NotAse,
         {}},
    };
    for (const FullCase &c : cases) {
        // A fresh record for each case, so nothing read from one packet can show up in the next.
        ServerInfo record;
        const query::ReplyDetails details = query::parseFullReply(c.packet, record);
        EXPECT_EQ(details.status, c.status) << c.name;
        EXPECT_EQ(details.players, c.players) << c.name;
        EXPECT_LE(details.bytesRead, c.packet.size()) << c.name;
        EXPECT_LE(details.bytesExamined, details.bytesRead) << c.name;
    }

    // The rules and players are really walked: a whole reply is read to its last byte.
    ServerInfo record;
    const QByteArray whole = kFull + rules + alice + bob;
    const query::ReplyDetails details = query::parseFullReply(whole, record);
    EXPECT_EQ(details.bytesRead, whole.size());
    // Everything but the rule texts ("ASE_Register", "1", "timelimit", "20") is looked at.
    EXPECT_EQ(details.bytesExamined, whole.size() - (12 + 1 + 9 + 2));
    EXPECT_EQ(record, kFullInfo);
}

// Kept rules come in the order received, decoded as the status texts are; a pair cut by the end of
// the datagram is dropped, and the players after the rules are read as when they are stepped over.
TEST(AsePacket, KeptRulesInTheOrderReceived)
{
    using query::ServerRule;
    // The keys are deliberately out of alphabetical order, so a parser that sorted them would
    // fail. The lone E9 in the last value needs the Windows-1252 fallback.
    const QByteArray rules = ase("timelimit") + ase("20") + ase("ASE_Register") + ase("1") + ase("motd") +
                             ase("Caf\xE9") + ase("");
    const QByteArray bob = char(0x11) + ase("Bob") + ase("120");
    const QList<ServerRule> all{{u"timelimit"_s, u"20"_s},
                                {u"ASE_Register"_s, u"1"_s},
                                {u"motd"_s, QString::fromUtf8("Caf\xC3\xA9")}};
    struct Case
    {
        const char *name;
        QByteArray packet;
        QList<ServerRule> rules;
        int players;
    };
    // The cut keeps the first pair (10 + 3 bytes), the second key (13) and only the length byte of
    // its value. That pair is dropped, and no player is found because the end of the rules is
    // never reached.
    const Case cases[] = {
        {"whole", kFull + rules + bob, all, 1},
        {"no rules", kFull + ase("") + bob, {}, 1},
        {"cut inside the second value", kFull + rules.left(10 + 3 + 13 + 1), {all[0]}, 0},
        {"status fields only", kFull, {}, 0},
        {"unreadable status keeps none", zeroLength() + rules, {}, 0},
    };
    for (const Case &c : cases) {
        ServerInfo record;
        const query::ReplyDetails kept = query::parseFullReply(c.packet, record, query::RuleReading::Keep);
        EXPECT_EQ(kept.rules, c.rules) << c.name;
        EXPECT_EQ(kept.players.size(), c.players) << c.name;
        // The same packet is parsed again with the default reading, which steps over the rules.
        // Keeping them may add to the result but must not change which players are found or how
        // far the parser gets.
        ServerInfo again;
        const query::ReplyDetails skipped = query::parseFullReply(c.packet, again);
        EXPECT_TRUE(skipped.rules.isEmpty()) << c.name;
        EXPECT_EQ(skipped.players, kept.players) << c.name;
        EXPECT_EQ(skipped.bytesRead, kept.bytesRead) << c.name;
    }
}

} // namespace
