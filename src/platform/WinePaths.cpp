/*
 * Translates Windows drive paths into paths on this system. Off Windows, the drive letter picks a
 * folder inside the Wine prefix, and the rest is then walked one component at a time, each matched
 * against what is really on disk. On Windows, paths pass through unchanged.
 */
#include "platform/WinePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace platform {

QString winePrefix(const WineSettings &wine)
{
    if (!wine.prefix.isEmpty())
        return wine.prefix;
    const QString fromEnv = qEnvironmentVariable("WINEPREFIX");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir::home().filePath(u".wine"_s);
}

#ifdef Q_OS_WIN

QString nativePathFromWindows(const QString &windowsPath, const WineSettings &)
{
    return windowsPath;
}

QString dialogStartFolder(const QString &windowsFolder, const WineSettings &)
{
    return QFileInfo(windowsFolder).isDir() ? windowsFolder : QDir::homePath();
}

#else

namespace {

// Windows names are matched without regard to case; Wine does the same inside its prefix, so
// "C:\Games\varnok\VARNOK.EXE" must find ".../drive_c/Games/Varnok/Varnok.exe".
QString appendComponent(const QString &folder, const QString &name)
{
    // The exact spelling wins, which also saves listing the folder; a name differing only in case
    // is looked for after that.
    const QString exact = folder + u'/' + name;
    if (name == u"."_s || name == u".."_s || QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
    }
    // Nothing fits: the name is kept as written, so a file that does not exist yet still gets a
    // full path.
    return exact;
}

} // namespace

QString nativePathFromWindows(const QString &windowsPath, const WineSettings &wine)
{
    // The drive must stand alone or be followed by a separator: "C:" and "C:/x" match, while "C:x"
    // does not and is returned as it came.
    static const QRegularExpression drivePath(u"^([A-Za-z]):(?:[\\\\/](.*))?$"_s);
    const QRegularExpressionMatch m = drivePath.match(windowsPath);
    if (!m.hasMatch())
        return windowsPath;

    const QChar drive = m.captured(1).at(0).toLower();
    QString path = winePrefix(wine);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    // With the prefix "/home/p/.wine/", "C:\Games" starts from "/home/p/.wine/drive_c" and
    // "D:\Games" from "/home/p/.wine/dosdevices/d:".
    path += drive == u'c' ? u"/drive_c"_s : u"/dosdevices/"_s + drive + u':';

    const QStringList parts = m.captured(2).split(QRegularExpression(u"[\\\\/]"_s), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        path = appendComponent(path, part);
    return path;
}

QString dialogStartFolder(const QString &windowsFolder, const WineSettings &wine)
{
    // A path without a drive letter comes back unchanged and is tested as a native folder.
    const QString native = nativePathFromWindows(windowsFolder, wine);
    return QFileInfo(native).isDir() ? native : QDir::homePath();
}

#endif

} // namespace platform
