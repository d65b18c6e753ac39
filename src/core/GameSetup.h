#pragma once

#include "core/GameConfig.h"
#include "platform/SaveResult.h"
#include "platform/WinePaths.h"
#include "startup/SettingsStore.h"

#include <QObject>
#include <QString>

namespace core {

// The game this session works with: where its executable is, the files beside it, and the settings
// the sidebar shows from its INI (nick and the six switches). A Windows location maps into the Wine
// prefix on Linux. The levels the mute box took away are kept in khub.txt through the settings store.
class GameSetup final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameSetup)
public:
    GameSetup(settings::Store &settings, const platform::WineSettings &wine, QObject *parent = nullptr);

    const platform::WineSettings &wine() const { return m_wine; }

    QString gameLocation() const { return m_gameLocation; }
    void setGameLocation(const QString &location);
    // Native paths.
    QString gameIniFile() const;
    QString gameFile(const QString &fileName) const; // "taunts.txt", "Demos", "Config.exe"
    QString gameProgram() const;                     // the executable itself

    GameSettings gameSettings() const { return m_settings; }
    void setGameSettings(const GameSettings &settings);
    // Reloads the settings from the INI at the current location.
    void reloadGameSettings();
    // Writes the settings into the INI (and applies the blank-nick rule); a failure says why.
    platform::SaveResult saveGameSettings();
    // What the player reads when the settings could not be saved.
    QString gameSettingsFailureMessage(const platform::SaveResult &result) const;
    // What the player is told at start about an INI the sidebar cannot show (saved as UTF-16 text: the
    // fields show the defaults instead), with what to do; empty when there is nothing to tell.
    QString gameIniStartProblem() const;

signals:
    void gameLocationChanged(const QString &location);
    void gameSettingsChanged();

private:
    settings::Store &m_store;
    platform::WineSettings m_wine;
    QString m_gameLocation;
    GameSettings m_settings;
};

} // namespace core
