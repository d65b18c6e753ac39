#pragma once

#include "core/DataFiles.h"
#include "core/EntryList.h"
#include "core/Friends.h"
#include "core/GameConfig.h"
#include "core/GameLauncher.h"
#include "core/GameSetup.h"
#include "core/IdleMachine.h"
#include "core/LaunchFields.h"
#include "core/SidebarPresence.h"
#include "core/StatusInterval.h"
#include "platform/Launcher.h"
#include "query/AsePacket.h"
#include "query/AutoJoin.h"
#include "startup/Settings.h"
#include "startup/SettingsStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Every service of a session in one object, for tests and benchmarks that want a whole session
// without the program around it: it owns the services (launch fields, game, launcher, auto join, data
// files, the sidebar's presence, the status interval) and forwards a few calls to them. The program
// itself builds them in its composition root, and no window takes this object: each is given the
// services it uses.
class KestrunState final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KestrunState)
public:
    using ProcessStarter = core::GameLauncher::ProcessStarter;
    using MessageSink = core::GameLauncher::MessageSink;

    // `dataDir` is the program's data folder (khub.txt, servlist.txt, rsslist.txt, notes.txt);
    // `settings` owns khub.txt for the whole session.
    KestrunState(settings::Store &settings, const QString &dataDir, const platform::WineSettings &wine = {},
                 QObject *parent = nullptr);
    // The same with a settings store of its own on <dataDir>/khub.txt (tools and tests that run
    // without the program around them).
    explicit KestrunState(const QString &dataDir, const platform::WineSettings &wine = {},
                          QObject *parent = nullptr);
    ~KestrunState() override;

    // --- The services ------------------------------------------------------------------------------
    core::LaunchFields &launchFields() { return *m_fields; }
    core::GameSetup &game() { return *m_game; }
    const core::GameSetup &game() const { return *m_game; }
    core::GameLauncher &launcher() { return *m_launcher; }
    query::AutoJoin &autoJoin() { return *m_autoJoin; }
    core::DataFiles &files() { return *m_files; }

    // How the session tells the player something while they are away from the sidebar (a desktop
    // notification); nothing is shown until one is set.
    using Notify = query::AutoJoin::Notify;
    void setNotifier(Notify notify);
    void notify(const QString &title, const QString &body) const;
    // The same for a notice that does something when clicked, where the desktop lets it be clicked;
    // without one set, notify() shows it unclickable.
    using ClickableNotify =
        std::function<void(const QString &title, const QString &body, std::function<void()> onClick)>;
    void setClickableNotifier(ClickableNotify notify) { m_clickableNotify = std::move(notify); }
    void notify(const QString &title, const QString &body, std::function<void()> onClick) const;
    // The player's friends (friends.txt).
    core::FriendsList &friends() { return *m_friends; }

    // --- Where things live -------------------------------------------------------------------------
    QString dataDir() const { return m_dataDir; }
    QString dataFile(const QString &name) const { return m_files->dataFile(name); }
    QString settingsFile() const; // <data>/khub.txt
    const platform::WineSettings &wine() const { return m_game->wine(); }
    settings::Store &settings() { return *m_store; }

    // --- Game location (konum) and the files derived from it ---------------------------------
    QString gameLocation() const { return m_game->gameLocation(); }
    void setGameLocation(const QString &location) { m_game->setGameLocation(location); }
    QString gameIniFile() const { return m_game->gameIniFile(); }
    QString gameFile(const QString &fileName) const { return m_game->gameFile(fileName); }
    QString gameProgram() const { return m_game->gameProgram(); }

    // --- Launch fields ------------------------------------------------------------------------------
    QString modName() const { return m_fields->modName(); }
    void setModName(const QString &mod) { m_fields->setModName(mod); }
    QString ip() const { return m_fields->ip(); }
    void setIp(const QString &ip) { m_fields->setIp(ip); }
    QString port() const { return m_fields->port(); }
    void setPort(const QString &port) { m_fields->setPort(port); }
    QString pass() const { return m_fields->pass(); }
    void setPass(const QString &pass) { m_fields->setPass(pass); }
    QString refreshMinutes() const { return m_fields->refreshMinutes(); }
    void setRefreshMinutes(const QString &minutes) { m_fields->setRefreshMinutes(minutes); }

    // --- Game settings (nick and the six switches) -------------------------------------------------
    core::GameSettings gameSettings() const { return m_game->gameSettings(); }
    void setGameSettings(const core::GameSettings &settings) { m_game->setGameSettings(settings); }
    void reloadGameSettings() { m_game->reloadGameSettings(); }
    platform::SaveResult saveGameSettings() { return m_game->saveGameSettings(); }
    QString gameSettingsFailureMessage(const platform::SaveResult &result) const
    {
        return m_game->gameSettingsFailureMessage(result);
    }
    QString gameIniStartProblem() const { return m_game->gameIniStartProblem(); }

    // --- Program-wide flags, "0" or "1" -------------------------------------------------------------
    core::SidebarPresence &presence() { return *m_presence; }
    QString menuOpen() const { return m_presence->menuOpen(); }
    void setMenuOpen(const QString &flag) { m_presence->setMenuOpen(flag); }
    QString queryWindowFlag() const { return m_launcher->queryWindowFlag(); }
    void setQueryWindowFlag(const QString &flag) { m_launcher->setQueryWindowFlag(flag); }
    bool hidingEnabled() const { return m_presence->hidingEnabled(); }
    void setHidingEnabled(bool on) { m_presence->setHidingEnabled(on); }

    // --- How often the favourites' statuses are asked -----------------------------------------------
    core::StatusInterval &statusInterval() { return *m_statusInterval; }
    int statusEverySeconds() const { return m_statusInterval->seconds(); }
    void setStatusEverySeconds(int seconds) { m_statusInterval->setSeconds(seconds); }

    // --- Idle counter and sidebar flag --------------------------------------------------------------
    IdleMachine &idle() { return m_presence->idle(); }
    const IdleMachine &idle() const { return m_presence->idle(); }
    int idleCounter() const { return idle().idleCounter(); }
    int sidebarShown() const { return idle().sidebarShown(); }
    void resetIdle() { m_presence->resetIdle(); }

    // --- Server information -------------------------------------------------------------------------
    query::ServerInfo &lastServerInfo() { return m_fields->lastServerInfo(); }
    const query::ServerInfo &lastServerInfo() const { return m_fields->lastServerInfo(); }

    // --- List pairs ---------------------------------------------------------------------------------
    EntryList &servers() { return m_files->servers(); }
    EntryList &feeds() { return m_files->feeds(); }

    // --- Launching ----------------------------------------------------------------------------------
    bool joinServer() { return m_launcher->joinServer(); }
    bool runGame() { return m_launcher->runGame(); }
    bool joinSequence() { return m_launcher->joinSequence(); }
    bool startGame(const QString &argumentText) { return m_launcher->startGame(argumentText); }
    bool startSetupTool() { return m_launcher->startSetupTool(); }
    bool startSkinEditor() { return m_launcher->startSkinEditor(); }

    void setProcessStarter(ProcessStarter starter) { m_launcher->setProcessStarter(std::move(starter)); }
    void setMessageSink(MessageSink sink) { m_launcher->setMessageSink(std::move(sink)); }
    void showMessage(const QString &text) const { m_launcher->showMessage(text); }
    QString cannotStartMessage(const QString &program) const
    {
        return m_launcher->cannotStartMessage(program);
    }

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
    void statusEveryChanged(int seconds);
    // The query window listens and unloads itself (the flag is set to "0" by the sender).
    void closeQueryWindowRequested();

private:
    std::unique_ptr<settings::Store> m_ownStore;
    settings::Store *m_store;
    QString m_dataDir;
    core::LaunchFields *m_fields;
    core::GameSetup *m_game;
    core::GameLauncher *m_launcher;
    query::AutoJoin *m_autoJoin;
    Notify m_notify;
    ClickableNotify m_clickableNotify;
    core::FriendsList *m_friends;
    core::DataFiles *m_files;
    core::SidebarPresence *m_presence;
    core::StatusInterval *m_statusInterval;
};
