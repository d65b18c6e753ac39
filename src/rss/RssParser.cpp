#include "rss/RssParser.h"

#include <QStringView>
#include <QXmlStreamReader>

using namespace Qt::Literals::StringLiterals;

namespace rss {

namespace {

// Appends up to `limit` characters in total; the rest of a huge text is not kept.
void appendBounded(QString &to, QStringView text, qsizetype limit, bool &overflow)
{
    const qsizetype room = limit - to.size();
    if (text.size() > room) {
        overflow = true;
        if (room > 0) {
            // Never end on half of a character that takes two UTF-16 units.
            const qsizetype cut = text.at(room - 1).isHighSurrogate() ? room - 1 : room;
            to.append(text.left(cut));
        }
        return;
    }
    to.append(text);
}

} // namespace

QString untitledText()
{
    return u"(no title)"_s;
}

QList<Headline> parseHeadlines(const QByteArray &document)
{
    QXmlStreamReader reader(document);
    // Expansion of a nested internal entity stops here (the "billion laughs" document).
    reader.setEntityExpansionLimit(4096);

    QList<Headline> items;
    // Depth of the current element (1 = the document element) and what the path to it matched.
    qsizetype depth = 0;
    bool rootIsRss = false;
    bool inChannel = false;
    bool inItem = false;
    // Inside the first title / link child of the current item: the depth of that child, else 0.
    qsizetype titleDepth = 0;
    qsizetype linkDepth = 0;
    bool seenTitle = false;
    bool seenLink = false;
    bool titleOverflow = false;
    bool linkOverflow = false;
    Headline current;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // No feed nests this deep; the reader's own tag stack would grow with it.
            if (++depth > kMaxDepth)
                return {};
            const QStringView name = reader.qualifiedName();
            if (depth == 1) {
                rootIsRss = name == u"rss";
            } else if (depth == 2) {
                inChannel = rootIsRss && name == u"channel";
            } else if (depth == 3 && inChannel && name == u"item") {
                inItem = true;
                current = {};
                seenTitle = seenLink = titleOverflow = linkOverflow = false;
            } else if (depth == 4 && inItem) {
                if (!seenTitle && name == u"title") {
                    seenTitle = true;
                    titleDepth = depth;
                } else if (!seenLink && name == u"link") {
                    seenLink = true;
                    linkDepth = depth;
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == titleDepth)
                titleDepth = 0;
            if (depth == linkDepth)
                linkDepth = 0;
            if (depth == 3 && inItem) {
                inItem = false;
                current.title = current.title.simplified();
                current.link = linkOverflow ? QString() : current.link.trimmed();
                if (current.title.isEmpty())
                    current.title = current.link.isEmpty() ? untitledText() : current.link;
                items.append(std::move(current));
                current = {};
            } else if (depth == 2) {
                inChannel = false;
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Text of nested elements counts too, as the text of an element is all the text inside it.
            if (titleDepth > 0)
                appendBounded(current.title, reader.text(), kMaxTitleLength, titleOverflow);
            else if (linkDepth > 0)
                appendBounded(current.link, reader.text(), kMaxLinkLength + 1, linkOverflow);
            break;
        default:
            // Entity references the reader did not resolve (external ones) add nothing.
            break;
        }
    }
    if (reader.hasError())
        return {};
    return items;
}

} // namespace rss
