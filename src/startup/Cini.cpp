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
    const QByteArray arrived =
        platform::getProfileString(m_fileName, platform::toAnsi(m_applicationKey), platform::toAnsi(keyName),
                                   platform::toAnsi(strDefault), kBufferSize);
    if (arrived.isEmpty())
        return u"Error"_s;

    // Trim first, then drop everything outside printable ASCII: a space behind a dropped accented
    // letter therefore survives.
    const QString text = trimSpaces(platform::fromAnsi(arrived));
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() <= 126)
            result.append(c);
    }
    return result;
}

bool Cini::SetValue(const QString &keyName, const QString &strValue) const
{
    return platform::writeProfileString(m_fileName, platform::toAnsi(m_applicationKey),
                                        platform::toAnsi(keyName), platform::toAnsi(strValue));
}

bool Cini::SetValues(const QList<Entry> &entries) const
{
    QList<platform::ProfileEntry> bytes;
    bytes.reserve(entries.size());
    for (const Entry &e : entries)
        bytes.append(
            {platform::toAnsi(trimSpaces(e.section)), platform::toAnsi(e.key), platform::toAnsi(e.value)});
    return platform::writeProfileStrings(m_fileName, bytes);
}
