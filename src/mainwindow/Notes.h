#pragma once

#include "core/DataFiles.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The notes editor's and the clock's texts of the sidebar. The notes file itself is the data files'
// (core/DataFiles.h).
namespace mainwindow {

using core::loadNotes;
using core::notesFileBytes;
using core::notesFromFile;
using core::saveNotes;

// True when `text` holds a run of more than `limit` characters with no blank or line end in it. Wrapped
// at word boundaries, such a line costs the editor time that grows with the square of its length (a
// 1 MB line froze it for minutes); it is wrapped anywhere instead, in the view only.
bool hasLongUnbrokenRun(QStringView text, qsizetype limit = 2000);

// The time in the locale's short format (12 or 24 hours as the locale has it), the minute always two
// digits. The C locale, which has no custom of its own, gets "9:05" at 09:05 and "15:00" at 15:00.
QString clockText(const QTime &time, const QLocale &locale = QLocale::c());
// Milliseconds from `time` to the start of the next minute (1 to 60000): the clock updates then.
int msecsToNextMinute(const QTime &time);
// The date in the locale's short format.
QString dateText(const QDate &date, const QLocale &locale = QLocale::system());

} // namespace mainwindow
