#include "startup/Cini.h"

#include "platform/AnsiCodec.h"
#include "platform/Profile.h"

using namespace Qt::StringLiterals;

namespace {

// The read buffer the settings code has always used: 99 characters and the terminating NUL.
constexpr int kBufferSize = 100;

// Trim as the classic string Trim does: spaces only, tabs stay.
QString trimSpaces(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.sliced(b, e - b);
}

// What GetValue makes of the bytes that arrived: nothing is "Error"; the rest is trimmed first, then
// everything outside printable ASCII is dropped, so a space behind a dropped accented letter survives.
QString shownValue(const QByteArray &arrived)
{
    if (arrived.isEmpty())
        return u"Error"_s;
    const QString text = trimSpaces(platform::fromAnsi(arrived));
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() <= 126)
            result.append(c);
    }
    return result;
}

} // namespace

void Cini::setFileName(const QString &strFile)
{
    m_fileName = trimSpaces(strFile);
}

void Cini::setApplicationKey(const QString &strAppKey)
{
    m_applicationKey = trimSpaces(strAppKey);
}

QString Cini::GetValue(const QString &keyName, const QString &strDefault) const
{
    return shownValue(platform::getProfileString(m_fileName, platform::toAnsi(m_applicationKey),
                                                 platform::toAnsi(keyName), platform::toAnsi(strDefault),
                                                 kBufferSize));
}

QStringList Cini::GetValues(const QList<std::pair<QString, QString>> &keysAndDefaults) const
{
    QList<std::pair<QByteArray, QByteArray>> asked;
    asked.reserve(keysAndDefaults.size());
    for (const auto &[key, fallback] : keysAndDefaults)
        asked.append({platform::toAnsi(key), platform::toAnsi(fallback)});
    QStringList values;
    values.reserve(asked.size());
    for (const QByteArray &arrived :
         platform::getProfileStrings(m_fileName, platform::toAnsi(m_applicationKey), asked, kBufferSize))
        values.append(shownValue(arrived));
    return values;
}

bool Cini::SetValue(const QString &keyName, const QString &strValue) const
{
    return platform::writeProfileString(m_fileName, platform::toAnsi(m_applicationKey),
                                        platform::toAnsi(keyName), platform::toAnsi(strValue));
}
