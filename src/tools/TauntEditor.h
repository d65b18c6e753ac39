#pragma once

#include "platform/AtomicFile.h"
#include "tools/TauntFile.h"
#include "widgets/ToolWindow.h"

#include <QString>
#include <QTimer>

#include <array>

namespace core {
class GameSetup;
}
class QLineEdit;

namespace widgets {
class WindowKit;
}

namespace tools {

// The taunt editor: the 36 lines of taunts.txt beside the game in 36 fields (objectNames "Taunt_0" to
// "Taunt_35", their labels "TauntLabel_0" to "TauntLabel_35"), Save and Close. The fields are what
// the player sees; the lines as read are kept only so that a line the player did not edit goes back
// to the file byte for byte.
class TauntEditor final : public widgets::ToolWindow
{
    Q_OBJECT
public:
    static constexpr int kNoticeMs = 3000; // how long "Saved." stays

    // `save` writes taunts.txt; writeFileAtomically when not given.
    TauntEditor(core::GameSetup &game, widgets::WindowKit &kit, QWidget *parent = nullptr,
                platform::FileSaver save = nullptr);

    QLineEdit *tauntField(int index) const { return m_tauntFields.at(static_cast<std::size_t>(index)); }
    // The native path of the file this window reads and writes; empty when it refuses to.
    QString filePath() const { return m_path; }

public slots:
    void saveClicked();

private:
    void load();
    void setNotice(const QString &text);

    core::GameSetup &m_game;
    platform::FileSaver m_save;
    QString m_path;
    TauntLines m_readLines;
    std::array<QString, kTauntCount> m_shown; // each field's text right after the load
    std::array<QLineEdit *, kTauntCount> m_tauntFields{};
    QLabel *m_title = nullptr;
    QLabel *m_notice = nullptr;
    XPButton *m_saveButton = nullptr;
    XPButton *m_closeButton = nullptr;
    QTimer m_noticeTimer;
};

} // namespace tools
