#pragma once

#include "core/EntryList.h"

#include <QByteArray>
#include <QString>

// The list files data\servlist.txt and data\rsslist.txt: single-byte text, one entry a line ended by
// CR LF, "value|name" with the last "|" as the separator.
namespace core {

// Text of our own data files: the ANSI code page when it holds every character, otherwise UTF-8 behind
// a byte-order mark, so that nothing the player typed turns into '?'. Reading accepts both.
QByteArray encodeDataText(const QString &text);
QString decodeDataText(const QByteArray &bytes);

// Lines that hold nothing are skipped. A line without "|" keeps its whole text as the value and shows it
// as the name too, so it survives the next save instead of being dropped. A line longer than the
// format's 255 characters is read whole and written back whole: cutting it would lose the player's
// entry, and nothing that reads these files stops at 255.
// The format has no escape: a "|" inside a name moves the text before it into the value at the next
// load.
void parseListFile(const QByteArray &bytes, EntryList &list);
QByteArray listFileBytes(const EntryList &list);

// Whole-file load and atomic save. A missing file loads as an empty list.
bool loadListFile(const QString &path, EntryList &list);
bool saveListFile(const QString &path, const EntryList &list);

// "v1.0" for 1.0.0, "v1.2.3" for 1.2.3: the revision shows only when it is not 0.
QString versionText(int major, int minor, int revision);

} // namespace core
