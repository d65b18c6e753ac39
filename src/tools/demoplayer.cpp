/*
 * Shows the demo names found beside the game and starts the game on the picked one. Building the
 * window ends in Form_Load, which resets the options and fills the lists; Refresh runs the same
 * path again. A selection in m_list1 is copied to the hidden field m_text2, and Play reads the
 * name from there, checks it and passes the arguments to the state. Notices share one label: those
 * from Play are hidden by a timer, while those about the folder stay.
 */
#include "tools/demoplayer.h"

#include "core/KestrunState.h"
#include "platform/WinePaths.h"
#include "tools/DemoList.h"
#include "tools/GamePaths.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 3960;
constexpr int kHeight = 5280;

// The arrows point down at the list the player should pick from.
const QString kSelectFirst = u"vv            Select a demo first."_s;
const QString kPleaseWait = u"Please Wait..."_s;

// Becomes null by itself when the window is deleted on closing, so the next open builds a new one.
QPointer<demoplayer> s_open;

} // namespace

// With a window already open, `state` and `parent` are ignored and that window is returned.
demoplayer *demoplayer::open(KestrunState &state, QWidget *parent)
{
    const bool isNew = !s_open;
    if (isNew)
        s_open = new demoplayer(state, parent);
    bringForward(s_open, isNew);
    return s_open;
}

demoplayer::demoplayer(KestrunState &state, QWidget *parent) : ToolWindow(parent), m_state(state)
{
    setObjectName(u"demoplayer"_s);
    // The window talks to the state on every click; it cannot outlive it.
    connect(&m_state, &QObject::destroyed, this, &QWidget::close);
    setWindowTitle(u"Demo Player"_s);
    resizeTwips(kWidth, kHeight);
    const auto watch = [this](QWidget *w) { m_state.watchActivity(w, KestrunState::MouseMove); };
    watch(this);

    QLabel *title = makeLabel(u"Label1"_s, u"\nDemo Player"_s);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    placeTwips(title, 240, 60, 3000, 600);
    watch(title);

    XPButton *kapat = makeCloseButton();
    placeTwips(kapat, 3420, 120, 270, 270);
    watch(kapat);

    QLabel *label8 = makeLabel(u"Label8"_s, u"Demos :"_s);
    placeTwips(label8, 240, 720, 1500, 255);
    watch(label8);

    m_file1 = new QListWidget(this);
    m_file1->setObjectName(u"File1"_s);
    placeTwips(m_file1, 240, 1000, 3420, 2460);
    watch(m_file1);
    // Qt delivers mouse events over a list's items to its viewport, so the list and its viewport
    // are both watched.
    watch(m_file1->viewport());

    m_list1 = new QListWidget(this);
    m_list1->setObjectName(u"List1"_s);
    m_list1->setAccessibleName(u"Demos"_s);
    m_list1->setStyleSheet(u"QListWidget { background: white; color: black; }"_s);
    watch(m_list1);
    watch(m_list1->viewport());
    // Keyboard choices count as much as clicks; a focus change alone picks nothing.
    connect(m_list1, &QListWidget::itemSelectionChanged, this, [this] {
        // m_text2 is created further down, which works because the list stays empty until
        // Form_Load. An empty selection leaves the earlier pick in place.
        const QList<QListWidgetItem *> picked = m_list1->selectedItems();
        if (!picked.isEmpty())
            m_text2->setText(picked.first()->text());
    });

    m_text2 = new QLineEdit(this);
    m_text2->setObjectName(u"Text2"_s);
    m_text2->hide();

    QLabel *label3 = makeLabel(u"Label3"_s, u"Speed :"_s);
    placeTwips(label3, 240, 3600, 780, 285);
    watch(label3);
    m_text1 = new QLineEdit(this);
    m_text1->setObjectName(u"Text1"_s);
    m_text1->setAccessibleName(u"Speed"_s);
    m_text1->setMaxLength(3);
    label3->setBuddy(m_text1);
    placeTwips(m_text1, 1020, 3585, 540, 285);
    watch(m_text1);
    QLabel *label4 = makeLabel(u"Label4"_s, u"%"_s);
    placeTwips(label4, 1620, 3600, 300, 285);
    watch(label4);

    m_freecam = new QCheckBox(u"Free Cam"_s, this);
    m_freecam->setObjectName(u"freecam"_s);
    placeTwips(m_freecam, 240, 3960, 1620, 255);
    watch(m_freecam);
    m_yazilar = new QCheckBox(u"No Texts"_s, this);
    m_yazilar->setObjectName(u"yazilar"_s);
    placeTwips(m_yazilar, 2040, 3960, 1620, 255);
    watch(m_yazilar);

    m_uyari = makeLabel(u"uyari"_s, kSelectFirst);
    m_uyari->setStyleSheet(u"QLabel { color: yellow; }"_s);
    m_uyari->setWordWrap(true);
    placeTwips(m_uyari, 240, 4260, 3420, 420);
    watch(m_uyari);

    XPButton *refresh = makeButton(u"Label7"_s, u"Refresh"_s);
    placeTwips(refresh, 240, 4740, 1560, 330);
    connect(refresh, &XPButton::Click, this, &demoplayer::Label7_Click);
    watch(refresh);
    XPButton *play = makeButton(u"Label2"_s, u"Play Demo"_s);
    placeTwips(play, 2100, 4740, 1560, 330);
    connect(play, &XPButton::Click, this, &demoplayer::Label2_Click);
    watch(play);

    // Being a member, the timer is destroyed before the QObject base deletes its children, so the
    // parent does not delete it a second time.
    m_timer1.setParent(this); // found by name like any other control
    m_timer1.setObjectName(u"Timer1"_s);
    m_timer1.setInterval(kNoticeMs);
    connect(&m_timer1, &QTimer::timeout, this, &demoplayer::Timer1_Timer);

    Form_Load();
}

void demoplayer::Form_Load()
{
    // The timer is stopped first, or one left from Play would hide a warning that fillList is
    // about to show. Clearing m_text2 below drops the pick, so after Refresh a demo has to be
    // selected again.
    m_timer1.stop();
    m_uyari->hide();
    m_uyari->setText(kSelectFirst);
    m_text2->clear();
    m_text1->setText(u"100"_s);
    m_freecam->setChecked(false);
    m_yazilar->setChecked(false);
    layFrameLines();
    fillList();
}

void demoplayer::fillList()
{
    m_file1->hide();
    // The constructor gives m_list1 no place of its own; it takes over the area laid out for the
    // hidden m_file1.
    m_list1->setGeometry(m_file1->geometry());
    m_file1->clear();
    m_list1->clear();

    const QString windowsFolder = tools::demosFolder(m_state.gameLocation());
    if (windowsFolder.isEmpty()) {
        // An earlier fill may have set a folder for another game location, and demoFolder must not
        // go on returning it.
        m_folder.clear();
        showWarning(u"The game location does not end in Varnok.exe, so there is no Demos folder."_s);
        return;
    }
    m_folder = platform::nativePathFromWindows(windowsFolder, m_state.wine());
    const std::optional<QStringList> files = tools::listDemoFiles(m_folder);
    // Only an absent result gives the warning; an empty list of files leaves both lists blank and
    // shows no notice.
    if (!files) {
        showWarning(u"No Demos folder beside the game yet."_s);
        return;
    }
    m_file1->addItems(*files);
    m_list1->addItems(tools::demoNames(*files));
}

void demoplayer::Label2_Click()
{
    const QString name = m_text2->text();
    if (name.isEmpty()) {
        // Not "Please Wait..." left over from an earlier play: nothing is starting now.
        showWarning(kSelectFirst);
        m_timer1.start();
        return;
    }
    if (!tools::isPlayableDemoName(name)) {
        showWarning(
            u"This demo's file name holds a space, a quote or a leading \"-\"; rename it to play it."_s);
        m_timer1.start();
        return;
    }

    showWarning(kPleaseWait);
    // Starting a running timer begins its 3000 ms anew, so a repeated click shows the notice for
    // the full time. After a successful start the notice goes by the clock, not by the game's
    // appearance.
    m_timer1.start();
    const QString arguments =
        tools::demoArguments(name, m_freecam->isChecked(), m_text1->text(), m_yazilar->isChecked());
    if (!m_state.startGame(arguments)) {
        // The wait notice is taken down before the error is shown, since no game is starting.
        m_timer1.stop();
        m_uyari->hide();
        m_state.showMessage(u"Cannot find Varnok.exe"_s);
    }
}

void demoplayer::Label7_Click()
{
    // Refresh starts the window over, as closing and reopening it would; it stays where it is.
    Form_Load();
}

void demoplayer::Timer1_Timer()
{
    m_uyari->hide();
    // The timer is not single-shot, so without this stop it would fire again every 3 seconds.
    m_timer1.stop();
}

void demoplayer::showWarning(const QString &text)
{
    m_uyari->setText(text);
    m_uyari->show();
}
