#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// taunts.txt: 36 lines of ANSI text, line i + 1 sent by the game for the i-th key of Alt+0..9, A..Z.
namespace tools {

inline constexpr int kTauntCount = 36;

// "Alt + 0 =" ... "Alt + 9 =", "Alt + A =" ... "Alt + Z =".
QString tauntLabel(int index);

// The file as read. Each line keeps its bytes exactly as they stand, so a line the player does not
// touch is written back byte for byte, whatever code page it was written in.
struct TauntLines
{
    std::array<std::optional<QByteArray>, kTauntCount> lines; // nullopt: the file ended before it
    int count = 0; // lines present, at most 36; a 37th and later lines are not part of the format

    QString text(int index) const; // the line as shown to the player, empty when absent
};

// CR LF or a lone CR ends a line; a missing final line end is fine. A lone LF is part of the line's
// text, as in the game's own reader.
TauntLines parseTaunts(QByteArrayView bytes);

struct SerialisedTaunts
{
    QByteArray bytes;
    bool lossy = false; // some typed character has no byte in the ANSI code page and became '?'
};

// 36 lines, each followed by CR LF. A field whose text still equals what was read keeps the original
// bytes; an edited one is encoded anew. Line breaks inside an edited text (pasted, say) become spaces:
// written raw they would split the line and shift every later taunt to another key.
SerialisedTaunts serialiseTaunts(const TauntLines &original, const std::array<QString, kTauntCount> &texts);

} // namespace tools
