/*
 * Keeps the stored game location as the one source of every game path: each is derived from it on
 * request, so none can go stale. Settings travel from the INI into a held copy and back, and the
 * setters emit only on a real change. A new location does not reread the INI; reloadGameSettings()
 * must follow for the held settings to match it.
 */
#include "core/GameSetup.h"

#include "platform/Profile.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace core {

GameSetup::GameSetup(settings::Store &settings, const platform::WineSettings &wine, QObject *parent)
    : QObject(parent), m_store(settings), m_wine(wine)
{
}

void GameSetup::setGameLocation(const QString &location)
{
    if (location == m_gameLocation)
        return;
    m_gameLocation = location;
    emit gameLocationChanged(location);
}

QString GameSetup::gameIniFile() const
{
    // The name is changed first and the result mapped to a native path afterwards, because the
    // replacement rules work on the location as stored.
    return platform::nativePathFromWindows(gameIniPath(m_gameLocation), m_wine);
}

QString GameSetup::gameFile(const QString &fileName) const
{
    return platform::nativePathFromWindows(besideGame(m_gameLocation, fileName), m_wine);
}

QString GameSetup::gameProgram() const
{
    return platform::nativePathFromWindows(m_gameLocation, m_wine);
}

void GameSetup::setGameSettings(const GameSettings &settings)
{
    if (settings == m_settings)
        return;
    m_settings = settings;
    emit gameSettingsChanged();
}

void GameSetup::reloadGameSettings()
{
    setGameSettings(readGameSettings(gameIniFile()));
}

platform::SaveResult GameSetup::saveGameSettings()
{
    // Works on a copy because the write may change the nick; setGameSettings() then sees the
    // difference and emits. With file volumes 80 and 60, a save that mutes turns `remembered` into
    // 80 and 60, which differs from `before` and is stored.
    GameSettings written = m_settings;
    const SoundLevels before = {m_store.text(settings::Key::VolumeBeforeMute),
                                m_store.text(settings::Key::MusicVolumeBeforeMute)};
    SoundLevels remembered = before;
    const platform::SaveResult result = writeGameSettings(gameIniFile(), written, &remembered);
    // After a failed write the remembered levels stay as they were.
    if (result.ok() && remembered != before) {
        m_store.setText(settings::Key::VolumeBeforeMute, remembered.volume);
        m_store.setText(settings::Key::MusicVolumeBeforeMute, remembered.musicVolume);
        // The game's levels are gone from its file now: keeping them must not wait for a pause.
        m_store.save();
    }
    setGameSettings(written); // the blank-nick rule shows "Kestrun" in the field from now on
    return result;
}

QString GameSetup::gameSettingsFailureMessage(const platform::SaveResult &result) const
{
    return tr("Cannot write the game's settings to %1: %2")
        .arg(QDir::toNativeSeparators(gameIniFile()), result.reason());
}

QString GameSetup::gameIniStartProblem() const
{
    if (m_gameLocation.isEmpty())
        return QString();
    const QString ini = gameIniFile();
    if (platform::checkIniFile(ini) != platform::IniFileCheck::Utf16)
        return QString();
    return tr("The game's settings file is saved as UTF-16 text, which Kestrun cannot read: %1. The "
              "settings shown are the defaults, not the game's. Save the file as ANSI text (in a text "
              "editor), then start Kestrun again.")
        .arg(QDir::toNativeSeparators(ini));
}

} // namespace core
