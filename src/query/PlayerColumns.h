#pragma once

#include "query/AsePacket.h"

#include <QFontMetrics>
#include <QLocale>
#include <QStringList>

namespace query {

// The player list as a table: name, score and ping, each in a column of its own. The list control
// draws a row as one line of text, so the columns are made by filling the room before each number
// with blanks whose widths the font knows; numbers end at the same pixel in every row.
struct PlayerTable
{
    // The column headings laid out like the rows ("Name", then "Score" and "Ping" over their numbers).
    QString heading;
    QStringList rows;
};

// Lays `players` out in `width` pixels of `metrics`'s font. A column no player has a value for (the
// reply may leave score or ping out) is left out, heading and all. Numbers in `locale`'s digits; a
// name too long for its column ends in "…".
PlayerTable playerTable(const QList<PlayerEntry> &players, const QFontMetrics &metrics, int width,
                        const QLocale &locale = QLocale());

} // namespace query
