// libFuzzer target for the news reader's document reading. Any document reads without a fault, and
// what it costs stays in proportion to its size: the headlines and their texts are bounded by the
// document, the XML reader's quadratic and expanding paths by the document's bounds (the run's time
// and allocation limits catch the rest).
#include "rss/RssParser.h"

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray document = fuzz::bytes(data, size);
    const rss::Feed feed = rss::readFeed(document);
    FUZZ_REQUIRE(feed.problem.isEmpty() || feed.headlines.isEmpty());
    // An item takes at least "<item/>" in the document, or one entity reference in an expansion.
    FUZZ_REQUIRE(feed.headlines.size() <= qsizetype(size) / 4 + rss::kMaxEntityText / 7 + 1);
    for (const rss::Headline &h : feed.headlines) {
        FUZZ_REQUIRE(!h.title.isEmpty() && h.title.size() <= std::max(rss::kMaxTitleLength, h.link.size()));
        FUZZ_REQUIRE(h.link.size() <= rss::kMaxLinkLength);
        FUZZ_REQUIRE(h.title == h.link || !h.title.startsWith(u' '));
    }
    FUZZ_REQUIRE(rss::parseHeadlines(document) == feed.headlines);
    return 0;
}
