#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The game's Demos folder and the command line that plays one of its demos.
namespace tools {

// A file name cut before its last "." ("match01.vrd" -> "match01"); no "." gives an empty name.
QString demoName(const QString &fileName);

// Demo names of the listed files, in their order, without the game's own "info" and "intro".
QStringList demoNames(const QStringList &fileNames);

// The visible files of `folder` (no subfolders), in alphabetical order without regard to case as the
// Windows file list shows them; nullopt when `folder` is not an existing folder.
std::optional<QStringList> listDemoFiles(const QString &folder);

// A demo name the game can take for a demo. The name comes from a file someone else may have made:
// quoting keeps it one argument, but a leading "-" would still read as one of the game's switches.
bool isPlayableDemoName(const QString &name);

// Why the demo fields cannot reach the game's command line, as the player is told, or empty when they
// can: no command line carries a control character as typed.
QString demoFieldsProblem(const QString &name, const QString &speed);

// " -demo <name> <F> <speed> <T>": F and T are "1" or "0"; the speed goes as typed. The name and the
// speed reach the game as one argument each, quoted by the Windows rules where they need it.
QString demoArguments(const QString &name, bool freeCam, const QString &speed, bool noTexts);

} // namespace tools
