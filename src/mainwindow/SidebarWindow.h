#pragma once

#include "core/ListFile.h"
#include "mainwindow/SidebarSection.h"
#include "mainwindow/SidebarServices.h"
#include "startup/Settings.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QPlainTextEdit;
class QTimer;
class Menu;
class DeferredNotes;
class DeleteUndo;
class RssPanel;
class SaveFailureNotice;
class ServerListPanel;
class SidebarDock;
namespace mainwindow {
class GameSettingsSection;
class HeaderSection;
class LaunchSection;
class NewsSection;
class ToolsSection;
} // namespace mainwindow
namespace widgets {
class WindowKit;
}
namespace platform {
class SecretStore;
}

// The sidebar: a borderless window at the right screen edge over the full height, kept below all
// other windows, sliding away when idle. It shows the session's services through its sections, top to bottom:
// the head with the clock, the launch fields with the server list, the game settings, the tools, the news and
// notes. The menu panel is loaded with it and kept hidden.
class SidebarWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarWindow)
public:
    // Design-time size in twips.
    static constexpr int kWidthTwips = mainwindow::SidebarSection::kSidebarWidthTwips;
    static constexpr int kHeightTwips = mainwindow::SidebarSection::kSidebarHeightTwips;
    // A sidebar that is never painted (covered at start) starts its status marks this long after loading.
    static constexpr int kStatusMarksLatestStartMs = 3000;

    // Shows `services`, which the session owns and which outlive the window.
    SidebarWindow(const startup::StartupContext &context, const mainwindow::SidebarServices &services,
                  QWidget *parent = nullptr);
    ~SidebarWindow() override;

    widgets::WindowKit &kit() { return *m_kit; }
    ServerListPanel *serverPanel() const { return m_serverPanel; }
    RssPanel *newsPanel() const;
    Menu *menu() const { return m_menu; }
    // Lets the Remember box beside Pass keep passwords in `store`, which outlives the window. Without
    // it the box stays disabled.
    void rememberPasswordsIn(platform::SecretStore &store);

    // Reloads the game settings from the game INI at the current location.
    void reloadGameSettings();
    // The unload step: server list, feed list and notes back to the data folder. Runs once; false when
    // a file could not be written (the player is told which).
    bool unloadStep();
    // Writes each of the three data files whose content changed since it was loaded or last saved; a
    // file nobody changed is not touched. False when a write failed; `tellPlayer` names the file in a
    // message (off at the end of the session, when nobody could answer it).
    bool saveChangedFiles(bool tellPlayer);
    // The end of a session nobody can answer for (SIGTERM, SIGHUP): everything saved once more, a
    // failure said on stderr only, and no box from here on, also not when the window closes.
    void endSessionQuietly();
    SaveFailureNotice *saveFailureNotice() const { return m_saveNotice; }
    // The notes as typed, every character kept (the editor's plain text would turn no-break spaces
    // into spaces).
    QString notesText() const;
    // Exit from the menu: unload step, then every window of the program closes.
    void exitProgram();

    // What the sidebar says, once, where the desktop lets it not dock.
    static QString dockingUnavailableNote();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMessagesInBoxes();
    // The start-up values into the fields and the game, the flags and the idle slide afresh.
    void applyStartup(const startup::StartupFields &values);
    void buildSections();
    void connectState();
    void connectIdleTimers();
    // The server and feed files into their lists, each change of a list saved at once.
    void loadListFiles();
    // The server list on the launch section; its status marks start after the first frame.
    void buildServerList();
    // The notes, read when the editor first shows, saved soon after typing stops.
    void setUpNotes();
    // Tab goes down the sidebar as it reads.
    void chainTabOrder();
    // The menu panel, loaded hidden.
    void loadMenu();
    void place();
    // Puts the window where the idle slide has it, in the dock's work area.
    void positionWindow();
    // Slid away, the pointer anywhere on the strip brings the sidebar back.
    void pointerOnStrip();
    // Where the sidebar cannot dock: an ordinary window, and a note once saying why.
    void becomeOrdinaryWindow();
    void applyIdle();
    void lowerSoon();
    // The favourites' status marks start after the first frame, or kStatusMarksLatestStartMs after
    // loading when no frame comes.
    void startStatusMarksOnce();
    // True while the pointer is over the sidebar or any other shown window of the program.
    bool pointerOverOwnWindow() const;

    mainwindow::SidebarServices m_services;
    core::SidebarPresence &m_presence;
    widgets::WindowKit *m_kit = nullptr;
    SidebarDock *m_dock = nullptr;
    Menu *m_menu = nullptr;

    mainwindow::HeaderSection *m_header = nullptr;
    mainwindow::LaunchSection *m_launch = nullptr;
    mainwindow::GameSettingsSection *m_gameSettings = nullptr;
    mainwindow::ToolsSection *m_tools = nullptr;
    mainwindow::NewsSection *m_news = nullptr;
    ServerListPanel *m_serverPanel = nullptr;

    QTimer *m_idleTimer = nullptr;
    QTimer *m_slideAwayTimer = nullptr;
    QTimer *m_slideBackTimer = nullptr;
    QTimer *m_notesSaveTimer = nullptr;

    bool m_unloaded = false;
    bool m_sessionEnding = false;
    SaveFailureNotice *m_saveNotice = nullptr;
    DeferredNotes *m_notes = nullptr;
    DeleteUndo *m_deleteUndo = nullptr;
    bool m_lowerPending = false;
    bool m_statusMarksStarted = false;
    bool m_slidAway = false; // slid away and resting: the idle and clock timers stand still
};
