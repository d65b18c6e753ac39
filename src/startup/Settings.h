#pragma once

#include "platform/Launcher.h"

#include <QString>

// The program's own settings file, data/khub.txt, section [kHub], and where the data folder is.
namespace startup {

inline constexpr QStringView kSection = u"kHub";

namespace key {
inline constexpr QStringView firstRun = u"ilk";           // "1" until the game has been located once
inline constexpr QStringView gameLocation = u"konum";     // full path of the game executable
inline constexpr QStringView refreshMinutes = u"yenile";  // RSS refresh period, minutes
inline constexpr QStringView modName = u"mod";            // mod name; "---" is no mod
inline constexpr QStringView hideWhenIdle = u"gizle";     // "1": hide the sidebar when inactive
inline constexpr QStringView startAtLogin = u"baslangic"; // "Start with Windows" box, written only
inline constexpr QStringView wineProgram = u"wine";       // Linux: the wine program (default: from PATH)
inline constexpr QStringView winePrefix = u"wineprefix";  // Linux: the prefix ($WINEPREFIX, ~/.wine)
} // namespace key

// Where the program keeps its files. The main window takes this to find its list files.
struct AppPaths
{
    QString dataDir;      // data/ beside the program, or --data-dir
    QString settingsFile; // <dataDir>/khub.txt

    QString dataFile(const QString &name) const; // <dataDir>/<name>, e.g. "servlist.txt"
};

// `dataDirOverride` empty: the data folder beside the running program.
AppPaths appPaths(const QString &dataDirOverride = QString());

// The five values the start-up sequence reads from [kHub] and hands to the main window.
struct StartupFields
{
    QString firstRun;       // ilk: "1" until the game has been located
    QString gameLocation;   // konum
    QString refreshMinutes; // yenile
    QString modName;        // mod
    QString hideWhenIdle;   // gizle, as "1" or "0"
};

// All the start-up sequence hands on to the main window.
struct StartupContext
{
    AppPaths paths;
    platform::WineSettings wine;
    StartupFields fields;
};

// [kHub] wine and wineprefix; missing or empty keys leave the defaults in force.
platform::WineSettings readWineSettings(const QString &settingsFile);

} // namespace startup
