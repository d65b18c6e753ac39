#pragma once

#include <QString>

// Files and folders of the game that sit beside its executable. The game location is the path the
// player picked (a Windows path such as "C:\Games\Varnok\Varnok.exe", or a native one).
namespace tools {

// `name` beside the game executable, or an empty text when the location does not name the game's
// executable. The game's own file name is "Varnok.exe"; another letter case is accepted because the
// Windows file system does not tell them apart, but any other file name is refused so that a mistyped
// location can never make us read or overwrite an unrelated file (the plain text replacement of
// "Varnok.exe" would leave such a path, the game itself, untouched).
QString besideGame(const QString &gameLocation, const QString &name);

QString tauntsPath(const QString &gameLocation);  // "taunts.txt" beside the game
QString demosFolder(const QString &gameLocation); // "Demos" beside the game

} // namespace tools
