#include "core/ListFile.h"

#include "platform/AnsiCodec.h"
#include "platform/AtomicFile.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace core {

namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
}

QByteArray encodeDataText(const QString &text)
{
    const QByteArray ansi = platform::toAnsi(text);
    if (platform::fromAnsi(ansi) == text)
        return ansi;
    return QByteArray(kUtf8Bom) + text.toUtf8();
}

QString decodeDataText(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom))
        return QString::fromUtf8(bytes.mid(3));
    return platform::fromAnsi(bytes);
}

void parseListFile(const QByteArray &bytes, EntryList &list)
{
    list.clear();
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    const QStringList lines = decodeDataText(bytes).split(lineBreak);
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype bar = line.lastIndexOf(u'|');
        if (bar < 0)
            list.append(line, line);
        else
            list.append(line.mid(bar + 1), line.left(bar));
    }
}

QByteArray listFileBytes(const EntryList &list)
{
    QString text;
    for (int i = 0; i < list.count(); ++i)
        text += list.value(i) + u'|' + list.name(i) + u"\r\n"_s;
    return encodeDataText(text);
}

bool loadListFile(const QString &path, EntryList &list)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        list.clear();
        return !file.exists();
    }
    parseListFile(file.readAll(), list);
    return true;
}

bool saveListFile(const QString &path, const EntryList &list)
{
    return platform::writeFileAtomically(path, listFileBytes(list));
}

QString versionText(int major, int minor, int revision)
{
    QString text = u"v"_s + QString::number(major) + u'.' + QString::number(minor);
    if (revision != 0)
        text += u'.' + QString::number(revision);
    return text;
}

} // namespace core
