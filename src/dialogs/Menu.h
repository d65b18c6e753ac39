#pragma once

#include "widgets/ToolWindow.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class XPButton;

namespace core {
class GameSetup;
class SidebarPresence;
class StatusInterval;
} // namespace core
namespace platform {
class Autostart;
}
namespace settings {
class Store;
}
namespace widgets {
class WindowKit;
}

// The menu panel beside the sidebar: locate the game again, hide when inactive, start with the
// desktop session, how often the favourites' statuses are asked, About and Exit. Loaded once with the main
// window and only shown and hidden after; its boxes keep their state for the whole run.
class Menu final : public widgets::ToolWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Menu)
public:
    // Asks the player for the game executable; nullopt when the dialog was cancelled.
    using FileChooser = std::function<std::optional<QString>()>;

    // `dataDir` is the data folder the program runs with, for the entry that starts it at login.
    Menu(core::GameSetup &game, core::SidebarPresence &presence, core::StatusInterval &statusInterval,
         settings::Store &settings, const QString &dataDir, widgets::WindowKit &kit,
         QWidget *parent = nullptr);
    ~Menu() override;

    // The load step: `konum` from the game location, `hideinac` from the hiding timer, `startup`
    // from the autostart entry, the status refresh choice from the settings.
    void load();
    // The main window's menu button: show beside the sidebar or hide, keeping the menu-open flag in step.
    void toggle();
    void hidePanel();

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    void setAutostart(std::unique_ptr<platform::Autostart> autostart);

protected:
    // Escape hides the panel as the menu button does.
    void keyPressEvent(QKeyEvent *event) override;

signals:
    // Exit: the main window runs its unload step and the program ends.
    void exitRequested();
    // Friends: the sidebar opens the friends window, which lists them with where they play.
    void friendsRequested();

private:
    void findVarnok();
    void hideWhenInactiveChanged(bool checked);
    void startWithWindowsChanged(bool checked);
    // Places the controls for the design width plus the width the captions need beyond it.
    void layOut();
    void makeRoomForCaptions();
    // The entry for this program and its data folder, made on first use unless a test set one.
    platform::Autostart &autostart();

    core::GameSetup &m_game;
    core::SidebarPresence &m_presence;
    core::StatusInterval &m_statusInterval;
    settings::Store &m_settings;
    QString m_dataDir;
    widgets::WindowKit &m_kit;
    XPButton *m_findGameButton;
    QCheckBox *m_hideWhenInactiveBox;
    QCheckBox *m_startWithWindowsBox;
    QLabel *m_statusCaption;
    QButtonGroup *m_statusEveryChoices; // ids: seconds, 0 for Off
    XPButton *m_aboutButton;
    XPButton *m_exitButton;
    QCheckBox *m_friendNotificationsBox; // stored as friendNotifications
    XPButton *m_friendsButton;
    FileChooser m_chooser;
    std::unique_ptr<platform::Autostart> m_autostart;
    int m_extraWidthTwips = 0; // beyond the design width, for captions of a longer language
};
