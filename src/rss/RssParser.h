#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The news reader's document reading: RSS bytes in, headlines out, nothing fetched and no window.
namespace rss {

struct Headline
{
    QString title; // what the headline row shows
    QString link;  // empty when the item has none

    bool operator==(const Headline &) const = default;
};

// Headlines of the items at rss/channel/item in document order. Names are matched as written (a
// prefixed "dc:title" is not "title"); the row of an item shows the text of its first "title" child,
// with runs of blanks and line breaks folded into single spaces. An item without a usable title shows
// its link, or "(no title)" when it has none; it never stops the items after it.
//
// A document that is not well-formed XML gives no headlines at all, as a failed load leaves an empty
// document. The reader never fetches or opens anything the document names (external entities and DTDs
// stay unresolved), refuses runaway entity expansion, keeps no element tree, and cuts a title at
// kMaxTitleLength characters, so a hostile document costs time and memory in proportion to its size. A
// document nesting elements deeper than kMaxDepth, giving one element more than kMaxAttributes attributes
// or whose references to its own entities expand to more than kMaxEntityText characters in all is taken
// as no feed at all.
QList<Headline> parseHeadlines(const QByteArray &document);

// The same headlines, and why the document gives none when it is not read at all (not well-formed, cut
// short, or over one of the bounds below): a sentence the player can read; empty for a document that was
// read, feed or not.
struct Feed
{
    QList<Headline> headlines;
    QString problem;
};
Feed readFeed(const QByteArray &document);

inline constexpr qsizetype kMaxDepth = 1024;
// No feed element carries more than a handful of attributes; the XML reader's cost grows with the square
// of their number.
inline constexpr qsizetype kMaxAttributes = 64;
// What all entity references of one document may expand to together, in characters.
inline constexpr qint64 kMaxEntityText = 1 << 20;

inline constexpr qsizetype kMaxTitleLength = 1000;
// Links longer than this are dropped: no browser takes them and they only cost memory.
inline constexpr qsizetype kMaxLinkLength = 8192;

QString untitledText();

} // namespace rss
