/*
 * Shows the demos found beside the game and starts the game on the chosen one. The constructor
 * builds the controls once; load() then puts them into their starting state and fillList() reads
 * the folder, and Refresh runs the same pair again. A selection is remembered in m_pickedDemo,
 * which playClicked() checks and hands to the launcher with the speed and the two boxes. Notices
 * share one label and one timer: those about a click vanish by themselves, those about the folder
 * stay.
 */
#include "tools/DemoPlayer.h"

#include "core/GameLauncher.h"
#include "core/GameSetup.h"
#include "platform/WinePaths.h"
#include "tools/DemoList.h"
#include "tools/GamePaths.h"
#include "widgets/CaptionFit.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace Qt::Literals::StringLiterals;

namespace tools {

namespace {

// In twips, like the positions below: at 96 DPI the window is 264 by 352 pixels.
constexpr int kWidth = 3960;
constexpr int kHeight = 5280;

} // namespace

// The game setup and the launcher are kept by reference, and the kit is used only while the
// controls are built. The call to load() has to stay last, because it uses the lists, the fields
// and the warning label.
DemoPlayer::DemoPlayer(core::GameSetup &game, core::GameLauncher &launcher, widgets::WindowKit &kit,
                       QWidget *parent)
    : ToolWindow(parent), m_game(game), m_launcher(launcher)
{
    setObjectName(u"demoplayer"_s);
    // Closing deletes the window, so it must be created with new and its pointer not used after a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    widgets::style::applyToolFields(this);
    setDraggable(true);
    // The window talks to the state on every click; it cannot outlive it.
    connect(&m_launcher, &QObject::destroyed, this, &QWidget::close);
    setWindowTitle(tr("Demo Player"));
    resizeTwips(kWidth, kHeight);
    setFrame(Frame::Inset, widgets::style::toolFrameLine());
    const auto watch = [&kit](QWidget *w) { kit.watch(w, widgets::WindowKit::MouseMove); };
    watch(this);

    QLabel *title = makeLabel(u"Label1"_s, u"\n"_s + tr("Demo Player"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    placeTwips(title, 240, 60, 3000, 600);
    watch(title);

    XPButton *closeButton = makeCloseButton();
    placeTwips(closeButton, 3420, 120, 270, 270);
    watch(closeButton);

    QLabel *demosCaption = makeLabel(u"Label8"_s, tr("Demos :"));
    placeTwips(demosCaption, 240, 720, 1500, 255);
    watch(demosCaption);

    // Holds the unfiltered file names and stays hidden; its place in the window is what fillList()
    // gives to the visible list.
    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(u"File1"_s);
    placeTwips(m_fileList, 240, 1000, 3420, 2460);
    watch(m_fileList);
    // A list's mouse events arrive at its viewport, so watching the list alone would miss movement
    // over the rows.
    watch(m_fileList->viewport());

    m_demoList = new QListWidget(this);
    m_demoList->setObjectName(u"List1"_s);
    m_demoList->setAccessibleName(tr("Demos"));
    m_demoList->setStyleSheet(u"QListWidget { background: white; color: black; }"_s);
    watch(m_demoList);
    watch(m_demoList->viewport());
    // Keyboard choices count as much as clicks; a focus change alone picks nothing.
    connect(m_demoList, &QListWidget::itemSelectionChanged, this, [this] {
        // An emptied selection leaves the last pick standing, which is why load() clears
        // m_pickedDemo itself.
        const QList<QListWidgetItem *> picked = m_demoList->selectedItems();
        if (!picked.isEmpty())
            m_pickedDemo = picked.first()->text();
    });

    QLabel *speedCaption = makeLabel(u"Label3"_s, tr("Speed :"));
    placeTwips(speedCaption, 240, 3600, 900, 285);
    watch(speedCaption);
    m_speedField = new QLineEdit(this);
    m_speedField->setObjectName(u"Text1"_s);
    m_speedField->setAccessibleName(tr("Speed"));
    // Three characters allow plain numbers up to 999.
    m_speedField->setMaxLength(3);
    speedCaption->setBuddy(m_speedField);
    placeTwips(m_speedField, 1140, 3585, 540, 285);
    watch(m_speedField);
    QLabel *percentSign = makeLabel(u"Label4"_s, tr("%", "the speed is in percent"));
    placeTwips(percentSign, 1740, 3600, 300, 285);
    watch(percentSign);

    m_freeCamBox = new QCheckBox(tr("Free Cam"), this);
    m_freeCamBox->setObjectName(u"freecam"_s);
    placeTwips(m_freeCamBox, 240, 3960, 1800, 255);
    watch(m_freeCamBox);
    m_noTextsBox = new QCheckBox(tr("No Texts"), this);
    m_noTextsBox->setObjectName(u"yazilar"_s);
    placeTwips(m_noTextsBox, 2100, 3960, 1560, 255);
    watch(m_noTextsBox);

    m_warning = makeLabel(u"uyari"_s, tr("Select a demo first."));
    m_warning->setStyleSheet(u"QLabel { color: yellow; }"_s);
    m_warning->setWordWrap(true);
    placeTwips(m_warning, 240, 4260, 3420, 420);
    watch(m_warning);

    XPButton *refresh = makeButton(u"Label7"_s, tr("Refresh", "read the Demos folder again"));
    placeTwips(refresh, 240, 4740, 1560, 330);
    connect(refresh, &QAbstractButton::clicked, this, &DemoPlayer::refreshClicked);
    watch(refresh);
    XPButton *play = makeButton(u"Label2"_s, tr("Play Demo"));
    placeTwips(play, 2100, 4740, 1560, 330);
    connect(play, &QAbstractButton::clicked, this, &DemoPlayer::playClicked);
    watch(play);

    // Captions in a longer language get a smaller font where they would not fit.
    for (QLabel *caption : {demosCaption, speedCaption})
        widgets::fitLabel(caption);
    for (QCheckBox *box : {m_freeCamBox, m_noTextsBox})
        widgets::fitCheckBox(box);

    // The timer is a member with a parent. It is destroyed before the base class deletes its
    // children and takes itself off that list, so it is not deleted twice.
    m_warningTimer.setParent(this); // found by name like any other control
    m_warningTimer.setObjectName(u"Timer1"_s);
    m_warningTimer.setInterval(kNoticeMs);
    connect(&m_warningTimer, &QTimer::timeout, this, &DemoPlayer::hideWarning);

    load();
}

void DemoPlayer::load()
{
    // Stopped first: a timer still running from an earlier click would otherwise hide the folder
    // notice that fillList() may show, which is meant to stay.
    m_warningTimer.stop();
    m_warning->hide();
    m_warning->setText(tr("Select a demo first."));
    m_pickedDemo.clear();
    m_speedField->setText(u"100"_s);
    m_freeCamBox->setChecked(false);
    m_noTextsBox->setChecked(false);
    fillList();
}

// Both lists are emptied before the folder is looked at, so a failure leaves no names from an
// earlier read. The notices here start no timer and remain until another notice or the next load()
// replaces them.
void DemoPlayer::fillList()
{
    m_fileList->hide();
    // The visible list gets its position and size only here, from the hidden one.
    m_demoList->setGeometry(m_fileList->geometry());
    m_fileList->clear();
    m_demoList->clear();

    const QString windowsFolder = demosFolder(m_game.gameLocation());
    if (windowsFolder.isEmpty()) {
        m_folder.clear();
        showWarning(tr("The game location does not end in Varnok.exe, so there is no Demos folder."));
        return;
    }
    // The folder is worked out as a Windows path and has to be mapped into the Wine prefix before
    // Qt can read it.
    m_folder = platform::nativePathFromWindows(windowsFolder, m_game.wine());
    const std::optional<QStringList> files = listDemoFiles(m_folder);
    if (!files) {
        showWarning(tr("No Demos folder beside the game yet."));
        return;
    }
    m_fileList->addItems(*files);
    // Rows of the two lists need not match. With info.vrd and match01.vrd, "match01" is row 0 here
    // and row 1 in the hidden list, so a pick is kept by its text and not by its row.
    m_demoList->addItems(demoNames(*files));
}

// The checks run from no pick, through a leading "-", to control characters, and the game is
// started only when all have passed. The first two answer in the window for a limited time, the
// third through the launcher's message.
void DemoPlayer::playClicked()
{
    const QString name = m_pickedDemo;
    if (name.isEmpty()) {
        // Not "Please Wait..." left over from an earlier play: nothing is starting now.
        showWarning(tr("Select a demo first."));
        // Starting a running timer begins its interval anew, so a repeated click keeps the notice
        // up for the full time.
        m_warningTimer.start();
        return;
    }
    if (!isPlayableDemoName(name)) {
        showWarning(tr("This demo's file name starts with \"-\"; rename it to play it."));
        m_warningTimer.start();
        return;
    }
    if (const QString problem = demoFieldsProblem(name, m_speedField->text()); !problem.isEmpty()) {
        m_launcher.showMessage(problem);
        return;
    }

    // Shown before the launch is tried. After a successful start the timer removes it; after a
    // failure it is taken down at once, so it does not contradict the message that follows.
    showWarning(tr("Please Wait..."));
    m_warningTimer.start();
    const QString arguments =
        demoArguments(name, m_freeCamBox->isChecked(), m_speedField->text(), m_noTextsBox->isChecked());
    if (!m_launcher.startGame(arguments)) {
        m_warningTimer.stop();
        m_warning->hide();
        m_launcher.showMessage(m_launcher.cannotStartMessage(m_game.gameLocation()));
    }
}

// The pick, the speed and both boxes are reset as well: a typed speed of 50 goes back to 100.
void DemoPlayer::refreshClicked()
{
    // Refresh starts the window over, as closing and reopening it would; it stays where it is.
    load();
}

// The timer repeats by default, so it is stopped here to fire once for each notice.
void DemoPlayer::hideWarning()
{
    m_warning->hide();
    m_warningTimer.stop();
}

// The label is fitted after its text is set, since the fit depends on the new text. No timer is
// started here: a caller whose notice should vanish starts it.
void DemoPlayer::showWarning(const QString &text)
{
    m_warning->setText(text);
    widgets::fitLabel(m_warning);
    m_warning->show();
}

} // namespace tools
