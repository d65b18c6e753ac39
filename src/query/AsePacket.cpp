#include "query/AsePacket.h"

#include "platform/AnsiCodec.h"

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
        return true;
    }

    // The length byte L counts itself, so L - 1 text bytes follow and the position moves by L in all.
    // L = 0 reads no text and moves back onto the length byte, so the same byte is read again next.
    bool readString(QString &text)
    {
        if (!has(m_pos, 1))
            return false;
        const int length = static_cast<quint8>(m_bytes[m_pos]);
        const int textStart = m_pos + 1;
        const int textLength = length > 0 ? length - 1 : 0;
        if (!has(textStart, textLength))
            return false;
        text = platform::fromAnsi(m_bytes.sliced(textStart, textLength));
        m_pos = textStart + (length - 1);
        return true;
    }

private:
    bool has(int from, int count) const
    {
        return from >= 0 && count >= 0 && qsizetype(from) + count <= m_bytes.size();
    }

    QByteArrayView m_bytes;
    int m_pos;
};

} // namespace

QByteArray aseRequest()
{
    return QByteArrayLiteral("s");
}

void parseASEPacket(QByteArrayView packet, qint16 start, ServerInfo &record)
{
    Reader reader(packet, start);
    QByteArray tag;
    if (!reader.readTag(tag) || tag != "EYE1")
        return;

    QString *const fields[] = {&record.gameName, &record.gamePort, &record.serverName,
                               &record.gameType, &record.map,      &record.version,
                               &record.password, &record.players,  &record.maxPlayers};
    for (QString *field : fields) {
        QString text;
        if (!reader.readString(text))
            return;
        *field = text;
    }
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

double leadingNumber(QStringView text)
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
        return 0.0;
    bool ok = false;
    const double value = text.sliced(begin, i - begin).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

bool isFull(const ServerInfo &info)
{
    return leadingNumber(info.maxPlayers) <= leadingNumber(info.players);
}

bool hasFreeSlot(const ServerInfo &info)
{
    return leadingNumber(info.maxPlayers) > leadingNumber(info.players);
}

} // namespace query
