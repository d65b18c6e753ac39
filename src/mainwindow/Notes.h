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

// A missing file gives empty notes.
QString loadNotes(const QString &path);
// Atomic: a failed save leaves the previous file whole.
bool saveNotes(const QString &path, const QString &text);

// "9:5" at 09:05: hour and minute without leading zeros.
QString clockText(const QTime &time);
// The date in the locale's short format.
QString dateText(const QDate &date, const QLocale &locale = QLocale::system());

} // namespace mainwindow
