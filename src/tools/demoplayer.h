#pragma once

#include "tools/ToolWindow.h"

#include <QTimer>

class KestrunState;
class QCheckBox;
class QLineEdit;
class QListWidget;

// The demo player: lists the demos in the game's Demos folder and starts the game on the chosen one
// with the speed, Free Cam and No Texts options. List1 is a plain Qt list; File1 is a hidden list of
// the folder's file names that List1 is filled from.
class demoplayer final : public tools::ToolWindow
{
    Q_OBJECT
public:
    // The main window's Demo Player button: shows the open player, or opens a new one.
    static demoplayer *open(KestrunState &state, QWidget *parent = nullptr);

    static constexpr int kNoticeMs = 3000;

    explicit demoplayer(KestrunState &state, QWidget *parent = nullptr);

    QString demoFolder() const { return m_folder; } // native path; empty when refused

public slots:
    void Label2_Click(); // Play Demo
    void Label7_Click(); // Refresh

private:
    void Form_Load();
    void fillList();
    void Timer1_Timer();
    void showWarning(const QString &text);

    KestrunState &m_state;
    QString m_folder;
    QListWidget *m_file1 = nullptr;
    QListWidget *m_list1 = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLineEdit *m_text1 = nullptr;
    QCheckBox *m_freecam = nullptr;
    QCheckBox *m_yazilar = nullptr;
    QLabel *m_uyari = nullptr;
    QTimer m_timer1;
};
