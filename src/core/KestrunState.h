#pragma once

#include "core/EntryList.h"
#include "core/GameConfig.h"
#include "core/IdleMachine.h"
#include "platform/Launcher.h"
#include "query/AsePacket.h"
#include "startup/Settings.h"
#include "startup/SettingsStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {
class EarlyExitWatch;
}

// The program-wide state that every window of kestrun shares: the game location and the launch
// fields, the game settings shown in the main window, the "0"/"1" flags, the idle counter and the
// sidebar flag, the two list pairs, and the launch sequence. It sits below all windows: the main
// window owns it and shows it; the menu panel, the query window and the tools talk to it instead of
// to each other. Its settings-file keys go through the settings store it is given.
class KestrunState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KestrunState)
public:
    // Starts `program` with the argument text, without a shell; true when something started.
    using ProcessStarter =
        std::function<bool(const QString &program, const QString &argumentText, platform::WindowStyle style)>;
    // Shows one of the program's messages ("Cannot find Varnok.exe") to the player. The window layer
    // puts in a message box; until it does, messages go to the standard error stream.
    using MessageSink = std::function<void(const QString &text)>;

    // `dataDir` is the program's data folder (khub.txt, servlist.txt, rsslist.txt, notes.txt);
    // `settings` owns khub.txt for the whole session.
    KestrunState(settings::Store &settings, const QString &dataDir, const platform::WineSettings &wine = {},
                 QObject *parent = nullptr);
    // The same with a settings store of its own on <dataDir>/khub.txt (tools and tests that run
    // without the program around them).
    explicit KestrunState(const QString &dataDir, const platform::WineSettings &wine = {},
                          QObject *parent = nullptr);
    ~KestrunState() override;

    // --- Where things live -------------------------------------------------------------------------
    QString dataDir() const { return m_dataDir; }
    QString dataFile(const QString &name) const; // <data>/<name>
    QString settingsFile() const;                // <data>/khub.txt
    const platform::WineSettings &wine() const { return m_wine; }
    settings::Store &settings() { return *m_store; }

    // Load steps 2, 3 and 10 of the main window: copy the start-up values and reset flags and idle.
    void applyStartup(const startup::StartupFields &values);

    // --- Game location (konum) and the files derived from it ---------------------------------
    QString gameLocation() const { return m_gameLocation; }
    void setGameLocation(const QString &location);
    // Native paths (a Windows location maps into the Wine prefix on Linux).
    QString gameIniFile() const;
    QString gameFile(const QString &fileName) const; // "taunts.txt", "Demos", "Config.exe"
    QString gameProgram() const;                     // the executable itself

    // --- Launch fields ------------------------------------------------------------------------------
    QString modName() const { return m_modName; }
    void setModName(const QString &mod); // a change writes `mod` into [kHub]
    QString ip() const { return m_ip; }
    void setIp(const QString &ip);
    QString port() const { return m_port; }
    void setPort(const QString &port);
    QString pass() const { return m_pass; }
    void setPass(const QString &pass);
    QString refreshMinutes() const { return m_refreshMinutes; }
    void setRefreshMinutes(const QString &minutes); // a change writes `yenile` into [kHub]

    // --- Game settings (nick and the six switches) -------------------------------------------------
    core::GameSettings gameSettings() const { return m_settings; }
    void setGameSettings(const core::GameSettings &settings);
    // Reloads the game settings from the game INI at the current location.
    void reloadGameSettings();
    // Writes the game settings into the game INI (and applies the blank-nick rule); a failure says why.
    platform::SaveResult saveGameSettings();
    // What the player reads when the game settings could not be saved.
    QString gameSettingsFailureMessage(const platform::SaveResult &result) const;
    // What the player is told at start about a game INI the sidebar cannot show (saved as UTF-16 text:
    // the fields show the defaults instead), with what to do; empty when there is nothing to tell.
    QString gameIniStartProblem() const;

    // --- Program-wide flags, "0" or "1" -------------------------------------------------------------
    QString menuOpen() const { return m_menuOpen; }
    void setMenuOpen(const QString &flag);
    QString queryWindowFlag() const { return m_queryWindowFlag; }
    void setQueryWindowFlag(const QString &flag);
    // The idle-hiding timer (Timer3) runs while this is on.
    bool hidingEnabled() const { return m_hidingEnabled; }
    void setHidingEnabled(bool on);

    // --- Idle counter and sidebar flag --------------------------------------------------------------
    IdleMachine &idle() { return m_idle; }
    const IdleMachine &idle() const { return m_idle; }
    int idleCounter() const { return m_idle.idleCounter(); }
    int sidebarShown() const { return m_idle.sidebarShown(); }
    void resetIdle() { m_idle.resetIdle(); }

    // --- Server information -------------------------------------------------------------------------
    // The nine texts of the last ASE reply any server information window read; a reply that is cut
    // short leaves the fields after the cut as they were.
    query::ServerInfo &lastServerInfo() { return m_lastServerInfo; }
    const query::ServerInfo &lastServerInfo() const { return m_lastServerInfo; }

    // --- List pairs ---------------------------------------------------------------------------------
    EntryList &servers() { return *m_servers; }
    EntryList &feeds() { return *m_feeds; }

    // --- Launching ----------------------------------------------------------------------------------
    // Join Server and Run Varnok of the main window: close the query window if open, then the launch
    // sequence; "Cannot find Varnok.exe" when the game cannot be started.
    bool joinServer();
    bool runGame();
    // The join sequence alone (mod "---" when empty, saveGameSettings, start the join command line),
    // with no message when the game does not start: the query window's join after it has closed
    // itself. Fields the game's command line cannot take are refused with a message, before anything
    // is written.
    bool joinSequence();
    // The game location with " -demo ..." or any other argument text, minimized with focus.
    bool startGame(const QString &argumentText);
    // Varnok Setup: every "Varnok.exe" -> "Config.exe". Skin Editor: hueb beside this program.
    bool startSetupTool();
    bool startSkinEditor();

    void setProcessStarter(ProcessStarter starter) { m_starter = std::move(starter); }
    void setMessageSink(MessageSink sink) { m_messageSink = std::move(sink); }
    void showMessage(const QString &text) const;
    // What to tell the player when `program` (a Windows or native path) did not start: that Wine
    // is missing, or "Cannot find <file name>".
    QString cannotStartMessage(const QString &program) const;

signals:
    void gameLocationChanged(const QString &location);
    void modNameChanged(const QString &mod);
    void ipChanged(const QString &ip);
    void portChanged(const QString &port);
    void passChanged(const QString &pass);
    void refreshMinutesChanged(const QString &minutes);
    void gameSettingsChanged();
    void menuOpenChanged(const QString &flag);
    void queryWindowFlagChanged(const QString &flag);
    void hidingEnabledChanged(bool on);
    // The query window listens and unloads itself (the flag is set to "0" by the sender).
    void closeQueryWindowRequested();

private:
    enum class LaunchResult { Started, Refused, NotStarted };
    LaunchResult join();
    void ensureMod();
    void saveGameSettingsBeforeLaunch();
    void closeQueryWindow();

    std::unique_ptr<settings::Store> m_ownStore;
    settings::Store *m_store;
    QString m_dataDir;
    platform::WineSettings m_wine;
    QString m_gameLocation;
    QString m_modName;
    QString m_ip;
    QString m_port;
    QString m_pass;
    QString m_refreshMinutes;
    core::GameSettings m_settings;
    QString m_menuOpen = QStringLiteral("0");
    QString m_queryWindowFlag = QStringLiteral("0");
    bool m_hidingEnabled = false;
    IdleMachine m_idle;
    EntryList *m_servers;
    EntryList *m_feeds;
    query::ServerInfo m_lastServerInfo;
    ProcessStarter m_starter;
    // Watches what the starter started for an early end with an error (Wine failing under the game).
    platform::EarlyExitWatch *m_exitWatch = nullptr;
    MessageSink m_messageSink;
};
