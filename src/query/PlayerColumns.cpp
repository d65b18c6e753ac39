#include "query/PlayerColumns.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace query {

namespace {

// A hair space: the smallest blank most fonts have, to reach the pixel the plain blanks miss.
constexpr char16_t kHairSpace = u'\u200A';

// Blanks `pixels` wide, as near as the font's blanks allow, and never none: a cell never touches the
// one before.
QString blanks(const QFontMetrics &metrics, int pixels)
{
    const int space = std::max(1, metrics.horizontalAdvance(u' '));
    const int hair = metrics.horizontalAdvance(QChar(kHairSpace));
    const int spaces = std::max(1, pixels / space);
    QString fill(spaces, u' ');
    const int rest = pixels - spaces * space;
    if (hair > 0 && rest > 0)
        fill += QString(rest / hair, QChar(kHairSpace));
    return fill;
}

QString number(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? locale.toString(value) : text;
}

struct Cells
{
    QString name;
    QString score;
    QString ping;
};

} // namespace

PlayerTable playerTable(const QList<PlayerEntry> &players, const QFontMetrics &metrics, int width,
                        const QLocale &locale)
{
    const bool withScore = std::any_of(players.cbegin(), players.cend(),
                                       [](const PlayerEntry &p) { return !p.score.isEmpty(); });
    const bool withPing =
        std::any_of(players.cbegin(), players.cend(), [](const PlayerEntry &p) { return !p.ping.isEmpty(); });

    const Cells heading{
        QCoreApplication::translate("query::PlayerColumns", "Name", "column heading: the player's name"),
        QCoreApplication::translate("query::PlayerColumns", "Score", "column heading"),
        QCoreApplication::translate("query::PlayerColumns", "Ping", "column heading: round trip time")};
    QList<Cells> rows;
    rows.reserve(players.size());
    for (const PlayerEntry &p : players) {
        rows.append({p.name, number(p.score, locale),
                     p.ping.isEmpty()
                         ? QString()
                         : QCoreApplication::translate("query::PlayerColumns", "%1 ms", "a player's ping")
                               .arg(number(p.ping, locale))});
    }

    // Each number column as wide as its widest cell, heading included; the name gets what is left.
    const auto widest = [&](QString Cells::*cell) {
        int w = metrics.horizontalAdvance(heading.*cell);
        for (const Cells &row : rows)
            w = std::max(w, metrics.horizontalAdvance(row.*cell));
        return w;
    };
    const int gap = metrics.horizontalAdvance(u"   "_s);
    const int pingRight = width;
    const int scoreRight = withPing ? pingRight - widest(&Cells::ping) - gap : pingRight;
    const int nameRight = (withScore ? scoreRight - widest(&Cells::score) : scoreRight) - gap;

    const auto layOut = [&](const Cells &cells) {
        QString line = metrics.elidedText(cells.name, Qt::ElideRight, std::max(nameRight, 0));
        // Each number ends at its column's right edge: the room before it is measured on the line as it
        // stands, so kerning across what came before is counted.
        const auto append = [&](const QString &cell, int right) {
            const int start = right - metrics.horizontalAdvance(cell);
            line += blanks(metrics, start - metrics.horizontalAdvance(line));
            line += cell;
        };
        if (withScore)
            append(cells.score, scoreRight);
        if (withPing && !cells.ping.isEmpty())
            append(cells.ping, pingRight);
        return line;
    };

    PlayerTable table;
    table.heading = layOut(heading);
    for (const Cells &row : rows)
        table.rows.append(layOut(row));
    return table;
}

} // namespace query
