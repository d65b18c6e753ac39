#include "mainwindow/Notes.h"

#include "core/ListFile.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace mainwindow {

QString notesFromFile(const QByteArray &bytes)
{
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    QStringList lines = core::decodeDataText(bytes).split(lineBreak);
    // The text after the last line break is a line only when it holds something.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // Empty lines before the first one with text are not part of the notes.
    qsizetype first = 0;
    while (first < lines.size() && lines.at(first).isEmpty())
        ++first;
    // One join: adding line by line copied the text so far for every line.
    return QStringList(lines.sliced(first)).join(u'\n');
}

QByteArray notesFileBytes(const QString &text)
{
    QString crlf = text;
    crlf.replace(u"\r\n"_s, u"\n"_s);
    crlf.replace(u'\r', u'\n');
    crlf.replace(u"\n"_s, u"\r\n"_s);
    return core::encodeDataText(crlf + u"\r\n"_s);
}

QString loadNotes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return notesFromFile(file.readAll());
}

bool saveNotes(const QString &path, const QString &text)
{
    return platform::writeFileAtomically(path, notesFileBytes(text));
}

QString clockText(const QTime &time)
{
    return QString::number(time.hour()) + u':' + QString::number(time.minute()).rightJustified(2, u'0');
}

int msecsToNextMinute(const QTime &time)
{
    return 60000 - (time.second() * 1000 + time.msec());
}

QString dateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace mainwindow
