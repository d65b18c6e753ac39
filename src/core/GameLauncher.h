#pragma once

#include "platform/Launcher.h"
#include "startup/SettingsStore.h"

#include <QObject>
#include <QString>

#include <functional>

namespace platform {
class EarlyExitWatch;
}

namespace core {

class GameSetup;
class LaunchFields;

// Starts the game and its side programs: Join Server and Run Varnok from the launch fields, the
// setup tool beside the game, the skin editor beside this program, and the game with any other
// argument text (demos). What did not start is told to the player through the message sink; what
// started and then ended early with an error (Wine failing under the game) is told as well, with
// its last lines kept in the data folder's logs.
class GameLauncher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameLauncher)
public:
    // Starts `program` with the argument text, without a shell; true when something started.
    using ProcessStarter =
        std::function<bool(const QString &program, const QString &argumentText, platform::WindowStyle style)>;
    // Shows one of the program's messages ("Cannot find Varnok.exe") to the player. The window layer
    // puts in a message box; until it does, messages go to the standard error stream.
    using MessageSink = std::function<void(const QString &text)>;

    // `dataDir` holds khub.txt and the logs of programs that ended early.
    GameLauncher(LaunchFields &fields, GameSetup &game, settings::Store &settings, const QString &dataDir,
                 QObject *parent = nullptr);
    ~GameLauncher() override;

    // Join Server and Run Varnok of the main window: close the query window if open, then the launch
    // sequence; "Cannot find Varnok.exe" when the game cannot be started.
    bool joinServer();
    bool runGame();
    // The join sequence alone (mod "---" when empty, the game settings saved, the join command line
    // started), with no message when the game does not start: the query window's join after it has
    // closed itself. Fields the game's command line cannot take are refused with a message, before
    // anything is written.
    bool joinSequence();
    // The game with " -demo ..." or any other argument text, minimized with focus.
    bool startGame(const QString &argumentText);
    // Varnok Setup: every "Varnok.exe" -> "Config.exe". Skin Editor: hueb beside this program.
    bool startSetupTool();
    bool startSkinEditor();

    // "1" while the server information window is open: a launch from the main window closes it first.
    QString queryWindowFlag() const { return m_queryWindowFlag; }
    void setQueryWindowFlag(const QString &flag);

    void setProcessStarter(ProcessStarter starter) { m_starter = std::move(starter); }
    void setMessageSink(MessageSink sink) { m_messageSink = std::move(sink); }
    void showMessage(const QString &text) const;
    // What to tell the player when `program` (a Windows or native path) did not start: that Wine
    // is missing, or "Cannot find <file name>".
    QString cannotStartMessage(const QString &program) const;

signals:
    void queryWindowFlagChanged(const QString &flag);
    // The query window listens and unloads itself (the flag is set to "0" by the sender).
    void closeQueryWindowRequested();
    // The game was started to join `address` ("host:port"), from whichever window asked.
    void joined(const QString &address);

private:
    enum class LaunchResult { Started, Refused, NotStarted };
    LaunchResult join();
    bool refuse(const QString &problem) const;
    void saveBeforeLaunch();
    void closeQueryWindow();

    LaunchFields &m_fields;
    GameSetup &m_game;
    settings::Store &m_store;
    QString m_queryWindowFlag = QStringLiteral("0");
    ProcessStarter m_starter;
    platform::EarlyExitWatch *m_exitWatch;
    MessageSink m_messageSink;
};

} // namespace core
