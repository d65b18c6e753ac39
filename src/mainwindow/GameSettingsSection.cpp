/*
 * Keeps the game setting controls and core::GameSetup in step in both directions. An edit runs
 * through takeGameSettings, which sends the whole set to the setup; a change signalled by the
 * setup returns through showGameSettings, with m_updatingControls keeping that refresh from
 * counting as an edit. Saving is a separate step on the Save button. The mod name takes another
 * route: its field is mirrored with core::LaunchFields.
 */
#include "mainwindow/GameSettingsSection.h"

#include "core/GameLauncher.h"
#include "core/GameSetup.h"
#include "core/LaunchFields.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

using widgets::WindowKit;

namespace mainwindow {

namespace {

// The settings hold a switch as a number: 0 clear, 1 checked, 2 grayed. showCheckBoxValue is the
// inverse and must keep the same mapping.
int checkBoxValue(const QCheckBox *box)
{
    switch (box->checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    }
    // Reached only by a value outside the enum; it counts as clear.
    return 0;
}

void showCheckBoxValue(QCheckBox *box, int value)
{
    // Grayed (2) is only ever set from the file; a click then cycles back to clear and checked.
    box->setTristate(value == 2);
    // A number other than 1 or 2 shows as clear, so a stored 7 would be read back as 0 at the next
    // edit of any control.
    box->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
}

} // namespace

// The spectator box is handed in, not created here, yet it is shown, read and connected like the
// section's own boxes.
GameSettingsSection::GameSettingsSection(QWidget *sidebar, core::GameSetup &game, core::LaunchFields &fields,
                                         core::GameLauncher &launcher, WindowKit &kit,
                                         QCheckBox *spectatorBox)
    : SidebarSection(sidebar, kTopTwips, kHeightTwips, kControls), m_game(game), m_launcher(launcher),
      m_spectatorBox(spectatorBox)
{
    QLabel *settingsLabel = label(u"Label7");
    QLabel *nickLabel = label(u"Label10");
    m_nickEdit = field(u"nick");
    QLabel *modLabel = label(u"Label6");
    QLineEdit *modEdit = field(u"modadi");
    m_muteBox = box(u"sesler");
    m_fullScreenBox = box(u"tamekran");
    // Set before stateChanged is connected below, so this starting value is not sent to the setup
    // as an edit.
    m_fullScreenBox->setChecked(true);
    m_autoScreenshotBox = box(u"otoss");
    m_autoDemoBox = box(u"otodemo");
    m_fileLoggingBox = box(u"filelogging");
    XPButton *save = button(u"XPButton1");
    // A short notice, gone after a few seconds, as the taunt editor's "Saved.".
    m_savedNotice = label(u"savedNotice");
    m_savedNoticeTimer = new QTimer(this);
    m_savedNoticeTimer->setSingleShot(true);
    m_savedNoticeTimer->setInterval(kSavedNoticeMs);
    connect(m_savedNoticeTimer, &QTimer::timeout, m_savedNotice, &QLabel::clear);

    mirrorField(modEdit, fields, &core::LaunchFields::setModName, &core::LaunchFields::modNameChanged);
    connect(&game, &core::GameSetup::gameSettingsChanged, this, &GameSettingsSection::showGameSettings);
    connect(m_nickEdit, &QLineEdit::textChanged, this, &GameSettingsSection::takeGameSettings);
    for (QCheckBox *c :
         {m_muteBox, m_fullScreenBox, m_autoScreenshotBox, m_autoDemoBox, m_fileLoggingBox, m_spectatorBox})
        connect(c, &QCheckBox::stateChanged, this, &GameSettingsSection::takeGameSettings);
    connect(save, &QAbstractButton::clicked, this, &GameSettingsSection::saveSettingsClicked);

    // Idle resets: mouse moves over the captions, the nick, the switches and Save; keys in the mod field.
    for (QWidget *w : std::initializer_list<QWidget *>{settingsLabel, nickLabel, modLabel, m_nickEdit,
                                                       m_muteBox, m_fullScreenBox, m_autoScreenshotBox,
                                                       m_autoDemoBox, m_fileLoggingBox, save})
        kit.watch(w, WindowKit::MouseMove);
    kit.watch(modEdit, WindowKit::KeyPress);
}

// Refreshes the controls directly, so they are right even if the reload signals no change.
void GameSettingsSection::reloadGameSettings()
{
    m_game.reloadGameSettings();
    showGameSettings();
}

void GameSettingsSection::showGameSettings()
{
    const core::GameSettings g = m_game.gameSettings();
    // The setters below emit their change signals at once. Without the flag, a new nick would make
    // takeGameSettings read the boxes while they still show old values and send that mixture back
    // to the setup.
    m_updatingControls = true;
    // setText moves the cursor to the end even for equal text, which would disturb typing in the
    // middle of the nick when an edit leads back here.
    if (m_nickEdit->text() != g.nick)
        m_nickEdit->setText(g.nick);
    showCheckBoxValue(m_autoDemoBox, g.autoDemo);
    showCheckBoxValue(m_autoScreenshotBox, g.autoScreenshot);
    showCheckBoxValue(m_fullScreenBox, g.fullScreen);
    showCheckBoxValue(m_fileLoggingBox, g.fileLogging);
    showCheckBoxValue(m_spectatorBox, g.spectator);
    showCheckBoxValue(m_muteBox, g.muted);
    m_updatingControls = false;
}

void GameSettingsSection::takeGameSettings()
{
    if (m_updatingControls)
        return;
    // Built afresh from the controls on every edit. A field added to GameSettings must be read
    // here and shown in showGameSettings, or each edit would reset it to its default.
    core::GameSettings g;
    g.nick = m_nickEdit->text();
    g.autoDemo = checkBoxValue(m_autoDemoBox);
    g.autoScreenshot = checkBoxValue(m_autoScreenshotBox);
    g.fullScreen = checkBoxValue(m_fullScreenBox);
    g.fileLogging = checkBoxValue(m_fileLoggingBox);
    g.spectator = checkBoxValue(m_spectatorBox);
    g.muted = checkBoxValue(m_muteBox);
    m_game.setGameSettings(g);
}

void GameSettingsSection::saveSettingsClicked()
{
    if (const platform::SaveResult result = m_game.saveGameSettings(); !result) {
        // Removes a "Saved." left from an earlier click, so it does not stand beside the failure
        // message.
        m_savedNotice->clear();
        m_launcher.showMessage(m_game.gameSettingsFailureMessage(result));
        return;
    }
    m_savedNotice->setText(tr("Saved."));
    fitCaption(m_savedNotice);
    // Starting a running timer restarts it, so a second save shows its notice for the full time.
    m_savedNoticeTimer->start();
}

} // namespace mainwindow
