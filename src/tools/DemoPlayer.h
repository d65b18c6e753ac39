#pragma once

#include "widgets/ToolWindow.h"

#include <QTimer>

namespace core {
class GameLauncher;
class GameSetup;
} // namespace core
class QCheckBox;
class QLineEdit;
class QListWidget;

namespace widgets {
class WindowKit;
}

namespace tools {

// The demo player: lists the demos in the game's Demos folder and starts the game on the chosen one
// with the speed, Free Cam and No Texts options. The demo list ("List1") is a plain Qt list, filled
// from a hidden list of the folder's file names ("File1").
class DemoPlayer final : public widgets::ToolWindow
{
    Q_OBJECT
public:
    static constexpr int kNoticeMs = 3000;

    DemoPlayer(core::GameSetup &game, core::GameLauncher &launcher, widgets::WindowKit &kit,
               QWidget *parent = nullptr);

    QString demoFolder() const { return m_folder; } // native path; empty when refused
    // The demo Play starts: the last one picked in the list; empty until one is.
    QString pickedDemo() const { return m_pickedDemo; }

public slots:
    void playClicked();
    void refreshClicked();

private:
    void load();
    void fillList();
    void hideWarning();
    void showWarning(const QString &text);

    core::GameSetup &m_game;
    core::GameLauncher &m_launcher;
    QString m_folder;
    QListWidget *m_fileList = nullptr;
    QListWidget *m_demoList = nullptr;
    QString m_pickedDemo;
    QLineEdit *m_speedField = nullptr;
    QCheckBox *m_freeCamBox = nullptr;
    QCheckBox *m_noTextsBox = nullptr;
    QLabel *m_warning = nullptr;
    QTimer m_warningTimer;
};

} // namespace tools
