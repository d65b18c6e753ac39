#pragma once

#include "platform/Launcher.h"

#include <QString>
#include <QStringList>

// The program's own settings file, data/khub.txt, section [kHub], and where the data folder is.
namespace startup {

// Where the program keeps its files. The main window takes this to find its list files.
struct AppPaths
{
    enum class Kind {
        Given,    // --data-dir
        Portable, // data/ beside the program: a build tree or an unpacked copy
        PerUser,  // $XDG_CONFIG_HOME/kestrun: an installed program
    };

    QString dataDir;      // the folder the settings and lists are read from and written to
    QString settingsFile; // <dataDir>/khub.txt
    QString templateDir;  // the shipped lists a new per-user folder starts from; empty: none
    Kind kind = Kind::Given;

    QString dataFile(const QString &name) const; // <dataDir>/<name>, e.g. "servlist.txt"
};

// `dataDirOverride` empty: data/ beside the running program when that folder exists and can be
// written, otherwise the per-user folder.
AppPaths appPaths(const QString &dataDirOverride = QString());

// The choice itself, for a given program folder, per-user folder and shipped-template folders (the
// first that exists is taken).
AppPaths choosePaths(const QString &dataDirOverride, const QString &programDir, const QString &userDir,
                     const QStringList &templateCandidates);

// The per-user data folder: $XDG_CONFIG_HOME/kestrun, else ~/.config/kestrun.
QString userDataDir();

// True when a file can be created in `dir` right now (a real write, so it holds for any user and
// any file system, read-only mounts included).
bool isWritableFolder(const QString &dir);

// Makes the data folder ready: creates it, gives a new per-user folder the shipped lists it lacks,
// and tries a write. Returns the message for the player when the folder or one of its files cannot
// be written (naming the path), otherwise an empty text.
QString prepareDataFolder(const AppPaths &paths);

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

// [kHub] wine and wineprefix; missing or empty keys leave the defaults in force. Read before the
// start-up sequence, which needs them for its file dialog.
platform::WineSettings readWineSettings(const QString &settingsFile);

} // namespace startup
