/*
 * Reads and writes the game's ini settings, and checks and builds the arguments that start the
 * game with a modification or join a server. writeGameSettings() compares the mute box with the
 * volumes in the file, gathers every key into one save and hands back the remembered levels only
 * if that save worked. The checks that take input return an empty string for "no problem" and a
 * translated message otherwise. joinArguments() checks nothing itself, so joinFieldsProblem()
 * belongs before it.
 */
#include "core/GameConfig.h"

#include "platform/AnsiCodec.h"
#include "platform/Launcher.h"
#include "platform/Profile.h"
#include "startup/Cini.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace core {

QString gameIniPath(const QString &gameLocation)
{
    // "Game.exe" is settled by the replace, "Game.EXE" by the case-insensitive branch, and a plain
    // "Game" gets the ending appended.
    QString ini = gameLocation;
    ini.replace(u".exe"_s, u".ini"_s);
    if (ini.endsWith(u".exe"_s, Qt::CaseInsensitive)) {
        ini.chop(4);
        ini += u".ini"_s;
    } else if (ini == gameLocation) {
        // Equality with the input shows that nothing was replaced; without that test "Game.exe",
        // by now "Game.ini", would get a second ".ini".
        ini += u".ini"_s;
    }
    return ini;
}

QString besideGame(const QString &gameLocation, const QString &fileName)
{
    QString path = gameLocation;
    path.replace(u"Varnok.exe"_s, fileName);
    return path;
}

int checkBoxValueFromText(const QString &text, int defaultValue)
{
    // " 1 " counts as 1, while "", "01" or "yes" gives the default.
    const QString t = text.trimmed();
    if (t == u"0"_s)
        return 0;
    if (t == u"1"_s)
        return 1;
    if (t == u"2"_s)
        return 2;
    return defaultValue;
}

int muteFromVolumes(const QString &musicVolume, const QString &volume)
{
    // Text that is no number is not silent: "0" and "0.0" are, an empty value is not. Both volumes
    // must be silent to count as muted.
    const auto silent = [](const QString &text) {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        return ok && v == 0.0;
    };
    return silent(musicVolume) && silent(volume) ? 1 : 0;
}

GameSettings readGameSettings(const QString &iniFile)
{
    GameSettings s;
    Cini ini;
    ini.setFileName(iniFile);

    ini.setApplicationKey(u"PLAYER"_s);
    s.nick = ini.GetValue(u"Name"_s, u"Major"_s);

    ini.setApplicationKey(u"GAME"_s);
    s.autoDemo = checkBoxValueFromText(ini.GetValue(u"Auto_Record"_s, u"0"_s), 0);
    s.autoScreenshot = checkBoxValueFromText(ini.GetValue(u"End_Screenshot"_s, u"0"_s), 0);
    // The one flag here that falls back to 1, for a missing value as well as an odd one.
    s.fullScreen = checkBoxValueFromText(ini.GetValue(u"FullScreen"_s, u"1"_s), 1);
    s.fileLogging = checkBoxValueFromText(ini.GetValue(u"Logging"_s, u"0"_s), 0);

    ini.setApplicationKey(u"NETWORK"_s);
    s.spectator = checkBoxValueFromText(ini.GetValue(u"Spectator"_s, u"0"_s), 0);

    ini.setApplicationKey(u"SOUND"_s);
    const QString music = ini.GetValue(u"Music_Volume"_s, u"100"_s);
    const QString volume = ini.GetValue(u"Volume"_s, u"100"_s);
    s.muted = muteFromVolumes(music, volume);
    return s;
}

namespace {

// A level worth giving back: a whole number from 0 to 100, as the game writes it.
QString knownLevel(const QString &text)
{
    // " 50 " becomes "50"; "101", "-1" and "12.5" give an empty string, which the caller reads as
    // unknown.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= 0 && value <= 100 ? QString::number(value) : QString();
}

} // namespace

platform::SaveResult writeGameSettings(const QString &iniFile, GameSettings &settings,
                                       SoundLevels *levelsBeforeMute)
{
    // A check box can also hold 2; anything but 0 is written as 1.
    const auto flag = [](int value) { return value == 0 ? QByteArray("0") : QByteArray("1"); };
    // `settings` is the caller's object, so the replaced nick shows there too, even when the save
    // fails.
    if (settings.nick.isEmpty() || settings.nick == u" "_s)
        settings.nick = u"Kestrun"_s;
    Cini ini;
    ini.setFileName(iniFile);
    QList<platform::ProfileEntry> entries;

    // The volumes are the game's own levels: only a change of the mute box touches them, so a level
    // the player set in the game survives every save.
    ini.setApplicationKey(u"SOUND"_s);
    const QStringList levels = ini.GetValues({{u"Volume"_s, u"100"_s}, {u"Music_Volume"_s, u"100"_s}});
    // The indexes are crossed on purpose: the list holds Volume first, while muteFromVolumes()
    // takes the music first.
    const bool mutedInFile = muteFromVolumes(levels.at(1), levels.at(0)) == 1;
    const bool muted = settings.muted == 1;
    SoundLevels remember = levelsBeforeMute ? *levelsBeforeMute : SoundLevels{};
    if (muted && !mutedInFile) {
        // Taken from the file before the zeros go in: levels of 80 and 60 are remembered here and
        // written back when the box is cleared. When box and file agree, neither branch runs and
        // no volume is written.
        remember = {knownLevel(levels.at(0)), knownLevel(levels.at(1))};
        entries.append({"SOUND", "Volume", "0"});
        entries.append({"SOUND", "Music_Volume", "0"});
    } else if (!muted && mutedInFile) {
        // Both are silent here (that is what muted means): back to what the player had, else full.
        const QString volume = knownLevel(remember.volume);
        // A remembered 0 is a real level: Volume 0 with music at 60 is not muted, so both come
        // back as they were. Only an unknown level becomes 100.
        const QString music = knownLevel(remember.musicVolume);
        entries.append({"SOUND", "Volume", volume.isEmpty() ? QByteArray("100") : volume.toLatin1()});
        entries.append({"SOUND", "Music_Volume", music.isEmpty() ? QByteArray("100") : music.toLatin1()});
        // The levels are back in the file, so the next mute starts with nothing remembered.
        remember = {};
    }
    // One read and one replace of the file for all of them: each write of its own would sync the disk.
    entries.append({
        {"GAME", "FullScreen", flag(settings.fullScreen)},
        {"GAME", "End_Screenshot", flag(settings.autoScreenshot)},
        {"GAME", "Auto_Record", flag(settings.autoDemo)},
        {"NETWORK", "Spectator", flag(settings.spectator)},
        {"GAME", "Logging", flag(settings.fileLogging)},
        {"PLAYER", "Name", platform::toAnsi(settings.nick)},
    });
    const platform::SaveResult result = platform::saveProfileStrings(iniFile, entries);
    // Handed over only after a successful save; after a failure the caller keeps the old levels
    // and the next attempt can still use them.
    if (result.ok() && levelsBeforeMute)
        *levelsBeforeMute = remember;
    return result;
}

bool hasControlCharacters(const QString &text)
{
    // Tabs and line breaks are refused too; characters from 0x80 up pass.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

namespace {

bool isHostName(const QString &ip)
{
    // Labels of letters, digits and inner hyphens, joined by dots; a dotted IPv4 address is one too.
    static const QRegularExpression kHost(
        u"^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"_s);
    // A label has at most 63 characters, a first, up to 61 inner ones and a last, and the
    // lookahead limits the whole name to 253.
    if (!kHost.match(ip).hasMatch())
        return false;
    // No top-level domain is all digits: such an address is a dotted IPv4 address, four numbers of
    // at most 255 ("300.1.1.1" names nothing).
    const QStringList labels = ip.split(u'.');
    const QString &last = labels.constLast();
    if (!std::all_of(last.begin(), last.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return true;
    return labels.size() == 4 && std::all_of(labels.begin(), labels.end(), [](const QString &label) {
               return label.size() <= 3 &&
                      std::all_of(label.begin(), label.end(),
                                  [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
                      label.toInt() <= 255;
           });
}

bool isPortNumber(const QString &port)
{
    // The digit test refuses "+80" and " 80", which toInt() would accept.
    if (port.isEmpty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    // Five digits at most, so the largest value is 99999 and int cannot overflow; 0 and 65536 are
    // refused by the range.
    const int number = port.toInt();
    return number >= 1 && number <= 65535;
}

} // namespace

QString modificationNameProblem()
{
    return QCoreApplication::translate("core::GameConfig", "The modification name holds control characters.");
}

QString serverAddressProblem(const QString &ip, const QString &port)
{
    // Tested first, so that an empty field gets the prompt and not a message quoting nothing.
    if (ip.isEmpty() || port.isEmpty())
        return QCoreApplication::translate("core::GameConfig", "Enter an IP and Port");
    if (!isHostName(ip))
        return QCoreApplication::translate("core::GameConfig", "Not a server address: %1").arg(ip);
    if (!isPortNumber(port))
        return QCoreApplication::translate("core::GameConfig", "Not a port number: %1").arg(port);
    return QString();
}

QString joinFieldsProblem(const QString &mod, const QString &ip, const QString &port, const QString &pass)
{
    // The first problem found is the one reported: address and port, then the modification name,
    // then the password.
    if (const QString problem = serverAddressProblem(ip, port); !problem.isEmpty())
        return problem;
    if (hasControlCharacters(mod))
        return modificationNameProblem();
    if (hasControlCharacters(pass))
        return QCoreApplication::translate("core::GameConfig", "The password holds control characters.");
    return QString();
}

QString joinArguments(const QString &mod, const QString &ip, const QString &port, const QString &pass)
{
    // The password has no switch of its own and is known by its place after the port; an empty one
    // is left out.
    QStringList arguments = {u"-mod"_s, mod, u"-join"_s, ip, port};
    if (!pass.isEmpty())
        arguments << pass;
    return platform::joinWindowsArguments(arguments);
}

QString commandLineProblem(const QString &program, const QString &argumentText)
{
    constexpr qsizetype kMaxCommandLine = 32767; // characters, the terminating one included
    // The program is measured in its quoted form, because added quotes count towards the limit as
    // well.
    const qsizetype length = platform::quoteWindowsArgument(program).size() + argumentText.size();
    if (length < kMaxCommandLine)
        return QString();
    return QCoreApplication::translate(
        "core::GameConfig", "The command line would be longer than Windows allows (32,767 characters). "
                            "Shorten the modification name or the password.");
}

// Takes the name as given; a caller that has not yet tested it with hasControlCharacters() should
// do so first.
QString aloneArguments(const QString &mod)
{
    return platform::joinWindowsArguments({u"-mod"_s, mod});
}

} // namespace core
