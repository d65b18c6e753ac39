#pragma once

#include "platform/Profile.h"
#include "platform/SaveResult.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>

#include <array>
#include <functional>

// The one owner of the program's settings file (khub.txt, section [kHub]). Every key is declared once
// in the table below with its name, type, default and range; the rest of the program reads and writes
// through typed accessors. Changes are kept in memory and written together a moment after the last
// one, so typing into a field replaces the file once, not once per keystroke; save() writes at once
// (first run, launching the game, the end of the session), and the destructor saves what is left.
namespace settings {

enum class Key {
    FirstRun,              // ilk: "1" until the game has been located once
    GameLocation,          // konum: full path of the game executable
    RefreshMinutes,        // yenile: news refresh period in minutes, as the player typed it
    ModName,               // mod: mod name; "---" is no mod
    HideWhenIdle,          // gizle: "1" hides the sidebar when inactive
    StartAtLogin,          // baslangic: the start-at-login box, written only
    WineProgram,           // wine: Linux, the wine program (empty: from PATH)
    WinePrefix,            // wineprefix: Linux, the prefix (empty: $WINEPREFIX, ~/.wine)
    VolumeBeforeMute,      // volumeBeforeMute: the game's [SOUND] Volume before the mute box; empty: unknown
    MusicVolumeBeforeMute, // musicVolumeBeforeMute: the same for Music_Volume
    StatusEvery,           // statusEvery: seconds between the favourites' status sweeps; 0: none
    FriendNotifications,   // friendNotifications: "1" tells on the desktop when a friend starts playing
};

enum class Type {
    Flag,   // "1" or "0"
    Number, // a whole number within [minimum, maximum]
    Text,   // printable ASCII, at most 99 characters, as every settings read has always delivered
    Path,   // a path: up to 4096 bytes of the ANSI code page, letters outside ASCII kept
};

struct KeyInfo
{
    Key key;
    QStringView name;
    QStringView fallback; // the value a missing key reads as
    Type type;
    int minimum = 0;
    int maximum = 0;
};

inline constexpr QStringView kSection = u"kHub";

inline constexpr std::array<KeyInfo, 12> kKeys{{
    {Key::FirstRun, u"ilk", u"1", Type::Flag},
    {Key::GameLocation, u"konum", u"0", Type::Text},
    {Key::RefreshMinutes, u"yenile", u"60", Type::Number, 1, 10080},
    {Key::ModName, u"mod", u"---", Type::Text},
    {Key::HideWhenIdle, u"gizle", u"1", Type::Flag},
    {Key::StartAtLogin, u"baslangic", u"0", Type::Flag},
    {Key::WineProgram, u"wine", u"", Type::Path},
    {Key::WinePrefix, u"wineprefix", u"", Type::Path},
    {Key::VolumeBeforeMute, u"volumeBeforeMute", u"", Type::Text},
    {Key::MusicVolumeBeforeMute, u"musicVolumeBeforeMute", u"", Type::Text},
    {Key::StatusEvery, u"statusEvery", u"60", Type::Number, 0, 86400},
    {Key::FriendNotifications, u"friendNotifications", u"1", Type::Flag},
}};

constexpr const KeyInfo &info(Key key)
{
    return kKeys[static_cast<std::size_t>(key)];
}

class Store final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Store)
public:
    // Writes the batched keys into the file: one read and at most one replacement.
    using Writer = std::function<platform::SaveResult(const QString &file,
                                                      const QList<platform::ProfileEntry> &entries)>;
    static constexpr int kDefaultDelayMs = 1500;

    // Nothing is read until load(). `writer` empty: the profile engine's batch write.
    explicit Store(const QString &file, Writer writer = {}, QObject *parent = nullptr);
    ~Store() override;

    QString file() const { return m_file; }
    // Reads every key from the file in one go; keys set and not yet saved keep their new values.
    void load();

    QString text(Key key) const;
    bool flag(Key key) const;  // the text is "1"
    int number(Key key) const; // within the key's range; a text that is no number reads as the default
    void setText(Key key, const QString &value);
    void setFlag(Key key, bool on);
    void setNumber(Key key, int value);

    // How long after the last change the file is written.
    void setDelay(int milliseconds) { m_timer.setInterval(milliseconds); }
    bool hasUnsavedChanges() const { return !m_pending.isEmpty(); }
    // Writes the changes not yet saved, now. Keys that could not be written stay pending.
    platform::SaveResult save();

signals:
    // A save made by the timer failed; the reason says why.
    void saveFailed(const QString &reason);

private:
    std::array<QString, kKeys.size()> m_values;
    QList<Key> m_pending; // in the order of their first change since the last save
    QString m_file;
    Writer m_writer;
    QTimer m_timer;
};

} // namespace settings
