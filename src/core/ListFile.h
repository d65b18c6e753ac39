#pragma once

#include "core/EntryList.h"
#include "platform/AtomicFile.h"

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
// Why `name` cannot be stored as an entry's name, as the player is told, or empty when it can: the
// name must hold something, at most kMaxEntryNameLength characters that a one-line list can show, no
// "|" (the file's separator would split it at the next load) and no line break, control character or
// invisible formatting character.
constexpr qsizetype kMaxEntryNameLength = 100;
QString entryNameProblem(const QString &name);

// Why `text` cannot stand in a one-line field, or empty when it can: control characters (C0, DEL, C1),
// line and paragraph separators and invisible formatting characters (bidirectional overrides,
// zero-width ones). `field` is the field the message names.
enum class EntryField { Name, Address };
QString hiddenCharacterProblem(const QString &text, EntryField field);

void parseListFile(const QByteArray &bytes, EntryList &list);
QByteArray listFileBytes(const EntryList &list);

// Whole-file load and atomic save. A missing file loads as an empty list.
bool loadListFile(const QString &path, EntryList &list);
// `fault` makes the save fail on purpose, for tests.
bool saveListFile(const QString &path, const EntryList &list, platform::WriteFault fault = {});

// One list file and the entries it holds on disk. A save writes only when the list differs from them,
// so a file the player never changed keeps every byte it had.
class StoredListFile
{
public:
    explicit StoredListFile(const QString &path) : m_path(path) {}
    QString path() const { return m_path; }
    bool load(EntryList &list);
    // True when nothing needed writing or the write went through.
    bool saveIfChanged(const EntryList &list);

private:
    QString m_path;
    QStringList m_names;
    QStringList m_values;
};

// "v1.0" for 1.0.0, "v1.2.3" for 1.2.3: the revision shows only when it is not 0.
QString versionText(int major, int minor, int revision);

} // namespace core
