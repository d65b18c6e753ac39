#include "core/GameLauncher.h"

#include "core/GameConfig.h"
#include "core/GameSetup.h"
#include "core/LaunchFields.h"
#include "platform/EarlyExitWatch.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace core {

GameLauncher::GameLauncher(LaunchFields &fields, GameSetup &game, settings::Store &settings,
                           const QString &dataDir, QObject *parent)
    : QObject(parent), m_fields(fields), m_game(game), m_store(settings),
      m_exitWatch(new platform::EarlyExitWatch(this))
{
    m_exitWatch->setOutputFolder(QDir(dataDir).filePath(u"logs"_s));
    connect(m_exitWatch, &platform::EarlyExitWatch::endedEarly, this,
            [this](const QString &name, const QString &how, const QString &lastLines, const QString &file) {
                const QString message = platform::earlyExitMessage(name, how, lastLines, file);
                // Also where a player who started the sidebar from a terminal looks.
                std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(message));
                showMessage(message);
            });
    m_starter = [this](const QString &program, const QString &arguments, platform::WindowStyle style) {
        platform::Launcher launcher(m_game.wine());
        launcher.setWatch(m_exitWatch);
        return launcher.start(program, arguments, style);
    };
    m_messageSink = [](const QString &text) { std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(text)); };
}

GameLauncher::~GameLauncher() = default;

void GameLauncher::setQueryWindowFlag(const QString &flag)
{
    if (flag == m_queryWindowFlag)
        return;
    m_queryWindowFlag = flag;
    emit queryWindowFlagChanged(flag);
}

void GameLauncher::closeQueryWindow()
{
    if (m_queryWindowFlag == u"1"_s) {
        emit closeQueryWindowRequested();
        setQueryWindowFlag(u"0"_s);
    }
}

bool GameLauncher::refuse(const QString &problem) const
{
    if (problem.isEmpty())
        return false;
    showMessage(problem);
    return true;
}

// Starting the game is a moment the player may walk away: what they typed is kept now. A failed
// game settings write is quiet, as every INI write is: a missing game folder also fails the start,
// which the player is told about. A file in a form we never write would otherwise keep the old
// settings without a word.
void GameLauncher::saveBeforeLaunch()
{
    m_store.save();
    if (const platform::SaveResult result = m_game.saveGameSettings(); result.isRefusal())
        showMessage(m_game.gameSettingsFailureMessage(result));
}

GameLauncher::LaunchResult GameLauncher::join()
{
    m_fields.ensureMod();
    if (refuse(m_fields.joinProblem()))
        return LaunchResult::Refused;
    const QString arguments = m_fields.joinArguments();
    if (refuse(commandLineProblem(m_game.gameProgram(), arguments)))
        return LaunchResult::Refused;
    saveBeforeLaunch();
    if (!startGame(arguments))
        return LaunchResult::NotStarted;
    emit joined(m_fields.ip() + u':' + m_fields.port());
    return LaunchResult::Started;
}

bool GameLauncher::joinSequence()
{
    return join() == LaunchResult::Started;
}

bool GameLauncher::joinServer()
{
    closeQueryWindow();
    const LaunchResult result = join();
    if (result == LaunchResult::NotStarted)
        showMessage(cannotStartMessage(m_game.gameLocation()));
    return result == LaunchResult::Started;
}

bool GameLauncher::runGame()
{
    closeQueryWindow();
    m_fields.ensureMod();
    if (refuse(m_fields.runProblem()))
        return false;
    const QString arguments = m_fields.runArguments();
    if (refuse(commandLineProblem(m_game.gameProgram(), arguments)))
        return false;
    saveBeforeLaunch();
    if (startGame(arguments))
        return true;
    showMessage(cannotStartMessage(m_game.gameLocation()));
    return false;
}

bool GameLauncher::startGame(const QString &argumentText)
{
    if (m_game.gameLocation().isEmpty())
        return false;
    return m_starter(m_game.gameProgram(), argumentText, platform::WindowStyle::MinimizedFocus);
}

bool GameLauncher::startSetupTool()
{
    const QString program = m_game.gameFile(u"Config.exe"_s);
    if (!m_game.gameLocation().isEmpty() &&
        m_starter(program, QString(), platform::WindowStyle::MinimizedFocus))
        return true;
    showMessage(cannotStartMessage(program));
    return false;
}

bool GameLauncher::startSkinEditor()
{
    // hueb edits the game this program knows; without one (or before the game wrote its INI) it
    // opens the file it used last. The bare name is looked up beside this program first, where hueb
    // ships.
    const QString ini = m_game.gameIniFile();
    const QString arguments = !m_game.gameLocation().isEmpty() && QFileInfo(ini).isFile()
                                  ? platform::joinWindowsArguments({u"--ini"_s, ini})
                                  : QString();
    if (m_starter(u"hueb.exe"_s, arguments, platform::WindowStyle::Normal))
        return true;
    showMessage(tr("Cannot find %1").arg(u"hueb.exe"_s));
    return false;
}

QString GameLauncher::cannotStartMessage(const QString &program) const
{
    // The name the player knows: "Varnok.exe" also when no location is stored yet.
    QString name = QFileInfo(QString(program).replace(u'\\', u'/')).fileName();
    if (name.isEmpty() || program == m_game.gameLocation())
        name = u"Varnok.exe"_s;
    if (!program.isEmpty() &&
        platform::Launcher(m_game.wine()).problem(program) == platform::StartProblem::NeedsWine)
        return tr("%1 is a Windows program and needs Wine, which was not found. Install wine, or set "
                  "wine= in %2 to the wine program.")
            .arg(name, QDir::toNativeSeparators(m_store.file()));
    return tr("Cannot find %1").arg(name);
}

void GameLauncher::showMessage(const QString &text) const
{
    if (m_messageSink)
        m_messageSink(text);
}

} // namespace core
