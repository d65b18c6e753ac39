/*
 * Deletes leftover temporary files from one folder, without descending into subfolders. One
 * pattern is built from all the names, and an entry goes only if it is a regular file, matches the
 * pattern and is old enough.
 */
#include "platform/StaleTemporaries.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace platform {

QStringList removeStaleTemporaries(const QString &folder, const QStringList &names,
                                   std::chrono::seconds minimumAge)
{
    QStringList escaped;
    for (const QString &name : names)
        escaped << QRegularExpression::escape(name);
    // With no names the group would match nothing at all, and a hidden file such as ".bashrc" (a
    // dot and six letters) would fit the pattern.
    if (escaped.isEmpty())
        return {};
    const QRegularExpression pattern(u"^(?:"_s + escaped.join(u'|') + u")\\.[A-Za-z0-9]{6}$"_s);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-qint64(minimumAge.count()));

    QStringList removed;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !pattern.match(entry.fileName()).hasMatch())
            continue;
        if (entry.lastModified().toUTC() >= before)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            removed << entry.fileName();
    }
    return removed;
}

} // namespace platform
