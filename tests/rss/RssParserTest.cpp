/*
 * Feeds documents built in memory to the RSS parser and compares the headlines that come back,
 * then steps the refresh counter through its ticks. Ordinary input sits in tables whose rows
 * become named tests sharing one body. The RssHostile tests build larger or broken documents in
 * code and take their sizes from the rss:: limits, so they follow when a limit changes.
 * parseHeadlines gives the list alone; readFeed also carries a problem text and is used where the
 * reason for an empty list matters.
 */
#include "rss/RssParser.h"
#include "rss/RefreshCounter.h"

#include "TestSupport.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using rss::Headline;
using rss::parseHeadlines;

namespace {

// Wraps the items in a channel with a title and link of its own, so each document built here also
// shows that the channel's fields do not turn into a headline. A caller's prolog replaces the
// default whole, and nothing may precede it but a byte order mark.
QByteArray feed(const QByteArray &items, const QByteArray &prolog = "<?xml version=\"1.0\"?>\n")
{
    return prolog + "<rss version=\"2.0\"><channel><title>Feed</title><link>http://example.org/</link>" +
           items + "</channel></rss>";
}

struct ParseCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char *name;
    QByteArray document;
    // The complete list in document order; an empty one means that the document yields no headline
    // at all.
    QList<Headline> expected;
};

class RssParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(RssParse, Headlines)
{
    // Compares the number and order of headlines as well as their fields. QString treats null and
    // empty as equal, so an absent link may be written as QString() or u""_s.
    EXPECT_EQ(parseHeadlines(GetParam().document), GetParam().expected);
}

// The rows are built before main runs, and rss::untitledText() is called at that point, so it must
// not rely on anything set up later. An item with a link but no title shows the link in both
// fields; with neither, or with a title of blanks, it shows the untitled text and an empty link.
const ParseCase kParseCases[] = {
    {"two_items_in_order",
     feed("<item><title>One</title><link>http://a/1</link></item>"
          "<item><link>http://a/2</link><title>Two</title></item>"),
     {{u"One"_s, u"http://a/1"_s}, {u"Two"_s, u"http://a/2"_s}}},
    {"cdata_and_entities",
     feed("<item><title><![CDATA[Fish & <Chips>]]></title><link>http://a/?x=1&amp;y=2</link></item>"
          "<item><title>A &lt;b&gt; &#233; &#x263A; &quot;q&quot;</title><link>http://a/3</link></item>"),
     {{u"Fish & <Chips>"_s, u"http://a/?x=1&y=2"_s}, {u"A <b> \u00e9 \u263a \"q\""_s, u"http://a/3"_s}}},
    {"latin1_declared_in_prolog",
     feed("<item><title>Caf\xe9</title><link>http://a/c</link></item>",
          "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
     {{u"Caf\u00e9"_s, u"http://a/c"_s}}},
    {"utf8_with_bom",
     "\xEF\xBB\xBF" + feed("<item><title>\xC3\xA9t\xC3\xA9</title></item>"),
     {{u"\u00e9t\u00e9"_s, u""_s}}},
    {"namespaced_extensions_ignored",
     "<rss version=\"2.0\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
     "xmlns:content=\"http://purl.org/rss/1.0/modules/content/\"><channel>"
     "<item><dc:title>Not this</dc:title><title>This</title><content:encoded>x</content:encoded>"
     "<link>http://a/n</link><dc:creator>me</dc:creator></item></channel></rss>",
     {{u"This"_s, u"http://a/n"_s}}},
    {"whitespace_folded_and_first_title_wins",
     feed("<item><title>\n  Two\r\n  lines\t</title><title>second</title><link> http://a/w \n</link></item>"),
     {{u"Two lines"_s, u"http://a/w"_s}}},
    {"text_of_nested_elements_counts",
     feed("<item><title>Big <b>news</b> today</title></item>"),
     {{u"Big news today"_s, QString()}}},
    {"item_without_title_shows_link_and_does_not_stop",
     feed("<item><title>Before</title><link>http://a/b</link></item>"
          "<item><link>http://a/untitled</link></item><item><description>x</description></item>"
          "<item><title>   </title></item><item><title>After</title><link>http://a/after</link></item>"),
     {{u"Before"_s, u"http://a/b"_s},
      {u"http://a/untitled"_s, u"http://a/untitled"_s},
      {rss::untitledText(), QString()},
      {rss::untitledText(), QString()},
      {u"After"_s, u"http://a/after"_s}}},
    {"items_of_every_channel",
     "<rss><channel><item><title>A</title></item></channel><channel><item><title>B</title></item>"
     "</channel></rss>",
     {{u"A"_s, QString()}, {u"B"_s, QString()}}},
    {"items_elsewhere_do_not_count",
     "<rss><channel><x><item><title>deep</title></item></x></channel><item><title>top</title></item></rss>",
     {}},
    {"other_format_gives_nothing",
     "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><channel/>"
     "<item><title>rdf</title></item></rdf:RDF>",
     {}},
    {"atom_gives_nothing",
     "<feed xmlns=\"http://www.w3.org/2005/Atom\"><entry><title>atom</title></entry></feed>",
     {}},
    {"not_well_formed_gives_nothing", feed("<item><title>One</title></item><item><title>Two</item>"), {}},
    {"html_entity_without_dtd_is_an_error", feed("<item><title>a&nbsp;b</title></item>"), {}},
    {"empty_document", "", {}},
    {"not_xml", "<html><body>404</body></html>", {}},
};

INSTANTIATE_TEST_SUITE_P(Documents, RssParse, ::testing::ValuesIn(kParseCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Documents built to make a reader spend time or memory: each must end quickly, and the unsafe ones
// must leave nothing of what they tried to pull in.
TEST(RssHostile, EntityExpansionIsRefused)
{
    // Each entity is ten references to the one before it: a1 stands for 10 copies of a0, a2 for
    // 100, and a11 for 10^11, from a document that is itself tiny.
    QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a0 \"lol\">";
    for (int i = 1; i < 12; ++i)
        dtd += "<!ENTITY a" + QByteArray::number(i) + " \"" +
               QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    dtd += "]>";
    const QByteArray doc = dtd + "<rss><channel><item><title>&a11;</title></item></channel></rss>";
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(parseHeadlines(doc).isEmpty());
    // A report, not a timing assertion: the document is 10^11 characters when expanded.
    RecordProperty("ms", int(clock.elapsed()));
}

TEST(RssHostile, SmallInternalEntityStillWorks)
{
    // The counterpart to the refusal above: a DOCTYPE with an entity is not refused as such, only
    // for what it expands to.
    const QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY me \"Kestrun\">]>"
                           "<rss><channel><item><title>By &me;</title></item></channel></rss>";
    EXPECT_EQ(parseHeadlines(doc), (QList<Headline>{{u"By Kestrun"_s, QString()}}));
}

TEST(RssHostile, ExternalEntitiesAreNeverRead)
{
    // The file really exists and holds a known word, so a reader that followed the reference would
    // bring that word into a headline.
    QTemporaryDir dir;
    const QString secret = dir.filePath(u"secret.txt"_s);
    testsupport::writeFile(secret, "TOPSECRET");
    const QByteArray doc = "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY xxe SYSTEM \"file://" +
                           secret.toUtf8() +
                           "\"><!ENTITY % remote SYSTEM \"http://127.0.0.1:1/evil.dtd\"> %remote;]>"
                           "<rss><channel><item><title>x&xxe;y</title><link>http://a/&xxe;</link></item>"
                           "</channel></rss>";
    const QList<Headline> items = parseHeadlines(doc);
    // An empty list passes too. Whether the document is refused or the reference merely left out
    // stays open here; what counts is that the file's text shows up in neither field.
    for (const Headline &h : items) {
        EXPECT_FALSE(h.title.contains(u"TOPSECRET"_s));
        EXPECT_FALSE(h.link.contains(u"TOPSECRET"_s));
    }
}

TEST(RssHostile, DeepNesting)
{
    // Puts one item before the nested tags and one after. The first has been read by the time the
    // depth limit is met, so an empty result shows that headlines already collected are thrown
    // away with the document.
    const auto nested = [](int depth) -> QByteArray {
        return "<rss><channel><item><title>t</title></item>" + QByteArray("<x>").repeated(depth) +
               QByteArray("</x>").repeated(depth) + "<item><title>after</title></item></channel></rss>";
    };
    // Deep for a feed, yet within reach: the items around it stay.
    EXPECT_EQ(parseHeadlines(nested(int(rss::kMaxDepth) - 2)),
              (QList<Headline>{{u"t"_s, QString()}, {u"after"_s, QString()}}));
    // Beyond it the document is no feed; the reader stops at the limit instead of stacking 100,000 tags.
    EXPECT_TRUE(parseHeadlines(nested(int(rss::kMaxDepth) - 1)).isEmpty());
    EXPECT_TRUE(parseHeadlines(nested(100000)).isEmpty());
    // No tag is closed here, so the input ends while all 100,000 would still be open.
    EXPECT_TRUE(parseHeadlines("<rss><channel>" + QByteArray("<x>").repeated(100000)).isEmpty());
}

TEST(RssHostile, HugeTitleIsCutAndHugeLinkDropped)
{
    const QByteArray title(150000, 'T');
    // The prefix is nine characters long, which puts the link nine over the limit.
    const QByteArray link = "http://a/" + QByteArray(rss::kMaxLinkLength, 'l');
    const QList<Headline> items =
        parseHeadlines(feed("<item><title>" + title + "</title><link>" + link +
                            "</link></item>"
                            "<item><title>next</title><link>http://a/ok</link></item>"));
    ASSERT_EQ(items.size(), 2);
    // A title that is too long is still useful when cut, but a cut link would lead somewhere else,
    // so the link is emptied and the item stays.
    EXPECT_EQ(items[0].title, QString(rss::kMaxTitleLength, u'T'));
    EXPECT_EQ(items[0].link, QString());
    EXPECT_EQ(items[1], (Headline{u"next"_s, u"http://a/ok"_s}));

    // A cut that would split a character outside the BMP leaves it out whole.
    const QByteArray emoji = "\xF0\x9F\x98\x80";
    // Lengths count UTF-16 units, and this character needs two. After kMaxTitleLength - 1 letters
    // one unit is left, room for only half of it, so the title ends one short of the limit.
    const QList<Headline> cut = parseHeadlines(feed(
        "<item><title>" + QByteArray(rss::kMaxTitleLength - 1, 'x') + emoji.repeated(3) + "</title></item>"));
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0].title, QString(rss::kMaxTitleLength - 1, u'x'));
}

TEST(RssHostile, TitleIsFoldedBeforeItIsCutAndTheLinkBoundIsExact)
{
    // The raw title has 2,410 characters, nearly all blanks, and folds to the nine of the expected
    // text. Cutting first would spend the limit on the blanks.
    const QList<Headline> blanks =
        parseHeadlines(feed("<item><title>" + QByteArray(1200, ' ') + "\n\t" + "News" +
                            QByteArray(1200, ' ') + "here</title></item>"));
    ASSERT_EQ(blanks.size(), 1);
    EXPECT_EQ(blanks[0].title, u"News here"_s);
    // Folding turns each three characters into two and drops the last blank, leaving 2 *
    // kMaxTitleLength - 1. That is still too long, so the result must fill the limit exactly.
    const QList<Headline> cut = parseHeadlines(
        feed("<item><title>" + QByteArray("a  ").repeated(int(rss::kMaxTitleLength)) + "</title></item>"));
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0].title.size(), rss::kMaxTitleLength);
    EXPECT_FALSE(cut[0].title.contains(u"  "_s));

    // Gives the length of the link that comes back for one of the given length, which must be at
    // least the nine characters of the prefix. The line breaks and blanks around it must not
    // count. The result is 0 when the link was dropped, and also when there is no item, because
    // value(0) then yields a default Headline.
    const auto link = [](qsizetype length) {
        const QByteArray text = "http://a/" + QByteArray(length - 9, 'l');
        return parseHeadlines(feed("<item><title>t</title><link>\n  " + text + "\n  </link></item>"))
            .value(0)
            .link.size();
    };
    EXPECT_EQ(link(rss::kMaxLinkLength), rss::kMaxLinkLength);
    EXPECT_EQ(link(rss::kMaxLinkLength + 1), 0);
}

// What the XML reader spends grows with the square of one element's attributes and with every entity
// reference anew: past the bounds the document is no feed, and saying why costs one pass over it.
TEST(RssHostile, AttributesAndEntityExpansionAreBoundedPerDocument)
{
    // The names differ because a repeated attribute is not well-formed XML. Each value holds an
    // equals sign, a reference and a closing angle bracket, none of which may pass for another
    // attribute or for the end of the tag.
    const auto withAttributes = [](qsizetype count) {
        QByteArray attributes;
        for (qsizetype i = 0; i < count; ++i)
            attributes += " a" + QByteArray::number(i) + "='=&amp;>'";
        return feed("<item" + attributes + "><title>t</title></item>");
    };
    EXPECT_EQ(parseHeadlines(withAttributes(rss::kMaxAttributes)).size(), 1);
    // An empty list could have many causes, so the problem text is checked to show that this bound
    // was the one met.
    const rss::Feed many = rss::readFeed(withAttributes(rss::kMaxAttributes + 1));
    EXPECT_TRUE(many.headlines.isEmpty());
    EXPECT_TRUE(many.problem.contains(u"attributes"_s)) << many.problem.toStdString();
    EXPECT_TRUE(rss::readFeed(withAttributes(20000)).headlines.isEmpty());
    // Equals signs in text, comments and CDATA are no attributes.
    const QByteArray equals = QByteArray("=").repeated(500);
    EXPECT_EQ(parseHeadlines(feed("<!--" + equals + "--><item><title>" + equals + "<![CDATA[" + equals +
                                  "]]></title></item>"))
                  .size(),
              1);

    const QByteArray entity(4000, 'x');
    // The reference appears count times in the title and once more in an attribute, where
    // expansion counts as well. An f expands to two e, that is 8,000 characters. The quotes in the
    // DTD's comment belong to no declaration.
    const auto withReferences = [&](int count, const QByteArray &reference) -> QByteArray {
        return "<?xml version=\"1.0\"?><!DOCTYPE rss [<!-- 'quoted' --><!ENTITY e \"" + entity +
               "\"><!ENTITY f '&e;&e;'>]><rss><channel><item><title>" + reference.repeated(count) +
               "</title><link a='" + reference + "'>l</link></item></channel></rss>";
    };
    // With the one in the attribute, the document holds one reference fewer than the quotient,
    // which keeps it 4,000 characters or more below the bound.
    const qsizetype fits = rss::kMaxEntityText / entity.size() - 2;
    const QList<Headline> within = parseHeadlines(withReferences(int(fits), "&e;"));
    ASSERT_EQ(within.size(), 1);
    EXPECT_EQ(within[0].title.size(), rss::kMaxTitleLength);
    // The first pair goes over the bound by the number of references, the second by nesting: f
    // appears as often as was accepted for e, but each one asks for twice the text.
    for (const auto &[count, reference] : {std::pair{50000, QByteArray("&e;")}, {int(fits), "&f;"}}) {
        const rss::Feed refused = rss::readFeed(withReferences(count, reference));
        EXPECT_TRUE(refused.headlines.isEmpty());
        EXPECT_TRUE(refused.problem.contains(u"entities"_s)) << refused.problem.toStdString();
    }
    // An entity that names itself never ends.
    EXPECT_TRUE(parseHeadlines("<!DOCTYPE rss [<!ENTITY s \"a&s;\">]><rss><channel><item><title>&s;"
                               "</title></item></channel></rss>")
                    .isEmpty());
}

TEST(RssHostile, ADocumentCutShortSaysSo)
{
    const QByteArray whole = feed("<item><title>t</title></item>");
    EXPECT_TRUE(rss::readFeed(whole).problem.isEmpty());
    // Half the length falls inside the channel's link, with rss and channel still open. The next
    // document does reach its end, but its tags do not match, so it gets the other message.
    EXPECT_TRUE(rss::readFeed(whole.left(whole.size() / 2)).problem.contains(u"cut short"_s));
    EXPECT_TRUE(rss::readFeed("<rss><channel></rss>").problem.startsWith(u"Not an XML document"_s));
}

// The minute counter of the news reader, tick by tick: the ticks at which the feed is loaded.
struct RefreshCase
{
    const char *name;
    // The counter is kept as text, so a start value may hold blanks or no number at all.
    QString start;
    QString period;
    int ticks;
    QList<int> downloads; // tick numbers, from 1
    // The counter's text after the last tick.
    QString end;
};

class RefreshTicks : public ::testing::TestWithParam<RefreshCase>
{
};

TEST_P(RefreshTicks, DownloadsAt)
{
    const RefreshCase &c = GetParam();
    QString elapsed = c.start;
    QList<int> downloads;
    for (int tick = 1; tick <= c.ticks; ++tick) {
        // refreshTick is given all its state as arguments. The elapsed text it returns must go
        // into the next call, or the count would never advance.
        const rss::RefreshStep step = rss::refreshTick(elapsed, c.period);
        if (step.download)
            downloads << tick;
        elapsed = step.elapsed;
    }
    EXPECT_EQ(downloads, c.downloads);
    EXPECT_EQ(elapsed, c.end);
}

// In the second row the count of 30 is already past the period of 5, so tick 1 only resets it to
// 0; ticks 6 and 11 load, and tick 12 leaves 1. A period that is empty, zero, negative or a
// fraction never loads and leaves the counter at 0. Blanks inside a number are skipped and reading
// stops at the first letter, so " 2 0 min" is 20.
const RefreshCase kRefreshCases[] = {
    {"sixty_from_zero", u"0"_s, u"60"_s, 185, {60, 120, 180}, u"5"_s},
    {"lowered_to_five_after_thirty", u"30"_s, u"5"_s, 12, {6, 11}, u"1"_s},
    {"zero_never", u"0"_s, u"0"_s, 50, {}, u"0"_s},
    {"empty_never", u"0"_s, QString(), 50, {}, u"0"_s},
    {"fraction_never", u"0"_s, u"1.5"_s, 50, {}, u"0"_s},
    {"negative_never", u"0"_s, u"-3"_s, 10, {}, u"0"_s},
    {"leading_number_and_blanks", u" 0"_s, u" 2 0 min"_s, 40, {20, 40}, u"0"_s},
    {"one_every_tick", u"0"_s, u"1"_s, 3, {1, 2, 3}, u"0"_s},
    {"hidden_field_not_a_number_counts_from_zero", u"x"_s, u"3"_s, 3, {3}, u"0"_s},
};

INSTANTIATE_TEST_SUITE_P(Table, RefreshTicks, ::testing::ValuesIn(kRefreshCases),
                         [](const auto &info) { return std::string(info.param.name); });

// GoogleTest wants one fixture class per suite, so this plain test cannot go under the name of the
// RefreshTicks fixture.
TEST(RefreshTick, LoweredPeriodResetsAtTheNextTick)
{
    const rss::RefreshStep step = rss::refreshTick(u"30", u"5");
    EXPECT_FALSE(step.download);
    EXPECT_EQ(step.elapsed, u"0"_s);
    const rss::RefreshStep counting = rss::refreshTick(u"30", u"60");
    EXPECT_FALSE(counting.download);
    EXPECT_EQ(counting.elapsed, u"31"_s);
}

} // namespace
