#include "mainwindow/Notes.h"

#include "core/ListFile.h"
#include "platform/AtomicFile.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace mainwindow {

QString notesFromFile(const QByteArray &bytes)
{
    // Every line end becomes "\n" in place: a split into lines and a join cost a regular-expression
    // pass and a copy of every line, which a notes file of megabytes feels.
    QString text = core::decodeDataText(bytes);
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    // Empty lines before the first one with text are not part of the notes.
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u'\n')
        ++first;
    text.remove(0, first);
    // The last line break ends the last line; a line only follows it when it holds something.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QByteArray notesFileBytes(const QString &text)
{
    QString crlf = text;
    crlf.replace(u"\r\n"_s, u"\n"_s);
    crlf.replace(u'\r', u'\n');
    crlf.replace(u"\n"_s, u"\r\n"_s);
    return core::encodeDataText(crlf + u"\r\n"_s);
}

bool hasLongUnbrokenRun(QStringView text, qsizetype limit)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (++run > limit) {
            return true;
        }
    }
    return false;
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
