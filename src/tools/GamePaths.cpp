#include "tools/GamePaths.h"

using namespace Qt::Literals::StringLiterals;

namespace tools {

QString besideGame(const QString &gameLocation, const QString &name)
{
    // Both separators: the location is a Windows path on Windows and in the Wine prefix, a native one
    // in tests and on a Linux install of the game.
    const qsizetype cut = std::max(gameLocation.lastIndexOf(u'\\'), gameLocation.lastIndexOf(u'/')) + 1;
    const QStringView fileName = QStringView(gameLocation).mid(cut);
    if (fileName.compare(u"Varnok.exe"_s, Qt::CaseInsensitive) != 0)
        return {};
    return gameLocation.left(cut) + name;
}

QString tauntsPath(const QString &gameLocation)
{
    return besideGame(gameLocation, u"taunts.txt"_s);
}

QString demosFolder(const QString &gameLocation)
{
    return besideGame(gameLocation, u"Demos"_s);
}

} // namespace tools
