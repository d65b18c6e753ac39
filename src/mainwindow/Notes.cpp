/*
 * Stateless helpers that scan text for overlong unbroken runs and turn times and dates into
 * locale-formatted text.
 */
#include "mainwindow/Notes.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace mainwindow {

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

QString clockText(const QTime &time, const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QString::number(time.hour()) + u':' + QString::number(time.minute()).rightJustified(2, u'0');
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // A format with a one-digit minute ("h:m") would show 9:5.
    static const QRegularExpression loneMinute(u"(?<!m)m(?!m)"_s);
    // The lookarounds leave an existing "mm" alone: "h:m" becomes "h:mm".
    format.replace(loneMinute, u"mm"_s);
    return locale.toString(time, format);
}

int msecsToNextMinute(const QTime &time)
{
    // 59 s 999 ms gives 1, a full minute 60000, so never a zero wait.
    return 60000 - (time.second() * 1000 + time.msec());
}

QString dateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

} // namespace mainwindow
