#pragma once

#include "platform/AtomicFile.h"
#include "platform/SaveResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

// Our stand-in for the Windows private-profile functions. Section, key and value are bytes in the
// ANSI code page, exactly as they stand in the file; the game and hueb read the same files.
namespace platform {

// GetPrivateProfileStringA: the bytes that would land in a caller's buffer of `bufferSize` bytes
// (at most bufferSize - 1 of them; the terminating NUL is not part of the result).
QByteArray getProfileString(const QString &file, const QByteArray &section, const QByteArray &key,
                            const QByteArray &defaultValue, int bufferSize);

// Several keys of one section from one read of the file: for each (key, default) pair, what
// getProfileString would give for it.
QList<QByteArray> getProfileStrings(const QString &file, const QByteArray &section,
                                    const QList<std::pair<QByteArray, QByteArray>> &keysAndDefaults,
                                    int bufferSize);

// WritePrivateProfileStringA: true when the file now holds key=value in the section. Replaces the
// file atomically; every byte it does not change stays as it was.
// Refused (false, file untouched): a CR or LF in the value or a name, an empty section or key name,
// ']' in the section name, '=' in the key name, a key name starting with ';' or '['. Each would
// otherwise write lines that read back as keys or sections nobody wrote. A NUL in any of them is
// refused too (the text would be cut short), and so is a file saved as UTF-16 text, which Windows keeps
// in UTF-16 and ANSI bytes would corrupt.
// `fault` makes the replace fail on purpose, for tests.
bool writeProfileString(const QString &file, const QByteArray &section, const QByteArray &key,
                        const QByteArray &value, WriteFault fault = {});

// One key of a batch of writes.
struct ProfileEntry
{
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// What a batch does when the single write would refuse one of its entries.
enum class BatchRule {
    EachOnItsOwn, // that key stays as it was; the others still land
    AllOrNone,    // nothing lands: keys that belong together (one player's colours) never split
};

// The writes in `entries`, in their order, applied to one read of the file and saved with one atomic
// replace (none when no value changes): the bytes are exactly those the single writes one after another
// would leave. A refused entry makes the result false and lands or not as `rule` says. A file that
// cannot be read or replaced gets none of them.
bool writeProfileStrings(const QString &file, const QList<ProfileEntry> &entries,
                         BatchRule rule = BatchRule::EachOnItsOwn, WriteFault fault = {});
// The same, saying why it failed: a refusal (the file's form, or a value the file cannot hold) or
// the reason the file could not be read or replaced.
SaveResult saveProfileStrings(const QString &file, const QList<ProfileEntry> &entries,
                              BatchRule rule = BatchRule::EachOnItsOwn, WriteFault fault = {});

// The bytes start with a UTF-16 byte order mark (FF FE or FE FF).
bool isUtf16Text(QByteArrayView bytes);

// What a file is before a program edits it as an INI file: one the profile functions can keep whole
// is ANSI text (no NUL byte, no UTF-16 byte order mark) and not larger than `maxBytes`.
enum class IniFileCheck { Ok, Missing, Unreadable, NotText, Utf16, TooLarge };
inline constexpr qint64 kIniFileMaxBytes = 1024 * 1024;
IniFileCheck checkIniFile(const QString &path, qint64 maxBytes = kIniFileMaxBytes);
// Why a file of that form is not edited, as the end of a sentence ("it is saved as UTF-16 text"); empty
// for Ok and Missing. The one place these reasons are put into words.
QString iniFileProblem(IniFileCheck check, qint64 maxBytes = kIniFileMaxBytes);

} // namespace platform
