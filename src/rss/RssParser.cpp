#include "rss/RssParser.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringView>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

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

// Appends `text` with runs of blanks and line breaks folded into one space and none at the start, up to
// `limit` characters: the cut comes after folding, so a title that starts with a page of blanks still
// shows its words. A run of blanks only becomes a space when a character follows it.
void appendFolded(QString &to, QStringView text, qsizetype limit, bool &pendingSpace)
{
    for (qsizetype i = 0; i < text.size() && to.size() < limit; ++i) {
        const QChar c = text.at(i);
        if (c.isSpace()) {
            pendingSpace = !to.isEmpty();
            continue;
        }
        if (pendingSpace) {
            pendingSpace = false;
            to.append(u' ');
            if (to.size() >= limit)
                break;
        }
        if (c.isHighSurrogate()) {
            // Both halves or neither.
            if (to.size() + 2 > limit || i + 1 >= text.size())
                break;
            to.append(text.mid(i, 2));
            ++i;
            continue;
        }
        to.append(c);
    }
}

// A linear pass over the raw document before the XML reader sees it, for the two costs the reader does
// not bound by the document's size: it compares every attribute of an element with every other one
// (quadratic in their number), and it expands each reference to an internal entity anew, so a short
// document can name a long entity thousands of times. The pass counts the attributes of each tag and
// adds up what the references to the document's own entities expand to; it only has to be right for
// documents that come near these bounds, and it never reads a byte twice.
class DocumentScreen
{
public:
    explicit DocumentScreen(const QByteArray &document)
        // Markup of a UTF-16 document is ASCII with a zero byte beside each character.
        : m_bytes(document.contains('\0') ? QByteArray(document).replace('\0', QByteArrayView()) : document),
          m_p(m_bytes.constData()), m_n(m_bytes.size())
    {
    }

    bool passes()
    {
        qsizetype i = 0;
        while (i < m_n && m_ok) {
            const char c = m_p[i];
            if (c == '&') {
                i = reference(i);
            } else if (c != '<') {
                ++i;
            } else if (at(i, "<!--")) {
                i = past(i + 4, "-->");
            } else if (at(i, "<![CDATA[")) {
                i = past(i + 9, "]]>");
            } else if (at(i, "<?")) {
                i = past(i + 2, "?>");
            } else if (at(i, "<!")) {
                i = declaration(i + 2);
            } else {
                i = tag(i + 1);
            }
        }
        return m_ok;
    }
    QString problem() const { return m_problem; }

private:
    static constexpr qint64 kUnbounded = std::numeric_limits<qint64>::max() / 4;

    bool at(qsizetype i, const char *text) const
    {
        const qsizetype length = qsizetype(std::strlen(text));
        return i + length <= m_n && std::memcmp(m_p + i, text, size_t(length)) == 0;
    }
    qsizetype past(qsizetype from, const char *end) const
    {
        const qsizetype found = m_bytes.indexOf(end, from);
        return found < 0 ? m_n : found + qsizetype(std::strlen(end));
    }
    static bool isNameByte(char c)
    {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.' ||
               static_cast<unsigned char>(c) >= 0x80;
    }
    qsizetype skipBlanks(qsizetype i) const
    {
        while (i < m_n && std::isspace(static_cast<unsigned char>(m_p[i])))
            ++i;
        return i;
    }
    qsizetype nameEnd(qsizetype i) const
    {
        while (i < m_n && isNameByte(m_p[i]))
            ++i;
        return i;
    }

    // A start or end tag from just after its "<": counts the attributes, adds up entity references in
    // the values.
    qsizetype tag(qsizetype i)
    {
        qsizetype attributes = 0;
        char quote = 0;
        while (i < m_n) {
            const char c = m_p[i];
            if (quote) {
                if (c == '&') {
                    i = reference(i);
                    if (!m_ok)
                        return m_n;
                    continue;
                }
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '=') {
                if (++attributes > kMaxAttributes) {
                    m_ok = false;
                    m_problem = QCoreApplication::translate("rss::RssParser",
                                                            "an element has more than %1 attributes")
                                    .arg(kMaxAttributes);
                    return m_n;
                }
            } else if (c == '>') {
                return i + 1;
            } else if (c == '<') {
                return i; // not well-formed; the reader will say so
            }
            ++i;
        }
        return i;
    }

    // "&name;" in text or in an attribute value: what it expands to counts against the budget.
    qsizetype reference(qsizetype i)
    {
        const qsizetype end = nameEnd(i + 1);
        if (end >= m_n || m_p[end] != ';' || end == i + 1)
            return i + 1;
        const QByteArray name(m_p + i + 1, end - i - 1);
        if (m_entities.contains(name)) {
            m_expanded += expansion(name);
            if (m_expanded > kMaxEntityText && m_ok) {
                m_ok = false;
                m_problem = QCoreApplication::translate("rss::RssParser",
                                                        "its entities expand to more than %1 characters")
                                .arg(kMaxEntityText);
            }
        }
        return end + 1;
    }

    // Characters one reference to `name` expands to, nested references included.
    qint64 expansion(const QByteArray &name)
    {
        if (const auto known = m_lengths.constFind(name); known != m_lengths.cend())
            return *known;
        // A reference to itself, directly or through others, never ends.
        m_lengths.insert(name, kUnbounded);
        const QByteArray &value = m_entities.value(name);
        qint64 length = value.size();
        for (qsizetype i = value.indexOf('&'); i >= 0 && length <= kMaxEntityText;
             i = value.indexOf('&', i + 1)) {
            qsizetype end = i + 1;
            while (end < value.size() && isNameByte(value.at(end)))
                ++end;
            if (end < value.size() && value.at(end) == ';' && end > i + 1) {
                const QByteArray inner = value.mid(i + 1, end - i - 1);
                if (m_entities.contains(inner))
                    length += expansion(inner);
            }
        }
        length = std::min(length, kUnbounded);
        m_lengths.insert(name, length);
        return length;
    }

    // "<!" that is neither a comment nor CDATA: the document type with its internal subset, where the
    // document's own entities are declared.
    qsizetype declaration(qsizetype i)
    {
        int brackets = 0;
        char quote = 0;
        while (i < m_n) {
            const char c = m_p[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (brackets > 0 && at(i, "<!--")) {
                i = past(i + 4, "-->");
                continue;
            } else if (brackets > 0 && at(i, "<?")) {
                i = past(i + 2, "?>");
                continue;
            } else if (brackets > 0 && at(i, "<!ENTITY")) {
                i = entityDeclaration(i + 8);
                continue;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                return i + 1;
            }
            ++i;
        }
        return i;
    }

    qsizetype entityDeclaration(qsizetype i)
    {
        i = skipBlanks(i);
        const bool parameter = i < m_n && m_p[i] == '%';
        if (parameter)
            i = skipBlanks(i + 1);
        const qsizetype nameStart = i;
        i = nameEnd(i);
        const QByteArray name(m_p + nameStart, i - nameStart);
        i = skipBlanks(i);
        if (i < m_n && (m_p[i] == '"' || m_p[i] == '\'')) {
            const char quote = m_p[i];
            const qsizetype valueStart = i + 1;
            qsizetype valueEnd = m_bytes.indexOf(quote, valueStart);
            if (valueEnd < 0)
                valueEnd = m_n;
            // The first declaration of a name is the one that counts.
            if (!parameter && !name.isEmpty() && !m_entities.contains(name))
                m_entities.insert(name, QByteArray(m_p + valueStart, valueEnd - valueStart));
            i = valueEnd + 1;
        }
        // The rest of the declaration (an external identifier, NDATA): to its ">" outside quotes.
        char quote = 0;
        while (i < m_n) {
            const char c = m_p[i++];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            }
        }
        return i;
    }

    const QByteArray m_bytes;
    const char *m_p;
    const qsizetype m_n;
    QHash<QByteArray, QByteArray> m_entities;
    QHash<QByteArray, qint64> m_lengths;
    qint64 m_expanded = 0;
    bool m_ok = true;
    QString m_problem;
};

// Blanks around a link are not part of it; this many are taken before a link counts as too long.
constexpr qsizetype kLinkBlanks = 256;

} // namespace

QString untitledText()
{
    return QCoreApplication::translate("rss::RssParser", "(no title)");
}

QList<Headline> parseHeadlines(const QByteArray &document)
{
    return readFeed(document).headlines;
}

Feed readFeed(const QByteArray &document)
{
    if (DocumentScreen screen(document); !screen.passes())
        return {
            {},
            QCoreApplication::translate("rss::RssParser", "The feed is refused: %1.").arg(screen.problem())};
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
    bool titleSpace = false;
    bool linkOverflow = false;
    Headline current;

    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // No feed nests this deep; the reader's own tag stack would grow with it.
            if (++depth > kMaxDepth)
                return {{},
                        QCoreApplication::translate(
                            "rss::RssParser", "The feed is refused: its elements nest deeper than %1 levels.")
                            .arg(kMaxDepth)};
            const QStringView name = reader.qualifiedName();
            if (depth == 1) {
                rootIsRss = name == u"rss";
            } else if (depth == 2) {
                inChannel = rootIsRss && name == u"channel";
            } else if (depth == 3 && inChannel && name == u"item") {
                inItem = true;
                current = {};
                seenTitle = seenLink = titleSpace = linkOverflow = false;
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
                current.link = linkOverflow ? QString() : current.link.trimmed();
                if (current.link.size() > kMaxLinkLength)
                    current.link.clear();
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
                appendFolded(current.title, reader.text(), kMaxTitleLength, titleSpace);
            else if (linkDepth > 0)
                appendBounded(current.link, reader.text(), kMaxLinkLength + kLinkBlanks, linkOverflow);
            break;
        default:
            // Entity references the reader did not resolve (external ones) add nothing.
            break;
        }
    }
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return {{},
                QCoreApplication::translate("rss::RssParser",
                                            "The feed ends early: the download was cut short.")};
    if (reader.hasError())
        return {{},
                QCoreApplication::translate("rss::RssParser", "Not an XML document: %1")
                    .arg(reader.errorString())};
    return {items, QString()};
}

} // namespace rss
