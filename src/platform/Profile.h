#pragma once

#include <QByteArray>
#include <QString>

// Our stand-in for the Windows private-profile functions. Section, key and value are bytes in the
// ANSI code page, exactly as they stand in the file; the game and hueb read the same files.
namespace platform {

// GetPrivateProfileStringA: the bytes that would land in a caller's buffer of `bufferSize` bytes
// (at most bufferSize - 1 of them; the terminating NUL is not part of the result).
QByteArray getProfileString(const QString &file, const QByteArray &section, const QByteArray &key,
                            const QByteArray &defaultValue, int bufferSize);

// WritePrivateProfileStringA: true when the file now holds key=value in the section. Replaces the
// file atomically; every byte it does not change stays as it was.
bool writeProfileString(const QString &file, const QByteArray &section, const QByteArray &key,
                        const QByteArray &value);

} // namespace platform
