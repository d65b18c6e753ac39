/*
 * Turns the bytes of taunts.txt into up to 36 separate lines and back again. A line is decoded
 * from ANSI only for display or comparison, while its raw bytes stay in TauntLines, so serialising
 * can copy them unchanged when the text still matches. The output has 36 lines even when fewer
 * were read.
 */
#include "tools/TauntFile.h"

#include "platform/AnsiCodec.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace tools {

QString tauntLabel(int index)
{
    Q_ASSERT(index >= 0 && index < kTauntCount);
    // Index 9 gives '9', 10 gives 'A' and 35 gives 'A' + 25 = 'Z'.
    const char16_t key = index < 10 ? char16_t(u'0' + index) : char16_t(u'A' + (index - 10));
    return QCoreApplication::translate("tools::TauntFile",
                                       "Alt + %1 =", "the keys that say a taunt; %1: a letter or digit")
        .arg(QChar(key));
}

QString TauntLines::text(int index) const
{
    const auto &line = lines.at(static_cast<std::size_t>(index));
    return line ? platform::fromAnsi(*line) : QString();
}

TauntLines parseTaunts(QByteArrayView bytes)
{
    TauntLines result;
    qsizetype pos = 0;
    // For "a\r\nb" the first CR is at 1 and the LF moves next to 3; no CR follows, so "b" runs to
    // the end and count is 2. A final CR LF adds no empty line, because pos then equals the size.
    while (pos < bytes.size() && result.count < kTauntCount) {
        qsizetype end = bytes.indexOf('\r', pos);
        qsizetype next;
        if (end < 0) {
            end = bytes.size();
            next = end;
        } else {
            next = end + 1;
            if (next < bytes.size() && bytes[next] == '\n')
                ++next;
        }
        result.lines[static_cast<std::size_t>(result.count++)] = bytes.sliced(pos, end - pos).toByteArray();
        pos = next;
    }
    return result;
}

SerialisedTaunts serialiseTaunts(const TauntLines &original, const std::array<QString, kTauntCount> &texts)
{
    SerialisedTaunts out;
    for (int i = 0; i < kTauntCount; ++i) {
        const auto &line = original.lines[static_cast<std::size_t>(i)];
        const QString &text = texts[static_cast<std::size_t>(i)];
        if (line && platform::fromAnsi(*line) == text) {
            out.bytes += *line;
        } else {
            // Breaks are replaced before the round trip through ANSI, so they do not count as
            // lossy; a pasted CR LF becomes two spaces.
            QString clean = text;
            clean.replace(u'\r', u' ').replace(u'\n', u' ');
            const QByteArray encoded = platform::toAnsi(clean);
            if (platform::fromAnsi(encoded) != clean)
                out.lossy = true;
            out.bytes += encoded;
        }
        out.bytes += "\r\n";
    }
    return out;
}

} // namespace tools
