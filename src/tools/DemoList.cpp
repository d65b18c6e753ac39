/*
 * Turns the content of a folder into demo names and a picked name into the game's arguments. File
 * names go from listDemoFiles() through demoNames() to the list; the picked name should pass
 * isPlayableDemoName() and demoFieldsProblem() before demoArguments() builds the line, as that
 * function checks nothing itself.
 */
#include "tools/DemoList.h"

#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace tools {

// Only the last dot counts: "match.01.vrd" gives "match.01", and ".vrd" gives an empty name.
QString demoName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.left(dot);
}

QStringList demoNames(const QStringList &fileNames)
{
    QStringList names;
    names.reserve(fileNames.size());
    for (const QString &file : fileNames) {
        QString name = demoName(file);
        // The comparison is case-sensitive, so "Info.vrd" stays in. Empty names stay too;
        // isPlayableDemoName() turns those down later.
        if (name != u"info"_s && name != u"intro"_s)
            names.append(std::move(name));
    }
    return names;
}

std::optional<QStringList> listDemoFiles(const QString &folder)
{
    // The empty path is caught because QDir would take it for the current directory. An existing
    // folder without files gives an empty list, not nullopt.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return std::nullopt;
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool isPlayableDemoName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(u'-');
}

QString demoFieldsProblem(const QString &name, const QString &speed)
{
    // Covers codes 0 to 31 and 127, so a tab or line break is caught and a space is not.
    const auto hasControl = [](const QString &text) {
        return std::any_of(text.cbegin(), text.cend(),
                           [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    };
    if (hasControl(name))
        return QCoreApplication::translate(
            "tools::DemoList", "The demo's file name holds control characters; rename it to play it.");
    if (hasControl(speed))
        return QCoreApplication::translate("tools::DemoList", "The speed holds control characters.");
    return QString();
}

// Both switches are always written, since the values are told apart by position: "match01" with
// free camera, speed 100 and texts on gives -demo match01 1 100 0.
QString demoArguments(const QString &name, bool freeCam, const QString &speed, bool noTexts)
{
    return platform::joinWindowsArguments(
        {u"-demo"_s, name, freeCam ? u"1"_s : u"0"_s, speed, noTexts ? u"1"_s : u"0"_s});
}

} // namespace tools
