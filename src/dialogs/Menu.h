#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class KestrunState;
class QCheckBox;
class QLineEdit;
class XPButton;

namespace platform {
class Autostart;
}

// The menu panel beside the sidebar: locate the game again, hide when inactive, start with the
// desktop session, About and Exit. Loaded once with the main window and only shown and hidden after;
// its boxes keep their state for the whole run.
class Menu final : public QWidget
{
    Q_OBJECT
public:
    // Asks the player for the game executable; nullopt when the dialog was cancelled.
    using FileChooser = std::function<std::optional<QString>()>;

    explicit Menu(KestrunState &state, QWidget *parent = nullptr);
    ~Menu() override;

    // The load step: frame lines, `konum` from the game location, `hideinac` from the hiding timer.
    void Form_Load();
    // The main window's menu button: show beside the sidebar or hide, keeping `Menuacik` in step.
    void toggle();
    void hidePanel();

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    void setAutostart(std::unique_ptr<platform::Autostart> autostart);

signals:
    // Exit: the main window runs its unload step and the program ends.
    void exitRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void findVarnok();
    void hideWhenInactiveChanged(bool checked);
    void startWithWindowsChanged(bool checked);

    KestrunState &m_state;
    XPButton *m_konumayarla;
    QCheckBox *m_hideinac;
    QCheckBox *m_startup;
    XPButton *m_hakkinda;
    XPButton *m_cikis;
    QLineEdit *m_konum;
    FileChooser m_chooser;
    std::unique_ptr<platform::Autostart> m_autostart;
};
