#include "core/DataFiles.h"

#include "platform/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace core {

QString notesFromFile(const QByteArray &bytes)
{
    // Every line end becomes "\n" in place: a split into lines and a join cost a regular-expression
    // pass and a copy of every line, which a notes file of megabytes feels.
    QString text = decodeDataText(bytes);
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
    return encodeDataText(crlf + u"\r\n"_s);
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

QString DataFiles::SaveReport::message() const
{
    return QCoreApplication::translate("core::DataFiles", "Cannot write %1").arg(failed.join(u", "_s));
}

DataFiles::DataFiles(const QString &dataDir, QObject *parent)
    : QObject(parent), m_dataDir(dataDir), m_servers(new EntryList(this)), m_feeds(new EntryList(this)),
      m_serverFile(QDir(dataDir).filePath(u"servlist.txt"_s)),
      m_feedFile(QDir(dataDir).filePath(u"rsslist.txt"_s)),
      m_notesPath(QDir(dataDir).filePath(u"notes.txt"_s))
{
}

QString DataFiles::dataFile(const QString &name) const
{
    return QDir(m_dataDir).filePath(name);
}

void DataFiles::loadLists()
{
    m_serverFile.load(*m_servers);
    m_feedFile.load(*m_feeds);
}

DataFiles::SaveReport DataFiles::saveChanged(const std::optional<QString> &notes)
{
    SaveReport report;
    if (!m_serverFile.saveIfChanged(*m_servers))
        report.failed << m_serverFile.path();
    if (!m_feedFile.saveIfChanged(*m_feeds))
        report.failed << m_feedFile.path();
    if (notes && *notes != m_savedNotes) {
        if (saveNotes(m_notesPath, *notes))
            m_savedNotes = *notes;
        else
            report.failed << m_notesPath;
    }
    report.written = {m_serverFile.path(), m_feedFile.path(), m_notesPath};
    for (const QString &path : std::as_const(report.failed))
        report.written.removeAll(path);
    return report;
}

} // namespace core
