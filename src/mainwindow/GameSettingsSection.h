#pragma once

#include "mainwindow/SidebarSection.h"

namespace core {
class GameLauncher;
class GameSetup;
class LaunchFields;
} // namespace core
namespace widgets {
class WindowKit;
}

namespace mainwindow {

// The game's own settings, read from and saved to the game INI: the nick, the modification, the
// switches (and the spectator box of the launch section), Save Settings and its "Saved." notice.
class GameSettingsSection final : public SidebarSection
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GameSettingsSection)
public:
    static constexpr int kTopTwips = 3795;
    static constexpr int kHeightTwips = 6300 - kTopTwips;
    static constexpr int kBoxWidthTwips = 2400;
    static constexpr ControlEntry kControls[] = {
        {u"Label7",
         300,
         3945,
         0,
         0,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Settings:")},
         {},
         {}},
        {u"Label10",
         300,
         4185,
         0,
         0,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Nick:")},
         {},
         {}},
        {u"nick",
         780,
         4185,
         1905,
         kFieldHeightTwips,
         verbatim("Major"),
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Nick Name")},
         {}},
        {u"Label6",
         300,
         4410,
         0,
         0,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Modification:")},
         {},
         {}},
        {u"modadi",
         1410,
         4410,
         1275,
         kFieldHeightTwips,
         {},
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection",
                            "Modification name in ..\\Varnok\\Mods directory")},
         {}},
        {u"sesler",
         315,
         4665,
         kBoxWidthTwips,
         240,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Mute Varnok")},
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Check this to close the sound.")},
         {}},
        {u"tamekran",
         315,
         4905,
         kBoxWidthTwips,
         240,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Full Screen")},
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Full Screen Varnok")},
         {}},
        {u"otoss",
         315,
         5145,
         kBoxWidthTwips,
         240,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Auto. ScreenShot")},
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection",
                            "Take screenshot automatically (in \"..\\Varnok\\Screens\" directory)")},
         {}},
        {u"otodemo",
         315,
         5385,
         kBoxWidthTwips,
         240,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Auto. Demo Record")},
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection",
                            "record demo at any moment (../varnok/demos/autodemo*.vrd)")},
         {}},
        {u"filelogging",
         315,
         5625,
         kBoxWidthTwips,
         240,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "File logging")},
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Your kill logs")},
         {}},
        {u"XPButton1",
         1020,
         5910,
         1530,
         285,
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Save Settings")},
         {QT_TRANSLATE_NOOP("mainwindow::GameSettingsSection", "Save Settings")},
         {}},
        // Beside Save Settings, empty until a save succeeded.
        {u"savedNotice", 120, 5955, 885, 240, {}, {}, {}},
    };
    static constexpr int kSavedNoticeMs = 3000;

    // `spectatorBox` stands in the launch section; its value is one of the game settings all the same.
    // The mod name is kept in `fields`; what could not be saved is told through `launcher`'s messages.
    GameSettingsSection(QWidget *sidebar, core::GameSetup &game, core::LaunchFields &fields,
                        core::GameLauncher &launcher, widgets::WindowKit &kit, QCheckBox *spectatorBox);

    // Reads the game INI at the current game location again and shows what it holds.
    void reloadGameSettings();

private:
    void showGameSettings();
    void takeGameSettings();
    // Save Settings: "Saved." for a moment, or a message naming the file that could not be written.
    void saveSettingsClicked();

    core::GameSetup &m_game;
    core::GameLauncher &m_launcher;
    QLineEdit *m_nickEdit = nullptr;
    QCheckBox *m_muteBox = nullptr;
    QCheckBox *m_fullScreenBox = nullptr;
    QCheckBox *m_autoScreenshotBox = nullptr;
    QCheckBox *m_autoDemoBox = nullptr;
    QCheckBox *m_fileLoggingBox = nullptr;
    QCheckBox *m_spectatorBox;
    QLabel *m_savedNotice = nullptr;
    QTimer *m_savedNoticeTimer = nullptr;
    bool m_updatingControls = false;
};

} // namespace mainwindow
