#pragma once

#include "platform/SaveResult.h"

#include <QString>

// The game's side of the main window: the seven settings it shows, the files derived from the game
// location and the two game command lines. Plain functions, so every rule is tested without a window.
namespace core {

// Check box values as the game INI holds them: 0 clear, 1 checked, 2 grayed. Each field is shown by
// the sidebar control named in the comment.
struct GameSettings
{
    QString nick = QStringLiteral("Major"); // nick        [PLAYER] Name
    int autoDemo = 0;                       // otodemo     [GAME] Auto_Record
    int autoScreenshot = 0;                 // otoss       [GAME] End_Screenshot
    int fullScreen = 1;                     // tamekran    [GAME] FullScreen
    int fileLogging = 0;                    // filelogging [GAME] Logging
    int spectator = 0;                      // spec        [NETWORK] Spectator
    int muted = 0;                          // sesler      muted when both [SOUND] volumes are 0

    bool operator==(const GameSettings &) const = default;
};

// The game INI beside the executable: every ".exe" becomes ".ini" (C:\a.exe.files\Varnok.exe ->
// C:\a.ini.files\Varnok.ini). A location whose own extension is ".exe" in another letter case still
// gets ".ini" for that extension, and a location without any ".exe" gets ".ini" appended, so the INI
// path can never be the executable itself.
QString gameIniPath(const QString &gameLocation);

// Every "Varnok.exe" (exact letter case) replaced by `fileName`: "Config.exe", "taunts.txt", "Demos".
// A location without it comes back unchanged.
QString besideGame(const QString &gameLocation, const QString &fileName);

// A check box value read from the INI. Only "0", "1" and "2" (blanks around them ignored) are values a
// check box can take; anything else ("Error" for an empty key, "yes", "7") shows the key's default.
int checkBoxValueFromText(const QString &text, int defaultValue);

// The two volumes decide the mute box: checked only when both are the number 0. A volume that is not a
// number counts as not silent.
int muteFromVolumes(const QString &musicVolume, const QString &volume);

// Reads the seven settings from the game INI (a native path). A missing file gives the defaults.
GameSettings readGameSettings(const QString &iniFile);

// The two [SOUND] levels the player had before muting, as numbers in text; empty where not known.
struct SoundLevels
{
    QString volume;
    QString musicVolume;
    bool operator==(const SoundLevels &) const = default;
};

// Writes the six setting keys in the game's order and applies the blank-nick rule to `settings` (an empty
// nick or exactly one space becomes "Kestrun"). The two volumes are written only when the mute box
// differs from the file: muting writes 0 to both, unmuting a silent file brings back the levels in
// `levelsBeforeMute` (100 where none is known); a level the player set in the game is never replaced
// otherwise. Every other byte of the file stays as it was.
// `levelsBeforeMute`, when given, is also what to remember from now on: muting sets it to the file's
// levels, unmuting empties it, any other save leaves it alone.
// A failure says why (for example the game's folder does not exist, or the file is UTF-16 text).
platform::SaveResult writeGameSettings(const QString &iniFile, GameSettings &settings,
                                       SoundLevels *levelsBeforeMute = nullptr);

// The modification name holds a character the game's command line cannot carry, as the player is told.
QString modificationNameProblem();

// Why an address and port cannot be joined, as the player is told, or empty when they can: a host name
// or an IPv4 address, and a port number from 1 to 65535.
QString serverAddressProblem(const QString &ip, const QString &port);

// Why the launch fields cannot join a server, as the player is told, or empty when they can. The address
// must be a host name or an IPv4 address and the port a number from 1 to 65535: the address comes from
// server lists that players share, and neither may carry anything else onto the game's command line.
// The mod and the password may hold any text but control characters.
QString joinFieldsProblem(const QString &mod, const QString &ip, const QString &port, const QString &pass);

// Everything the command lines put after the game location. Each field reaches the game as exactly one
// argument, as typed (quoted by the Windows rules where it needs it); an empty password is left out.
QString joinArguments(const QString &mod, const QString &ip, const QString &port, const QString &pass);
QString aloneArguments(const QString &mod);

// Why `program` with `argumentText` cannot start on Windows (or under Wine), as the player is told, or
// empty when it can: a command line, the program's quoted path included, holds at most 32,767
// characters with its ending, and a longer one is refused only after the start was reported as done.
QString commandLineProblem(const QString &program, const QString &argumentText);

// True when `text` holds a character below U+0020 or U+007F (DEL): no command-line field may.
bool hasControlCharacters(const QString &text);

} // namespace core
