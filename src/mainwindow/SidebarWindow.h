#pragma once

#include "core/KestrunState.h"
#include "core/ListFile.h"
#include "startup/Settings.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class XPButton;
class Menu;
class DeferredNotes;
class DeleteUndo;
class RssPanel;
class SaveFailureNotice;
class ServerListPanel;
class SidebarDock;
namespace widgets {
class WindowKit;
}

// The sidebar: a borderless window at the right screen edge over the full height, kept below all
// other windows, sliding away when idle. It owns the program-wide state and shows it: the launch
// fields, the game settings, the clock, the notes; the menu panel is loaded with it and kept hidden.
class SidebarWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SidebarWindow)
public:
    // Design-time size in twips.
    static constexpr int kWidthTwips = 2880;
    static constexpr int kHeightTwips = 10860;
    // A sidebar that is never painted (covered at start) starts its status marks this long after loading.
    static constexpr int kStatusMarksLatestStartMs = 3000;

    // Shows `state`, which the session owns and which outlives the window.
    SidebarWindow(const startup::StartupContext &context, KestrunState &state, QWidget *parent = nullptr);
    // The same over a state of its own; `settings` owns khub.txt for the session and outlives the window.
    SidebarWindow(const startup::StartupContext &context, settings::Store &settings,
                  QWidget *parent = nullptr);
    ~SidebarWindow() override;

    KestrunState &state() { return *m_state; }
    widgets::WindowKit &kit() { return *m_kit; }
    ServerListPanel *serverPanel() const { return m_serverPanel; }
    RssPanel *newsPanel() const { return m_newsPanel; }
    Menu *menu() const { return m_menu; }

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
    void buildControls();
    void connectState();
    void loadStep(const startup::StartupContext &context);
    void place();
    // Puts the window where the idle slide has it, in the dock's work area.
    void positionWindow();
    // Slid away, the pointer anywhere on the strip brings the sidebar back.
    void pointerOnStrip();
    // Where the sidebar cannot dock: an ordinary window, and a note once saying why.
    void becomeOrdinaryWindow();
    void updateClock();
    void showGameSettings();
    void takeGameSettings();
    void applyIdle();
    void lowerSoon();
    // The favourites' status marks start after the first frame, or kStatusMarksLatestStartMs after
    // loading when no frame comes.
    void startStatusMarksOnce();
    // Save Settings: "Saved." for a moment, or a message naming the file that could not be written.
    void saveSettingsClicked();
    // True while the pointer is over the sidebar or any other shown window of the program.
    bool pointerOverOwnWindow() const;

    std::unique_ptr<KestrunState> m_ownState;
    KestrunState *m_state;
    widgets::WindowKit *m_kit = nullptr;
    SidebarDock *m_dock = nullptr;
    Menu *m_menu = nullptr;

    XPButton *m_menuButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_clockLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    XPButton *m_addServerButton = nullptr;
    XPButton *m_deleteServerButton = nullptr;
    QLineEdit *m_ipEdit = nullptr;
    QLineEdit *m_portEdit = nullptr;
    QLineEdit *m_passwordEdit = nullptr;
    QCheckBox *m_spectatorBox = nullptr;
    XPButton *m_serverInfoButton = nullptr;
    XPButton *m_joinButton = nullptr;
    XPButton *m_runGameButton = nullptr;
    QLineEdit *m_nickEdit = nullptr;
    QLineEdit *m_modEdit = nullptr;
    QCheckBox *m_muteBox = nullptr;
    QCheckBox *m_fullScreenBox = nullptr;
    QCheckBox *m_autoScreenshotBox = nullptr;
    QCheckBox *m_autoDemoBox = nullptr;
    QCheckBox *m_fileLoggingBox = nullptr;
    XPButton *m_saveSettingsButton = nullptr;
    QLabel *m_savedNotice = nullptr;
    QTimer *m_savedNoticeTimer = nullptr;
    XPButton *m_tauntEditorButton = nullptr;
    XPButton *m_demoPlayerButton = nullptr;
    XPButton *m_skinEditorButton = nullptr;
    XPButton *m_setupButton = nullptr;
    XPButton *m_foldNewsButton = nullptr;
    QLabel *m_loadingLabel = nullptr;
    XPButton *m_addFeedButton = nullptr;
    XPButton *m_deleteFeedButton = nullptr;
    QLineEdit *m_refreshMinutesEdit = nullptr;
    QLabel *m_notesLabel = nullptr;
    QPlainTextEdit *m_notesEdit = nullptr;
    QLabel *m_madeByLabel = nullptr;
    QLabel *m_ipLabel = nullptr;
    QLabel *m_passLabel = nullptr;
    QLabel *m_settingsLabel = nullptr;
    QLabel *m_nickLabel = nullptr;
    QLabel *m_modLabel = nullptr;
    QLabel *m_extrasLabel = nullptr;
    QLabel *m_feedsLabel = nullptr;
    QLabel *m_refreshLabel = nullptr;
    ServerListPanel *m_serverPanel = nullptr;
    RssPanel *m_newsPanel = nullptr;

    QTimer *m_feedRefreshTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
    QTimer *m_idleTimer = nullptr;
    QTimer *m_slideAwayTimer = nullptr;
    QTimer *m_slideBackTimer = nullptr;
    QTimer *m_notesSaveTimer = nullptr;

    int m_dateLabelCentre = 0;
    bool m_updatingControls = false;
    bool m_unloaded = false;
    bool m_sessionEnding = false;
    SaveFailureNotice *m_saveNotice = nullptr;
    DeferredNotes *m_notes = nullptr;
    DeleteUndo *m_deleteUndo = nullptr;
    bool m_lowerPending = false;
    bool m_statusMarksStarted = false;
    bool m_slidAway = false; // slid away and resting: the idle and clock timers stand still
};
