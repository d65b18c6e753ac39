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

// A demo name the game can receive as one argument. The name comes from a file someone else may have
// made: a space would split it into several arguments and a leading "-" would read as a switch, so a
// file named "x -join 1.2.3.4 23073.vrd" could send the game to another server.
bool isPlayableDemoName(const QString &name);

// " -demo <name> <F> <speed> <T>": F and T are "1" or "0"; the speed goes as typed.
QString demoArguments(const QString &name, bool freeCam, const QString &speed, bool noTexts);

} // namespace tools
