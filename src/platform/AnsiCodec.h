#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Single-byte text of the Windows ANSI code page (Windows-1252). Every byte maps to one character and
// back, so bytes 0x80-0xFF (and the five unassigned ones) round-trip unchanged.
namespace platform {

QString fromAnsi(QByteArrayView bytes);
// Characters outside the code page become '?', as the Windows conversion does.
QByteArray toAnsi(QStringView text);

} // namespace platform
