#pragma once

#include "tools/TauntFile.h"
#include "tools/ToolWindow.h"

#include <QString>
#include <QTimer>

#include <array>

class KestrunState;
class QLineEdit;

// The taunt editor: the 36 lines of taunts.txt beside the game in 36 fields (objectNames "Taunt_0" to
// "Taunt_35", their labels "TauntLabel_0" to "TauntLabel_35"), Save and Close. The fields are what
// the player sees; the lines as read are kept only so that a line the player did not edit goes back
// to the file byte for byte.
class taeditor final : public tools::ToolWindow
{
    Q_OBJECT
public:
    // The main window's Taunt Editor button: shows the open editor, or opens a new one.
    static taeditor *open(KestrunState &state, QWidget *parent = nullptr);

    static constexpr int kNoticeMs = 3000; // how long "Saved." stays

    explicit taeditor(KestrunState &state, QWidget *parent = nullptr);

    QLineEdit *Taunt(int index) const { return m_taunt.at(static_cast<std::size_t>(index)); }
    // The native path of the file this window reads and writes; empty when it refuses to.
    QString filePath() const { return m_path; }

public slots:
    void kaydet_Click();

private:
    void Form_Load();
    void Timer1_Timer();
    void setNotice(const QString &text);

    KestrunState &m_state;
    QString m_path;
    tools::TauntLines m_read;
    std::array<QString, tools::kTauntCount> m_shown; // each field's text right after the load
    std::array<QLineEdit *, tools::kTauntCount> m_taunt{};
    QLabel *m_title = nullptr;
    QLabel *m_saved = nullptr;
    XPButton *m_kaydet = nullptr;
    XPButton *m_kapat = nullptr;
    QTimer m_timer1;
};
