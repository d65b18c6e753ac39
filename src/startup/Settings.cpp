#include "startup/Settings.h"

#include "platform/AnsiCodec.h"
#include "platform/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace startup {

QString AppPaths::dataFile(const QString &name) const
{
    return QDir(dataDir).filePath(name);
}

AppPaths appPaths(const QString &dataDirOverride)
{
    AppPaths paths;
    const QString dir = dataDirOverride.isEmpty()
                            ? QDir(QCoreApplication::applicationDirPath()).filePath(u"data"_s)
                            : QFileInfo(dataDirOverride).absoluteFilePath();
    paths.dataDir = QDir::cleanPath(dir);
    paths.settingsFile = paths.dataFile(u"khub.txt"_s);
    return paths;
}

namespace {

// Paths are longer than the 99 characters the settings reads pass and may hold letters outside ASCII,
// so these two keys are read through the profile engine directly, with a buffer that fits a path.
QString readPathKey(const QString &settingsFile, QStringView keyName)
{
    const QByteArray bytes = platform::getProfileString(settingsFile, platform::toAnsi(kSection),
                                                        platform::toAnsi(keyName), QByteArray(), 4096);
    return platform::fromAnsi(bytes).trimmed();
}

} // namespace

platform::WineSettings readWineSettings(const QString &settingsFile)
{
    platform::WineSettings wine;
    wine.program = readPathKey(settingsFile, key::wineProgram);
    wine.prefix = readPathKey(settingsFile, key::winePrefix);
    return wine;
}

} // namespace startup
