#pragma once

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The notepad file and the clock texts of the sidebar. The notes text uses "\n" between lines, as the
// text field holds it; the file uses CR LF.
namespace mainwindow {

// Lines joined by line breaks; lines before the first non-empty one are dropped, later empty lines
// (also a last one) stay. CR LF, a lone CR and a lone LF all end a line.
QString notesFromFile(const QByteArray &bytes);
// The text with CR LF between lines and one CR LF after it.
QByteArray notesFileBytes(const QString &text);

// True when `text` holds a run of more than `limit` characters with no blank or line end in it. Wrapped
// at word boundaries, such a line costs the editor time that grows with the square of its length (a
// 1 MB line froze it for minutes); it is wrapped anywhere instead, in the view only.
bool hasLongUnbrokenRun(QStringView text, qsizetype limit = 2000);

// A missing file gives empty notes.
QString loadNotes(const QString &path);
// Atomic: a failed save leaves the previous file whole.
bool saveNotes(const QString &path, const QString &text);

// "9:05" at 09:05, "15:00" at 15:00: the hour without a leading zero, the minute always two digits.
QString clockText(const QTime &time);
// Milliseconds from `time` to the start of the next minute (1 to 60000): the clock updates then.
int msecsToNextMinute(const QTime &time);
// The date in the locale's short format.
QString dateText(const QDate &date, const QLocale &locale = QLocale::system());

} // namespace mainwindow
