#pragma once

#include <QString>

#include <optional>

// Where hueb remembers the game's configuration file between runs. On Windows this is the default
// value of the registry key HKEY_LOCAL_MACHINE\Software\Brindle\HUEB\ConfigPath (the 32-bit view,
// where the program has always kept it); elsewhere $XDG_CONFIG_HOME/kestrun/hueb.ini, read from the
// older $XDG_CONFIG_HOME/Brindle/hueb.ini as long as the new file does not exist.
namespace platform {

class RememberedPath final
{
public:
    // The player's own store.
    RememberedPath();
    // A store kept in the given settings file, on every system (tests, portable copies); while that
    // file is missing, reads come from `formerFile` (where earlier versions kept it), if given.
    explicit RememberedPath(QString settingsFile, QString formerFile = QString());

    // The remembered path, or nothing when the key, value or file cannot be read.
    std::optional<QString> read() const;
    // False when the value could not be stored; callers may ignore it.
    bool write(const QString &path) const;

    // "C:\Program Files\Varnok\varnok.ini", as a native path (inside the Wine prefix off Windows).
    static QString defaultPath();
    // read(), else defaultPath().
    QString pathOrDefault() const { return read().value_or(defaultPath()); }

    // The settings file in use; empty for the registry.
    QString settingsFile() const { return m_file; }

private:
    QString m_file;
    QString m_formerFile;
};

} // namespace platform
