#include "mainwindow/Notes.h"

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
