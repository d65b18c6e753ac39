#include "core/KestrunState.h"

#include "platform/EarlyExitWatch.h"
#include "platform/Profile.h"
#include "platform/WinePaths.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using namespace core;

KestrunState::KestrunState(const QString &dataDir, const platform::WineSettings &wine, QObject *parent)
    : KestrunState(*new settings::Store(QDir(dataDir).filePath(u"khub.txt"_s)), dataDir, wine, parent)
{
    m_ownStore.reset(m_store);
    m_store->load();
}

KestrunState::KestrunState(settings::Store &settings, const QString &dataDir,
                           const platform::WineSettings &wine, QObject *parent)
    : QObject(parent), m_store(&settings), m_dataDir(dataDir), m_wine(wine), m_servers(new EntryList(this)),
      m_feeds(new EntryList(this))
{
    m_exitWatch = new platform::EarlyExitWatch(this);
    m_exitWatch->setOutputFolder(dataFile(u"logs"_s));
    connect(m_exitWatch, &platform::EarlyExitWatch::endedEarly, this,
            [this](const QString &name, const QString &how, const QString &lastLines, const QString &file) {
                const QString message = platform::earlyExitMessage(name, how, lastLines, file);
                // Also where a player who started the sidebar from a terminal looks.
                std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(message));
                showMessage(message);
            });
    m_starter = [this](const QString &program, const QString &arguments, platform::WindowStyle style) {
        platform::Launcher launcher(m_wine);
        launcher.setWatch(m_exitWatch);
        return launcher.start(program, arguments, style);
    };
    m_messageSink = [](const QString &text) { std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(text)); };
}

KestrunState::~KestrunState() = default;

QString KestrunState::dataFile(const QString &name) const
{
    return QDir(m_dataDir).filePath(name);
}

QString KestrunState::settingsFile() const
{
    return dataFile(u"khub.txt"_s);
}

void KestrunState::applyStartup(const startup::StartupFields &values)
{
    setGameLocation(values.gameLocation);
    setRefreshMinutes(values.refreshMinutes);
    setModName(values.modName);
    setHidingEnabled(values.hideWhenIdle == u"1"_s);
    setMenuOpen(u"0"_s);
    setQueryWindowFlag(u"0"_s);
    m_idle.reset();
}

void KestrunState::setGameLocation(const QString &location)
{
    if (location == m_gameLocation)
        return;
    m_gameLocation = location;
    emit gameLocationChanged(location);
}

QString KestrunState::gameIniFile() const
{
    return platform::nativePathFromWindows(gameIniPath(m_gameLocation), m_wine);
}

QString KestrunState::gameFile(const QString &fileName) const
{
    return platform::nativePathFromWindows(besideGame(m_gameLocation, fileName), m_wine);
}

QString KestrunState::gameProgram() const
{
    return platform::nativePathFromWindows(m_gameLocation, m_wine);
}

void KestrunState::setModName(const QString &mod)
{
    if (mod == m_modName)
        return;
    m_modName = mod;
    m_store->setText(settings::Key::ModName, mod);
    emit modNameChanged(mod);
}

void KestrunState::setIp(const QString &ip)
{
    if (ip == m_ip)
        return;
    m_ip = ip;
    emit ipChanged(ip);
}

void KestrunState::setPort(const QString &port)
{
    if (port == m_port)
        return;
    m_port = port;
    emit portChanged(port);
}

void KestrunState::setPass(const QString &pass)
{
    if (pass == m_pass)
        return;
    m_pass = pass;
    emit passChanged(pass);
}

void KestrunState::setRefreshMinutes(const QString &minutes)
{
    if (minutes == m_refreshMinutes)
        return;
    m_refreshMinutes = minutes;
    m_store->setText(settings::Key::RefreshMinutes, minutes);
    emit refreshMinutesChanged(minutes);
}

void KestrunState::setGameSettings(const GameSettings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit gameSettingsChanged();
}

void KestrunState::reloadGameSettings()
{
    setGameSettings(readGameSettings(gameIniFile()));
}

platform::SaveResult KestrunState::saveGameSettings()
{
    GameSettings written = m_settings;
    const SoundLevels before = {m_store->text(settings::Key::VolumeBeforeMute),
                                m_store->text(settings::Key::MusicVolumeBeforeMute)};
    SoundLevels remembered = before;
    const platform::SaveResult result = writeGameSettings(gameIniFile(), written, &remembered);
    if (result.ok() && remembered != before) {
        m_store->setText(settings::Key::VolumeBeforeMute, remembered.volume);
        m_store->setText(settings::Key::MusicVolumeBeforeMute, remembered.musicVolume);
        // The game's levels are gone from its file now: keeping them must not wait for a pause.
        m_store->save();
    }
    setGameSettings(written); // the blank-nick rule shows "Kestrun" in the field from now on
    return result;
}

QString KestrunState::gameSettingsFailureMessage(const platform::SaveResult &result) const
{
    return u"Cannot write the game's settings to "_s + QDir::toNativeSeparators(gameIniFile()) + u": "_s +
           result.reason();
}

void KestrunState::saveGameSettingsBeforeLaunch()
{
    // Other failures stay quiet: a missing game folder also fails the start, which the player is told
    // about. A file in a form we never write would otherwise keep the old settings without a word.
    if (const platform::SaveResult result = saveGameSettings(); result.isRefusal())
        showMessage(gameSettingsFailureMessage(result));
}

QString KestrunState::gameIniStartProblem() const
{
    if (m_gameLocation.isEmpty())
        return QString();
    const QString ini = gameIniFile();
    if (platform::checkIniFile(ini) != platform::IniFileCheck::Utf16)
        return QString();
    return u"The game's settings file is saved as UTF-16 text, which Kestrun cannot read: "_s +
           QDir::toNativeSeparators(ini) +
           u". The settings shown are the defaults, not the game's. Save the file as ANSI text (in a text "
           u"editor), then start Kestrun again."_s;
}

void KestrunState::setMenuOpen(const QString &flag)
{
    if (flag == m_menuOpen)
        return;
    m_menuOpen = flag;
    emit menuOpenChanged(flag);
}

void KestrunState::setQueryWindowFlag(const QString &flag)
{
    if (flag == m_queryWindowFlag)
        return;
    m_queryWindowFlag = flag;
    emit queryWindowFlagChanged(flag);
}

void KestrunState::setHidingEnabled(bool on)
{
    if (on == m_hidingEnabled)
        return;
    m_hidingEnabled = on;
    emit hidingEnabledChanged(on);
}

void KestrunState::closeQueryWindow()
{
    if (m_queryWindowFlag == u"1"_s) {
        emit closeQueryWindowRequested();
        setQueryWindowFlag(u"0"_s);
    }
}

void KestrunState::ensureMod()
{
    if (m_modName.isEmpty())
        setModName(u"---"_s);
}

// A failed settings write is quiet, as every INI write is: a missing game folder also fails the start,
// which is what the player is told about.
KestrunState::LaunchResult KestrunState::join()
{
    ensureMod();
    if (const QString problem = joinFieldsProblem(m_modName, m_ip, m_port, m_pass); !problem.isEmpty()) {
        showMessage(problem);
        return LaunchResult::Refused;
    }
    const QString arguments = joinArguments(m_modName, m_ip, m_port, m_pass);
    if (const QString problem = core::commandLineProblem(gameProgram(), arguments); !problem.isEmpty()) {
        showMessage(problem);
        return LaunchResult::Refused;
    }
    // Starting the game is a moment the player may walk away: what they typed is kept now.
    m_store->save();
    saveGameSettingsBeforeLaunch();
    return startGame(arguments) ? LaunchResult::Started : LaunchResult::NotStarted;
}

bool KestrunState::joinSequence()
{
    return join() == LaunchResult::Started;
}

bool KestrunState::joinServer()
{
    closeQueryWindow();
    const LaunchResult result = join();
    if (result == LaunchResult::NotStarted)
        showMessage(cannotStartMessage(m_gameLocation));
    return result == LaunchResult::Started;
}

bool KestrunState::runGame()
{
    closeQueryWindow();
    ensureMod();
    if (hasControlCharacters(m_modName)) {
        showMessage(u"The modification name holds control characters."_s);
        return false;
    }
    const QString arguments = aloneArguments(m_modName);
    if (const QString problem = core::commandLineProblem(gameProgram(), arguments); !problem.isEmpty()) {
        showMessage(problem);
        return false;
    }
    m_store->save();
    saveGameSettingsBeforeLaunch();
    if (startGame(arguments))
        return true;
    showMessage(cannotStartMessage(m_gameLocation));
    return false;
}

bool KestrunState::startGame(const QString &argumentText)
{
    if (m_gameLocation.isEmpty())
        return false;
    return m_starter(gameProgram(), argumentText, platform::WindowStyle::MinimizedFocus);
}

bool KestrunState::startSetupTool()
{
    const QString program = gameFile(u"Config.exe"_s);
    if (!m_gameLocation.isEmpty() && m_starter(program, QString(), platform::WindowStyle::MinimizedFocus))
        return true;
    showMessage(cannotStartMessage(program));
    return false;
}

bool KestrunState::startSkinEditor()
{
    // hueb edits the game this program knows; without one (or before the game wrote its INI) it
    // opens the file it used last. The bare name is looked up beside this program first, where hueb
    // ships.
    const QString ini = gameIniFile();
    const QString arguments = !m_gameLocation.isEmpty() && QFileInfo(ini).isFile()
                                  ? platform::joinWindowsArguments({u"--ini"_s, ini})
                                  : QString();
    if (m_starter(u"hueb.exe"_s, arguments, platform::WindowStyle::Normal))
        return true;
    showMessage(u"Cannot find hueb.exe"_s);
    return false;
}

QString KestrunState::cannotStartMessage(const QString &program) const
{
    // The name the player knows: "Varnok.exe" also when no location is stored yet.
    QString name = QFileInfo(QString(program).replace(u'\\', u'/')).fileName();
    if (name.isEmpty() || program == m_gameLocation)
        name = u"Varnok.exe"_s;
    if (!program.isEmpty() &&
        platform::Launcher(m_wine).problem(program) == platform::StartProblem::NeedsWine)
        return name +
               u" is a Windows program and needs Wine, which was not found. Install wine, or set "
               u"wine= in "_s +
               QDir::toNativeSeparators(dataFile(u"khub.txt"_s)) + u" to the wine program."_s;
    return u"Cannot find "_s + name;
}

void KestrunState::showMessage(const QString &text) const
{
    if (m_messageSink)
        m_messageSink(text);
}
