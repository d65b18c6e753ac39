#include "query/AsePacket.h"

#include "platform/AnsiCodec.h"

#include <QUtf8StringView>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace query {

namespace {

// A read position inside one datagram. Every read is checked against the end first: a field that
// would pass it is never stored, which is what ends a parse of a cut datagram quietly.
class Reader final
{
public:
    Reader(QByteArrayView bytes, int pos) : m_bytes(bytes), m_pos(pos) {}

    bool readTag(QByteArray &tag)
    {
        if (!has(m_pos, 4))
            return false;
        tag = m_bytes.sliced(m_pos, 4).toByteArray();
        m_pos += 4;
        m_examined += 4;
        return true;
    }

    // The length byte L counts itself, so L - 1 text bytes follow and the position moves by L in all.
    // L = 0 reads no text and moves back onto the length byte, so the same byte is read again next.
    bool readString(QString &text, bool stepOverZero = false)
    {
        QByteArrayView raw;
        if (!readRaw(raw, stepOverZero))
            return false;
        text = decodeAseText(raw);
        m_examined += raw.size();
        return true;
    }

    // The bytes of one ASE string, undecoded (what stepping over rules needs). After the status
    // fields a length byte of 0 is taken as an empty string one byte long (`stepOverZero`): only the
    // status fields keep the rule of reading it again.
    bool readRaw(QByteArrayView &raw, bool stepOverZero = false)
    {
        if (!has(m_pos, 1))
            return false;
        const int length = static_cast<quint8>(m_bytes[m_pos]);
        const int textStart = m_pos + 1;
        const int textLength = length > 0 ? length - 1 : 0;
        if (!has(textStart, textLength))
            return false;
        raw = m_bytes.sliced(textStart, textLength);
        // A length byte of 0 read again and again is still one byte looked at.
        if (length > 0 || stepOverZero || !m_sawZeroLength)
            ++m_examined;
        if (length == 0 && stepOverZero) {
            m_pos = textStart;
            return true;
        }
        if (length == 0)
            m_sawZeroLength = true;
        m_pos = textStart + (length - 1);
        return true;
    }

    bool readByte(quint8 &value)
    {
        if (!has(m_pos, 1))
            return false;
        value = static_cast<quint8>(m_bytes[m_pos]);
        ++m_pos;
        ++m_examined;
        return true;
    }

    bool sawZeroLength() const { return m_sawZeroLength; }
    // Bytes looked at: tags, length bytes, flags and decoded texts; skipped rule texts are not.
    qsizetype examined() const { return m_examined; }
    // Bytes read so far, from the start of the datagram.
    qsizetype position() const { return std::clamp<qsizetype>(m_pos, 0, m_bytes.size()); }

private:
    bool has(int from, int count) const
    {
        return from >= 0 && count >= 0 && qsizetype(from) + count <= m_bytes.size();
    }

    QByteArrayView m_bytes;
    int m_pos;
    bool m_sawZeroLength = false;
    qsizetype m_examined = 0;
};

HeaderStatus readHeader(Reader &reader, ServerInfo &record)
{
    QByteArray tag;
    if (!reader.readTag(tag) || tag != "EYE1")
        return HeaderStatus::NotAse;

    QString *const fields[] = {&record.gameName, &record.gamePort, &record.serverName,
                               &record.gameType, &record.map,      &record.version,
                               &record.password, &record.players,  &record.maxPlayers};
    for (QString *field : fields) {
        QString text;
        if (!reader.readString(text))
            return HeaderStatus::Unreadable;
        *field = text;
    }
    // A length byte of 0 pins every later read on itself: the counts read as empty, not as read.
    return reader.sawZeroLength() ? HeaderStatus::Unreadable : HeaderStatus::Complete;
}

// Rules are key/value pairs ended by an empty key. False when the datagram ends inside them.
bool skipRules(Reader &reader)
{
    for (;;) {
        QByteArrayView key;
        if (!reader.readRaw(key, true))
            return false;
        if (key.isEmpty())
            return true;
        QByteArrayView value;
        if (!reader.readRaw(value, true))
            return false;
    }
}

bool readRules(Reader &reader, QList<ServerRule> &rules)
{
    for (;;) {
        ServerRule rule;
        if (!reader.readString(rule.key, true))
            return false;
        if (rule.key.isEmpty())
            return true;
        if (!reader.readString(rule.value, true))
            return false;
        rules.append(std::move(rule));
    }
}

// Each player: a flags byte, then one string per set bit in the order of PlayerEntry's fields.
QList<PlayerEntry> readPlayers(Reader &reader)
{
    QList<PlayerEntry> players;
    quint8 flags = 0;
    while (reader.readByte(flags)) {
        PlayerEntry entry;
        QString *const fields[] = {&entry.name,  &entry.team, &entry.skin,
                                   &entry.score, &entry.ping, &entry.time};
        bool whole = true;
        for (int bit = 0; bit < 6 && whole; ++bit) {
            if (flags & (1u << bit)) {
                whole = reader.readString(*fields[bit], true);
            }
        }
        if (!whole)
            break;
        if (flags & 0x3F)
            players.append(std::move(entry));
    }
    return players;
}

bool isPrintableAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

} // namespace

QByteArray aseRequest()
{
    return QByteArrayLiteral("s");
}

HeaderStatus parseASEPacket(QByteArrayView packet, qint16 start, ServerInfo &record)
{
    Reader reader(packet, start);
    return readHeader(reader, record);
}

ReplyDetails parseFullReply(QByteArrayView packet, ServerInfo &record, RuleReading rules)
{
    Reader reader(packet, 0);
    ReplyDetails details;
    details.status = readHeader(reader, record);
    if (details.status == HeaderStatus::Complete &&
        (rules == RuleReading::Keep ? readRules(reader, details.rules) : skipRules(reader)))
        details.players = readPlayers(reader);
    // Stuck on a length byte of 0, the parse has still read that byte.
    details.bytesRead = std::min(reader.position() + (reader.sawZeroLength() ? 1 : 0), packet.size());
    details.bytesExamined = reader.examined();
    return details;
}

QString decodeAseText(QByteArrayView bytes)
{
    if (isPrintableAscii(bytes))
        return QString::fromLatin1(bytes);
    const QUtf8StringView utf8(bytes.data(), bytes.size());
    if (utf8.isValidUtf8())
        return utf8.toString();
    return platform::fromAnsi(bytes);
}

std::optional<qint32> queryPortFor(QStringView gamePortText)
{
    bool ok = false;
    const double port = gamePortText.toDouble(&ok);
    if (!ok || !std::isfinite(port))
        return std::nullopt;
    // Ties go to the even neighbour, as the Windows float-to-integer conversion rounds.
    const int savedMode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double sum = std::nearbyint(port + 123.0);
    std::fesetround(savedMode);
    if (sum < std::numeric_limits<qint32>::min() || sum > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(sum);
}

namespace {

// The decimal number at the start of a text, or nothing when no digit is there.
std::optional<double> leadingNumberOf(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const qsizetype begin = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool digits = false;
    while (i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
        ++i;
        digits = true;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].unicode() >= u'0' && text[i].unicode() <= u'9') {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = text.sliced(begin, i - begin).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

double leadingNumber(QStringView text)
{
    return leadingNumberOf(text).value_or(0.0);
}

bool hasCounts(const ServerInfo &info)
{
    return leadingNumberOf(info.players) && leadingNumberOf(info.maxPlayers);
}

bool isFull(const ServerInfo &info)
{
    return hasCounts(info) && leadingNumber(info.maxPlayers) <= leadingNumber(info.players);
}

bool hasFreeSlot(const ServerInfo &info)
{
    return hasCounts(info) && leadingNumber(info.maxPlayers) > leadingNumber(info.players);
}

} // namespace query
