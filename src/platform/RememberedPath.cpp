#include "platform/RememberedPath.h"

#include "platform/Launcher.h"
#include "platform/WinePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

// The key's default value, the way the classic RegQueryValue/RegSetValue calls address it.
const QString kValueKey = u"ConfigPath/Default"_s;

#ifdef Q_OS_WIN
const QString kRegistryKey = u"HKEY_LOCAL_MACHINE\\Software\\Brindle\\HUEB"_s;
#endif

std::optional<QString> readFrom(const QSettings &settings)
{
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = settings.value(kValueKey);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

bool writeTo(QSettings &settings, const QString &path)
{
    settings.setValue(kValueKey, path);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

RememberedPath::RememberedPath()
{
#ifndef Q_OS_WIN
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    m_file = config + u"/kestrun/hueb.ini"_s;
    m_formerFile = config + u"/Brindle/hueb.ini"_s;
#endif
}

RememberedPath::RememberedPath(QString settingsFile, QString formerFile)
    : m_file(std::move(settingsFile)), m_formerFile(std::move(formerFile))
{
}

std::optional<QString> RememberedPath::read() const
{
#ifdef Q_OS_WIN
    if (m_file.isEmpty())
        return readFrom(QSettings(kRegistryKey, QSettings::Registry32Format));
#endif
    if (m_file.isEmpty())
        return std::nullopt;
    // The next write creates the new file, so the former one is read at most until then.
    const QString file = QFileInfo(m_file).isFile() ? m_file : m_formerFile;
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    return readFrom(QSettings(file, QSettings::IniFormat));
}

bool RememberedPath::write(const QString &path) const
{
#ifdef Q_OS_WIN
    if (m_file.isEmpty()) {
        QSettings registry(kRegistryKey, QSettings::Registry32Format);
        return writeTo(registry, path);
    }
#endif
    if (m_file.isEmpty())
        return false;
    // QSettings creates missing folders itself, but say so plainly: a first run has no config folder.
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    QSettings file(m_file, QSettings::IniFormat);
    return writeTo(file, path);
}

QString RememberedPath::defaultPath()
{
    return nativePathFromWindows(u"C:\\Program Files\\Varnok\\varnok.ini"_s, WineSettings{});
}

} // namespace platform
