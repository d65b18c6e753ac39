#pragma once

#include "core/KestrunState.h"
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
class RssPanel;
class ServerListPanel;
namespace widgets {
class WindowKit;
}

// The sidebar: a borderless window at the right screen edge over the full height, kept below all
// other windows, sliding away when idle. It owns the program-wide state and shows it: the launch
// fields, the game settings, the clock, the notes; the menu panel is loaded with it and kept hidden.
class frmMain final : public QWidget
{
    Q_OBJECT
public:
    // Design-time size in twips.
    static constexpr int kWidthTwips = 2880;
    static constexpr int kHeightTwips = 10860;

    explicit frmMain(const startup::StartupContext &context, QWidget *parent = nullptr);
    ~frmMain() override;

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
    // Exit from the menu: unload step, then every window of the program closes.
    void exitProgram();

    // Placement in twips of the given screen size (left, top, height); the width stays.
    static QRect dockedRectTwips(int screenWidthTwips, int screenHeightTwips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectState();
    void loadStep(const startup::StartupContext &context);
    void place();
    void updateClock();
    void showGameSettings();
    void takeGameSettings();
    void applyIdle();
    void lowerSoon();

    std::unique_ptr<KestrunState> m_state;
    widgets::WindowKit *m_kit = nullptr;
    Menu *m_menu = nullptr;

    XPButton *m_kapat = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_saat = nullptr;
    QLabel *m_tarih = nullptr;
    XPButton *m_ekle = nullptr;
    XPButton *m_sil = nullptr;
    QLineEdit *m_ip = nullptr;
    QLineEdit *m_port = nullptr;
    QLineEdit *m_pass = nullptr;
    QCheckBox *m_spec = nullptr;
    XPButton *m_queryserv = nullptr;
    XPButton *m_joinserver = nullptr;
    XPButton *m_runvarnok = nullptr;
    QLineEdit *m_nick = nullptr;
    QLineEdit *m_modadi = nullptr;
    QCheckBox *m_sesler = nullptr;
    QCheckBox *m_tamekran = nullptr;
    QCheckBox *m_otoss = nullptr;
    QCheckBox *m_otodemo = nullptr;
    QCheckBox *m_filelogging = nullptr;
    XPButton *m_saveSettings = nullptr; // XPButton1
    XPButton *m_taedit = nullptr;
    XPButton *m_demopla = nullptr;
    XPButton *m_skinedit = nullptr;
    XPButton *m_setupvarnok = nullptr;
    XPButton *m_rssAcKapa = nullptr;
    QLabel *m_yukleniyor = nullptr;
    XPButton *m_addRss = nullptr;
    XPButton *m_delRss = nullptr;
    QLineEdit *m_refreshtime = nullptr;
    QLabel *m_label5 = nullptr;
    QPlainTextEdit *m_notlar = nullptr;
    QLabel *m_madeby = nullptr;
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

    QTimer *m_timer1 = nullptr;
    QTimer *m_zaman = nullptr;
    QTimer *m_timer3 = nullptr;
    QTimer *m_timer4 = nullptr;
    QTimer *m_timer2 = nullptr;

    int m_tarihCentre = 0;
    bool m_updatingControls = false;
    bool m_unloaded = false;
    bool m_lowerPending = false;
};
