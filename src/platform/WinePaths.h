#pragma once

#include "platform/Launcher.h"

#include <QString>

// Windows paths that the game's world speaks ("C:\Program Files\Varnok\varnok.ini") and the folders
// they stand for here. On Windows both are the same; on Linux they live in the Wine prefix.
namespace platform {

// The Wine prefix in force: the setting, else $WINEPREFIX, else ~/.wine.
QString winePrefix(const WineSettings &wine);

// "C:\x\y" -> "<prefix>/drive_c/x/y" on Linux (other drive letters through <prefix>/dosdevices);
// unchanged on Windows and for paths that are not Windows drive paths.
QString nativePathFromWindows(const QString &windowsPath, const WineSettings &wine);

// The folder an open-file dialog should start in for a Windows folder such as "C:\": its place in
// the prefix when that exists, else the home folder.
QString dialogStartFolder(const QString &windowsFolder, const WineSettings &wine);

} // namespace platform
