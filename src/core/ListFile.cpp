#include "core/ListFile.h"

#include "platform/AnsiCodec.h"
#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace core {

namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
}

QByteArray encodeDataText(const QString &text)
{
    // ANSI text that happens to start with the three bytes of a byte-order mark would be read back
    // as UTF-8 and lose them: such text goes out as UTF-8 too.
    const QByteArray ansi = platform::toAnsi(text);
    if (platform::fromAnsi(ansi) == text && !ansi.startsWith(kUtf8Bom))
        return ansi;
    return QByteArray(kUtf8Bom) + text.toUtf8();
}

QString decodeDataText(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom)) {
        // A second U+FEFF behind the mark is the player's text and stays; bytes that are no UTF-8
        // mean the mark was never one, and the whole file is ANSI text.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8.decode(QByteArrayView(bytes).sliced(3));
        if (!utf8.hasError())
            return text;
    }
    return platform::fromAnsi(bytes);
}

QString hiddenCharacterProblem(const QString &text, EntryField field)
{
    // Whole sentences for each field: a translation cannot build them from a word put in.
    const bool name = field == EntryField::Name;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        switch (QChar::category(char32_t(c))) {
        case QChar::Other_Control: // C0, DEL and C1 (U+0085, the "next line", among them)
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return name ? QCoreApplication::translate("core::ListFile", "The name holds control characters.")
                        : QCoreApplication::translate("core::ListFile",
                                                      "The address holds control characters.");
        case QChar::Other_Format:
            // A right-to-left override turns the text after it around: a name could pass for another.
            return name ? QCoreApplication::translate("core::ListFile",
                                                      "The name holds invisible formatting characters.")
                        : QCoreApplication::translate("core::ListFile",
                                                      "The address holds invisible formatting characters.");
        default:
            break;
        }
    }
    return QString();
}

QString entryNameProblem(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("core::ListFile", "Enter a name");
    if (name.size() > kMaxEntryNameLength)
        return QCoreApplication::translate("core::ListFile", "The name is longer than %1 characters.")
            .arg(kMaxEntryNameLength);
    if (name.contains(u'|'))
        return QCoreApplication::translate("core::ListFile", "The name cannot hold \"|\".");
    return hiddenCharacterProblem(name, EntryField::Name);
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

bool saveListFile(const QString &path, const EntryList &list, platform::WriteFault fault)
{
    return platform::writeFileAtomically(path, listFileBytes(list), nullptr, fault);
}

bool StoredListFile::load(EntryList &list)
{
    const bool ok = loadListFile(m_path, list);
    m_names = list.names();
    m_values = list.values();
    return ok;
}

bool StoredListFile::saveIfChanged(const EntryList &list)
{
    if (list.names() == m_names && list.values() == m_values)
        return true;
    if (!saveListFile(m_path, list))
        return false;
    m_names = list.names();
    m_values = list.values();
    return true;
}

QString versionText(int major, int minor, int revision)
{
    QString text = u"v"_s + QString::number(major) + u'.' + QString::number(minor);
    if (revision != 0)
        text += u'.' + QString::number(revision);
    return text;
}

} // namespace core
