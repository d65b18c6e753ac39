#include "mainwindow/SidebarWindow.h"

#include "core/ListFile.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/Menu.h"
#include "kestrun_version.h"
#include "mainwindow/DeferredNotes.h"
#include "mainwindow/DeleteUndo.h"
#include "mainwindow/Notes.h"
#include "mainwindow/RssPanel.h"
#include "mainwindow/SaveFailureNotice.h"
#include "mainwindow/ServerListPanel.h"
#include "mainwindow/SidebarDock.h"
#include "morphlistbox/MorphListBox.h"
#include "platform/Profile.h"
#include "platform/Screen.h"
#include "query/ServerInfoWindow.h"
#include "tools/DemoPlayer.h"
#include "tools/TauntEditor.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using widgets::WindowKit;
using widgets::style::twipsRect;

namespace {

// The five separator lines between the groups, as y positions in twips.
constexpr int kSeparators[] = {1095, 2940, 3795, 6300, 7410};
constexpr int kSeparatorLeft = 105;
constexpr int kSeparatorRight = 2775;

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
    return 0;
}

void showCheckBoxValue(QCheckBox *box, int value)
{
    // Grayed (2) is only ever set from the file; a click then cycles back to clear and checked.
    box->setTristate(value == 2);
    box->setCheckState(value == 2 ? Qt::PartiallyChecked : value == 1 ? Qt::Checked : Qt::Unchecked);
}

} // namespace

SidebarWindow::SidebarWindow(const startup::StartupContext &context, settings::Store &settings,
                             QWidget *parent)
    : SidebarWindow(context, *new KestrunState(settings, context.paths.dataDir, context.wine), parent)
{
    m_ownState.reset(m_state);
}

SidebarWindow::SidebarWindow(const startup::StartupContext &context, KestrunState &state, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint), m_state(&state)
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(u"Kestrun"_s);
    m_state->setMessageSink([](const QString &text) {
        // Also on stderr, so what a box said is in the log of a session nobody watched.
        std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(text));
        QMessageBox box(QMessageBox::NoIcon, u"Kestrun"_s, text, QMessageBox::Ok);
        // Messages may quote a server address from a shared list: never read them as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
    widgets::style::apply(this);
    m_kit = new WindowKit([this] { m_state->resetIdle(); }, this);
    qApp->installEventFilter(this);
    setMouseTracking(true);
    m_dock = new SidebarDock(this);
    if (SidebarDock::canPlaceWindows()) {
        // What it is, for window managers that tile: a utility window, which they float where it asks.
        setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
        connect(m_dock, &SidebarDock::changed, this, &SidebarWindow::place);
    }
    buildControls();
    connectState();
    loadStep(context);
    if (!SidebarDock::canPlaceWindows())
        becomeOrdinaryWindow();
}

SidebarWindow::~SidebarWindow()
{
    delete m_menu;
}

void SidebarWindow::buildControls()
{
    const auto label = [this](const QString &name, const QString &text, int left, int top) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(twipsRect(left, top, 0, 0).topLeft());
        l->adjustSize();
        return l;
    };
    const auto field = [this](const QString &name, const QString &tip, int left, int top, int width) {
        auto *e = widgets::style::newTextField<QLineEdit>(this);
        e->setObjectName(name);
        e->setToolTip(tip);
        e->setFrame(false);
        e->setGeometry(twipsRect(left, top, width, 240));
        return e;
    };
    const auto box = [this](const QString &name, const QString &text, const QString &tip, int left, int top) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(name);
        c->setToolTip(tip);
        c->setStyle(widgets::style::checkBoxStyle());
        c->setAutoFillBackground(true);
        QPalette pal = c->palette();
        // A button paints its background and caption with the Button roles.
        pal.setColor(QPalette::Button, widgets::style::fieldBackground());
        pal.setColor(QPalette::ButtonText, Qt::white);
        c->setPalette(pal);
        c->setGeometry(twipsRect(left, top, 2400 - (left - 315), 240));
        return c;
    };
    const auto button = [this](const QString &name, const QString &caption, const QString &tip, QRect twips) {
        auto *b = new XPButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        return b;
    };
    m_menuButton = button(u"kapat"_s, u"^"_s, u"Menu"_s, {75, 75, 300, 300});

    m_titleLabel = new QLabel(u"\nKestrun"_s, this);
    m_titleLabel->setObjectName(u"Label1"_s);
    m_titleLabel->setGeometry(twipsRect(450, -150, 2430, 585));
    m_titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QFont title = font();
    title.setPointSizeF(10 * platform::layoutScale());
    title.setBold(true);
    m_titleLabel->setFont(title);

    m_versionLabel = label(u"version"_s, u"v?.?"_s, 2145, 255);
    QFont small = font();
    small.setPointSizeF(6 * platform::layoutScale());
    m_versionLabel->setFont(small);

    m_clockLabel = new QLabel(u"00:00"_s, this);
    m_clockLabel->setObjectName(u"saat"_s);
    m_clockLabel->setGeometry(twipsRect(1110, 510, 735, 270));
    m_clockLabel->setAlignment(Qt::AlignCenter);
    QFont clock = font();
    clock.setPointSizeF(11 * platform::layoutScale());
    clock.setBold(true);
    m_clockLabel->setFont(clock);
    m_dateLabel = new QLabel(u"dd.mm.yy"_s, this);
    m_dateLabel->setObjectName(u"tarih"_s);
    m_dateLabel->setGeometry(twipsRect(1035, 765, 885, 195));
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabelCentre = m_dateLabel->geometry().center().x();

    // List1 (105, 1200, 2220, 750) and its hidden partner List1IPport take their place here.
    m_addServerButton = button(u"ekle"_s, u"Add"_s, u"Add Server"_s, {2370, 1305, 450, 270});
    m_deleteServerButton = button(u"sil"_s, u"Del"_s, u"Delete Server"_s, {2370, 1590, 450, 270});

    m_ipLabel = label(u"Label2"_s, u"IP:"_s, 210, 2055);
    m_ipEdit = field(u"ip"_s, u"Server IP"_s, 465, 2055, 1860);
    auto *portLabel = label(u"Label3"_s, u"Port:"_s, 210, 2310);
    m_portEdit = field(u"port"_s, u"Default: 23073"_s, 645, 2310, 600);
    m_passLabel = label(u"Label4"_s, u"Pass:"_s, 1320, 2325);
    m_passwordEdit = field(u"pass"_s, u"Game Password"_s, 1785, 2325, 900);
    m_spectatorBox = box(u"spec"_s, u"Spectator"_s,
                         u"Check this if you don't want to play just watch the game"_s, 795, 2625);
    m_spectatorBox->setGeometry(twipsRect(795, 2625, 1300, 240));

    m_serverInfoButton = button(u"queryserv"_s, u"Server Info"_s, u"Query Server"_s, {165, 2985, 1260, 345});
    m_joinButton = button(u"joinserver"_s, u"Join Server"_s, u"Join Server"_s, {1500, 2985, 1245, 345});
    m_runGameButton = button(u"runvarnok"_s, u"Run Varnok"_s, u"Run Varnok Only"_s, {825, 3360, 1245, 345});

    m_settingsLabel = label(u"Label7"_s, u"Settings:"_s, 300, 3945);
    m_nickLabel = label(u"Label10"_s, u"Nick:"_s, 300, 4185);
    m_nickEdit = field(u"nick"_s, u"Nick Name"_s, 780, 4185, 1905);
    m_nickEdit->setText(u"Major"_s);
    m_modLabel = label(u"Label6"_s, u"Modification:"_s, 300, 4410);
    m_modEdit = field(u"modadi"_s, u"Modification name in ..\\Varnok\\Mods directory"_s, 1410, 4410, 1275);
    m_muteBox = box(u"sesler"_s, u"Mute Varnok"_s, u"Check this to close the sound."_s, 315, 4665);
    m_fullScreenBox = box(u"tamekran"_s, u"Full Screen"_s, u"Full Screen Varnok"_s, 315, 4905);
    m_fullScreenBox->setChecked(true);
    m_autoScreenshotBox =
        box(u"otoss"_s, u"Auto. ScreenShot"_s,
            u"Take screenshot automatically (in \"..\\Varnok\\Screens\" directory)"_s, 315, 5145);
    m_autoDemoBox = box(u"otodemo"_s, u"Auto. Demo Record"_s,
                        u"record demo at any moment (../varnok/demos/autodemo*.vrd)"_s, 315, 5385);
    m_fileLoggingBox = box(u"filelogging"_s, u"File logging"_s, u"Your kill logs"_s, 315, 5625);
    m_saveSettingsButton =
        button(u"XPButton1"_s, u"Save Settings"_s, u"Save Settings"_s, {1020, 5910, 1530, 285});

    // A short notice beside Save Settings, gone after a few seconds, as the taunt editor's "Saved.".
    m_savedNotice = label(u"savedNotice"_s, QString(), 120, 5955);
    m_savedNotice->setGeometry(twipsRect(120, 5955, 885, 240));
    m_savedNoticeTimer = new QTimer(this);
    m_savedNoticeTimer->setSingleShot(true);
    m_savedNoticeTimer->setInterval(3000);
    connect(m_savedNoticeTimer, &QTimer::timeout, m_savedNotice, &QLabel::clear);
    m_saveNotice = new SaveFailureNotice(this);

    m_extrasLabel = label(u"Label11"_s, u"Extras:"_s, 435, 6390);
    m_tauntEditorButton = button(u"taedit"_s, u"Taunt Editor"_s, u"Taunt Editor"_s, {195, 6630, 1230, 270});
    m_demoPlayerButton = button(u"demopla"_s, u"Demo Player"_s, u"Demo Player"_s, {1515, 6630, 1230, 270});
    m_skinEditorButton =
        button(u"skinedit"_s, u"Skin Editor"_s, u"Skin Editor (Brawler Viewer)"_s, {195, 6975, 1230, 270});
    m_setupButton = button(u"setupvarnok"_s, u"Varnok Setup"_s, u"Config"_s, {1515, 6975, 1230, 270});

    m_foldNewsButton = button(u"rssAcKapa"_s, u"-"_s, QString(), {135, 7530, 195, 195});
    m_feedsLabel = label(u"Label8"_s, u"RSS Feeds:"_s, 360, 7530);
    m_loadingLabel = label(u"yukleniyor"_s, u"Loading.."_s, 1545, 7575);
    m_loadingLabel->hide();
    // cboAddress (105, 7755, 2235, 570) and lstHeadlines (105, 8340, 2685, 2010), with the hidden
    // RssAdresler, take their place here.
    m_addFeedButton = button(u"addRss"_s, u"Add"_s, u"Add RSS Feed"_s, {2370, 7770, 450, 270});
    m_deleteFeedButton = button(u"delRss"_s, u"Del"_s, u"Delete RSS Feed"_s, {2370, 8070, 450, 270});
    m_refreshLabel = label(u"Label9"_s, u"Refresh every        minute."_s, 225, 10395);
    m_refreshMinutesEdit = field(u"refreshtime"_s, u"Minute"_s, 1470, 10395, 300);
    m_refreshMinutesEdit->setText(u"60"_s);
    // "minute." after 1, "minutes." after any other number.
    const auto showRefreshUnit = [this](const QString &minutes) {
        m_refreshLabel->setText(minutes.trimmed() == u"1"_s ? u"Refresh every        minute."_s
                                                            : u"Refresh every        minutes."_s);
        m_refreshLabel->adjustSize();
    };
    showRefreshUnit(m_refreshMinutesEdit->text());
    // The minutes box stands in the caption's run of blanks. Hinted at a size scaled down to fit the
    // screen, blanks can come out narrower than the box, which then covers the next word: widen them
    // just enough.
    QFont refreshFont = m_refreshLabel->font();
    const QString upToTheWord = u"Refresh every        "_s;
    const int wanted = m_refreshMinutesEdit->geometry().right() + 1 - m_refreshLabel->x();
    for (int extra = 1; QFontMetrics(refreshFont).horizontalAdvance(upToTheWord) < wanted && extra <= 8;
         ++extra)
        refreshFont.setWordSpacing(extra);
    if (refreshFont.wordSpacing() > 0) {
        m_refreshLabel->setFont(refreshFont);
        m_refreshLabel->adjustSize();
    }
    connect(m_refreshMinutesEdit, &QLineEdit::textChanged, this, showRefreshUnit);

    m_notesLabel = label(u"Label5"_s, u"Notes:"_s, 180, 7530);
    m_notesLabel->hide();
    m_notesEdit = widgets::style::newTextField<QPlainTextEdit>(this);
    m_notesEdit->setObjectName(u"notlar"_s);
    m_notesEdit->setGeometry(twipsRect(180, 7800, 2535, 2505));
    m_notesEdit->setFrameShape(QFrame::NoFrame);
    m_notesEdit->hide();

    m_madeByLabel = label(u"madeby"_s, u"Kestrun by its makers"_s, 765, 10650);
    m_madeByLabel->setGeometry(twipsRect(765, 10650, 1365, 180));
    m_madeByLabel->setAlignment(Qt::AlignCenter);
    m_madeByLabel->setFont(small);
    m_madeByLabel->setCursor(Qt::PointingHandCursor);
    m_madeByLabel->installEventFilter(this);

    // Every caption reaches screen readers as the control's name.
    for (QLabel *l : findChildren<QLabel *>())
        l->setAccessibleName(l->text().trimmed());
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setAccessibleName(c->text());
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->setAccessibleName(e->toolTip().isEmpty() ? e->objectName() : e->toolTip());
    m_notesEdit->setAccessibleName(u"Notes:"_s);
    // Buttons whose captions repeat or are signs get names that say what they do; the captions stay.
    m_addServerButton->setAccessibleName(u"Add server"_s);
    m_deleteServerButton->setAccessibleName(u"Delete server"_s);
    m_addFeedButton->setAccessibleName(u"Add feed"_s);
    m_deleteFeedButton->setAccessibleName(u"Delete feed"_s);
    m_menuButton->setAccessibleName(u"Menu"_s);
    m_foldNewsButton->setAccessibleName(u"Fold news"_s);
    m_refreshLabel->setAccessibleName(u"Refresh every"_s);

    const auto makeTimer = [this](const QString &name, int interval) {
        auto *t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(interval);
        return t;
    };
    m_feedRefreshTimer = makeTimer(u"Timer1"_s, 60000);
    m_clockTimer = makeTimer(u"zaman"_s, 60000);
    m_clockTimer->setSingleShot(true); // restarted by each update, for the next turn of the minute
    m_idleTimer = makeTimer(u"Timer3"_s, 1000);
    m_slideAwayTimer = makeTimer(u"Timer4"_s, 10);
    m_slideBackTimer = makeTimer(u"Timer2"_s, 10);

    // Idle resets: mouse moves over these controls, a press on Label3, keys in the launch fields, and
    // every change of the notes.
    WindowKit &kit = *m_kit;
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_titleLabel,       m_ipLabel,           m_passLabel,
                                          m_modLabel,         m_settingsLabel,     m_refreshLabel,
                                          m_nickLabel,        m_extrasLabel,       m_madeByLabel,
                                          m_clockLabel,       m_dateLabel,         m_versionLabel,
                                          m_loadingLabel,     m_nickEdit,          m_muteBox,
                                          m_fullScreenBox,    m_autoScreenshotBox, m_autoDemoBox,
                                          m_fileLoggingBox,   m_spectatorBox,      m_addFeedButton,
                                          m_deleteFeedButton, m_demoPlayerButton,  m_addServerButton,
                                          m_joinButton,       m_menuButton,        m_serverInfoButton,
                                          m_runGameButton,    m_setupButton,       m_deleteServerButton,
                                          m_skinEditorButton, m_tauntEditorButton, m_saveSettingsButton})
        kit.watch(w, WindowKit::MouseMove);
    for (QLineEdit *e : {m_ipEdit, m_portEdit, m_passwordEdit})
        kit.watch(e, WindowKit::MouseMove | WindowKit::KeyPress);
    for (QLineEdit *e : {m_modEdit, m_refreshMinutesEdit})
        kit.watch(e, WindowKit::KeyPress);
    kit.watch(portLabel, WindowKit::MousePress);
    connect(m_notesEdit, &QPlainTextEdit::textChanged, this, [this] { m_state->resetIdle(); });

    // Notes are saved a moment after typing stops, so a logout or a crash loses at most that moment.
    m_notesSaveTimer = makeTimer(u"notesSaveTimer"_s, 2000);
    m_notesSaveTimer->setSingleShot(true);
    connect(m_notesEdit, &QPlainTextEdit::textChanged, m_notesSaveTimer, qOverload<>(&QTimer::start));
    connect(m_notesSaveTimer, &QTimer::timeout, this, [this] { saveChangedFiles(false); });
}

void SidebarWindow::connectState()
{
    KestrunState &s = *m_state;
    const auto mirror = [this](QLineEdit *edit, auto setter, auto changed) {
        connect(edit, &QLineEdit::textChanged, this, [this, setter](const QString &text) {
            if (!m_updatingControls)
                (m_state->*setter)(text);
        });
        connect(m_state, changed, edit, [edit](const QString &text) {
            if (edit->text() != text)
                edit->setText(text);
        });
    };
    mirror(m_ipEdit, &KestrunState::setIp, &KestrunState::ipChanged);
    mirror(m_portEdit, &KestrunState::setPort, &KestrunState::portChanged);
    mirror(m_passwordEdit, &KestrunState::setPass, &KestrunState::passChanged);
    mirror(m_modEdit, &KestrunState::setModName, &KestrunState::modNameChanged);
    mirror(m_refreshMinutesEdit, &KestrunState::setRefreshMinutes, &KestrunState::refreshMinutesChanged);

    connect(&s, &KestrunState::gameSettingsChanged, this, &SidebarWindow::showGameSettings);
    connect(m_nickEdit, &QLineEdit::textChanged, this, &SidebarWindow::takeGameSettings);
    for (QCheckBox *c :
         {m_muteBox, m_fullScreenBox, m_autoScreenshotBox, m_autoDemoBox, m_fileLoggingBox, m_spectatorBox})
        connect(c, &QCheckBox::stateChanged, this, &SidebarWindow::takeGameSettings);
    connect(&s, &KestrunState::hidingEnabledChanged, m_idleTimer, [this](bool on) {
        if (on)
            m_idleTimer->start();
        else
            m_idleTimer->stop();
    });

    connect(m_menuButton, &XPButton::Click, this, [this] {
        if (m_menu)
            m_menu->toggle();
    });
    connect(m_serverInfoButton, &XPButton::Click, this, [this] {
        query::ServerInfoWindow::openFromMainWindow(m_state->launchFields(), m_state->launcher(),
                                                    m_state->autoJoin(), *m_kit, this);
    });
    // Every server information window, however it opened, tells the Server Info button what to read.
    connect(m_kit, &WindowKit::opened, this, [this](QWidget *window) {
        if (auto *info = qobject_cast<query::ServerInfoWindow *>(window))
            connect(info, &query::ServerInfoWindow::queryButtonCaptionChanged, m_serverInfoButton,
                    &XPButton::setCaption);
    });
    connect(m_tauntEditorButton, &XPButton::Click, this, [this] {
        m_kit->showOrRaise<tools::TauntEditor>(
            [this] { return new tools::TauntEditor(m_state->game(), *m_kit); }, WindowKit::centreOnScreen);
    });
    connect(m_demoPlayerButton, &XPButton::Click, this, [this] {
        m_kit->showOrRaise<tools::DemoPlayer>(
            [this] { return new tools::DemoPlayer(m_state->game(), m_state->launcher(), *m_kit); },
            WindowKit::centreOnScreen);
    });
    connect(m_joinButton, &XPButton::Click, &s, &KestrunState::joinServer);
    connect(m_runGameButton, &XPButton::Click, &s, &KestrunState::runGame);
    connect(m_saveSettingsButton, &XPButton::Click, this, &SidebarWindow::saveSettingsClicked);
    connect(m_skinEditorButton, &XPButton::Click, &s, &KestrunState::startSkinEditor);
    connect(m_setupButton, &XPButton::Click, &s, &KestrunState::startSetupTool);

    connect(m_clockTimer, &QTimer::timeout, this, &SidebarWindow::updateClock);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        // A window that cannot move itself cannot slide either.
        if (!SidebarDock::canPlaceWindows()) {
            m_idleTimer->stop();
            return;
        }
        // Resting the pointer on the sidebar or one of its windows is using it, even when it does not
        // move; the count to sliding away runs only while it is elsewhere.
        if (pointerOverOwnWindow())
            m_state->resetIdle();
        else
            m_state->idle().idleTick();
        applyIdle();
    });
    connect(m_slideAwayTimer, &QTimer::timeout, this, [this] {
        m_state->idle().slideAwayTick();
        applyIdle();
    });
    connect(m_slideBackTimer, &QTimer::timeout, this, [this] {
        m_state->idle().slideBackTick();
        applyIdle();
        // The two visible lists repaint as they come back into view.
        m_serverPanel->list()->Refresh();
        m_newsPanel->feedList()->Refresh();
    });
}

void SidebarWindow::loadStep(const startup::StartupContext &context)
{
    KestrunState &s = *m_state;
    // 1. Version.
    m_versionLabel->setText(
        core::versionText(KESTRUN_VERSION_MAJOR, KESTRUN_VERSION_MINOR, KESTRUN_VERSION_PATCH));
    m_versionLabel->adjustSize();
    m_versionLabel->setAccessibleName(m_versionLabel->text());
    // 2, 3. The start-up values, and the idle-hiding timer from the hide setting.
    s.applyStartup(context.fields);
    // 4. The game settings from the game INI.
    reloadGameSettings();
    // A form of the file we never read shows the defaults; said once the window is up, not at Save.
    if (const QString problem = s.gameIniStartProblem(); !problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem] { m_state->showMessage(problem); });
    // 5, 6. The two list pairs.
    s.files().loadLists();
    m_deleteUndo = new DeleteUndo(this, s.servers(), s.feeds());
    // Each change of a list is saved at once.
    for (EntryList *list : {&s.servers(), &s.feeds()}) {
        connect(list, &EntryList::appended, this, [this] { saveChangedFiles(false); });
        connect(list, &EntryList::removed, this, [this] { saveChangedFiles(false); });
        connect(list, &EntryList::inserted, this, [this] { saveChangedFiles(false); });
    }
    // Their panels show them in the list controls and take the Add, Del and fold buttons.
    // Each favourite's status mark is asked for once the first frame is up (paintEvent).
    m_serverPanel = new ServerListPanel(this, s, *m_kit, {m_addServerButton, m_deleteServerButton});
    // A sidebar covered at start (other windows over it, started while they are up) is painted only
    // when uncovered; auto join across the favourites needs the statuses all the same.
    QTimer::singleShot(kStatusMarksLatestStartMs, this, &SidebarWindow::startStatusMarksOnce);
    NewsControls news;
    news.foldButton = m_foldNewsButton;
    news.caption = m_feedsLabel;
    news.loadingLabel = m_loadingLabel;
    news.addButton = m_addFeedButton;
    news.deleteButton = m_deleteFeedButton;
    news.refreshCaption = m_refreshLabel;
    news.refreshMinutes = m_refreshMinutesEdit;
    news.notesCaption = m_notesLabel;
    news.notes = m_notesEdit;
    news.refreshTimer = m_feedRefreshTimer;
    m_newsPanel = new RssPanel(this, s, *m_kit, news);
    // 7. Notes, read when the editor first shows.
    m_notes = new DeferredNotes(m_notesEdit, s.files().notesPath(), this);
    connect(m_notes, &DeferredNotes::loaded, this, [this] { m_state->files().notesLoaded(notesText()); });
    // Tab goes down the sidebar as it reads; the lists, built by their panels, fall into their places.
    const QList<QWidget *> tabOrder = {m_menuButton,
                                       m_serverPanel->list(),
                                       m_addServerButton,
                                       m_deleteServerButton,
                                       m_ipEdit,
                                       m_portEdit,
                                       m_passwordEdit,
                                       m_spectatorBox,
                                       m_serverInfoButton,
                                       m_joinButton,
                                       m_runGameButton,
                                       m_nickEdit,
                                       m_modEdit,
                                       m_muteBox,
                                       m_fullScreenBox,
                                       m_autoScreenshotBox,
                                       m_autoDemoBox,
                                       m_fileLoggingBox,
                                       m_saveSettingsButton,
                                       m_tauntEditorButton,
                                       m_demoPlayerButton,
                                       m_skinEditorButton,
                                       m_setupButton,
                                       m_foldNewsButton,
                                       m_newsPanel->feedList(),
                                       m_addFeedButton,
                                       m_deleteFeedButton,
                                       m_newsPanel->headlineList(),
                                       m_refreshMinutesEdit,
                                       m_notesEdit};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    // 8. Placement.
    place();
    // 9. Clock.
    updateClock();
    // 10. Flags and idle state (the flags were reset with the start-up values).
    s.idle().reset();
    applyIdle();
    // 11. The menu panel, loaded hidden.
    m_menu = new Menu(s, *m_kit);
    connect(m_menu, &Menu::exitRequested, this, &SidebarWindow::exitProgram);
    m_menu->load();

    m_feedRefreshTimer->start();
    m_newsPanel->loadAtStart();
}

void SidebarWindow::place()
{
    const QScreen *scr = m_dock->screen();
    if (!scr)
        return;
    const QRect area = mainwindow::dock::usableArea(m_dock->geometry());
    // The slide runs in twips from the work area's left edge; a sidebar slid away when the area
    // changes stays slid away, the same distance from the new right edge.
    IdleMachine &m = m_state->idle();
    const int oldWidth = m.screenWidth();
    const int areaWidthTwips = static_cast<int>(std::lround(area.width() * platform::twipsPerPixelX(scr)));
    m.setGeometry(areaWidthTwips, kWidthTwips);
    if (oldWidth == 0 || (m.sidebarShown() == 1 && !m.slidingAway()))
        m.setLeft(m.dockedLeft());
    else
        m.setLeft(m.left() + areaWidthTwips - oldWidth);
    positionWindow();
}

void SidebarWindow::positionWindow()
{
    const QScreen *scr = m_dock->screen();
    if (!scr)
        return;
    const int width = platform::twipsToPixelsX(kWidthTwips, scr);
    if (!SidebarDock::canPlaceWindows()) {
        // The compositor places it; it only takes the sidebar's size, no taller than the screen.
        const QRect area = mainwindow::dock::usableArea(m_dock->geometry());
        resize(width, std::min(area.height(), twipsRect(0, 0, 0, kHeightTwips).height()));
        return;
    }
    // Measured from the docked place, so that docked it meets the edge to the pixel.
    const IdleMachine &m = m_state->idle();
    const int shift = platform::twipsToPixelsX(m.left() - m.dockedLeft(), scr);
    const QRect target = mainwindow::dock::slidRect(m_dock->geometry(), width, shift, m_dock->cutAtEdge());
    if (target == geometry())
        return;
    // A fixed size tells tiling window managers to leave the window as it is.
    setFixedSize(target.size());
    setGeometry(target);
}

bool SidebarWindow::pointerOverOwnWindow() const
{
    const QPoint pointer = QCursor::pos();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&pointer](const QWidget *w) {
        return w->isVisible() && w->frameGeometry().contains(pointer);
    });
}

void SidebarWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Everything is placed for the design height; on a taller screen the lists at the bottom take
    // what is left instead of leaving it empty.
    const int extra = std::max(0, height() - twipsRect(0, 0, 0, kHeightTwips).height());
    if (m_newsPanel)
        m_newsPanel->stretch(extra);
    m_madeByLabel->move(m_madeByLabel->x(), twipsRect(0, 10650, 0, 0).y() + extra);
}

void SidebarWindow::applyIdle()
{
    const IdleMachine &m = m_state->idle();
    if (m.slidingAway() != m_slideAwayTimer->isActive())
        m.slidingAway() ? m_slideAwayTimer->start() : m_slideAwayTimer->stop();
    if (m.slidingBack() != m_slideBackTimer->isActive())
        m.slidingBack() ? m_slideBackTimer->start() : m_slideBackTimer->stop();
    // Slid away, nothing can happen until the pointer brings the sidebar back: the idle count stands
    // still and the clock is out of sight. Both timers rest, and the clock catches up as the slide
    // back begins, so the sidebar never shows a stale minute.
    const bool slidAway = m.sidebarShown() == 0 && !m.slidingBack();
    if (slidAway != m_slidAway) {
        m_slidAway = slidAway;
        if (slidAway) {
            m_idleTimer->stop();
            m_clockTimer->stop();
        } else {
            updateClock();
            m_clockTimer->start();
            if (m_state->hidingEnabled())
                m_idleTimer->start();
        }
    }
    positionWindow();
}

void SidebarWindow::updateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    m_clockLabel->setText(mainwindow::clockText(now.time()));
    m_dateLabel->setText(mainwindow::dateText(now.date()));
    // A long short-date format (some locales spell the month) widens the label about its centre
    // instead of being cut.
    const int needed = std::max(m_dateLabel->fontMetrics().horizontalAdvance(m_dateLabel->text()) + 4,
                                twipsRect(0, 0, 885, 0).width());
    m_dateLabel->setGeometry(m_dateLabelCentre - needed / 2, m_dateLabel->y(), needed, m_dateLabel->height());
    m_clockLabel->setAccessibleName(m_clockLabel->text());
    m_dateLabel->setAccessibleName(m_dateLabel->text());
    // The next update falls on the turn of the minute, not a minute after start-up.
    m_clockTimer->start(mainwindow::msecsToNextMinute(now.time()));
}

void SidebarWindow::reloadGameSettings()
{
    m_state->reloadGameSettings();
    showGameSettings();
}

void SidebarWindow::showGameSettings()
{
    const core::GameSettings g = m_state->gameSettings();
    m_updatingControls = true;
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

void SidebarWindow::takeGameSettings()
{
    if (m_updatingControls)
        return;
    core::GameSettings g;
    g.nick = m_nickEdit->text();
    g.autoDemo = checkBoxValue(m_autoDemoBox);
    g.autoScreenshot = checkBoxValue(m_autoScreenshotBox);
    g.fullScreen = checkBoxValue(m_fullScreenBox);
    g.fileLogging = checkBoxValue(m_fileLoggingBox);
    g.spectator = checkBoxValue(m_spectatorBox);
    g.muted = checkBoxValue(m_muteBox);
    m_state->setGameSettings(g);
}

bool SidebarWindow::unloadStep()
{
    if (m_unloaded)
        return true;
    m_unloaded = true;
    return saveChangedFiles(true);
}

QString SidebarWindow::notesText() const
{
    m_notes->ensureLoaded();
    QString text = m_notesEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    // Shift+Return breaks the line inside a paragraph: in the file it is a line break all the same.
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void SidebarWindow::endSessionQuietly()
{
    m_sessionEnding = true;
    m_unloaded = true;
    saveChangedFiles(false);
}

bool SidebarWindow::saveChangedFiles(bool tellPlayer)
{
    m_notesSaveTimer->stop();
    const core::DataFiles::SaveReport report =
        m_state->files().saveChanged(m_notes->isLoaded() ? std::optional(notesText()) : std::nullopt);
    m_saveNotice->report(report.written, report.failed);
    if (report.ok())
        return true;
    const QString message = report.message();
    // The data files hold the player's own entries: a lost write is worth a message, at Exit in a box.
    // Saves at typing pauses tell through the notice, once per file; at the end of a session nobody
    // is there to answer a box, and it would keep the program from ending.
    if (tellPlayer && !m_sessionEnding)
        m_state->showMessage(message);
    else if (m_sessionEnding)
        std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(message));
    return false;
}

void SidebarWindow::saveSettingsClicked()
{
    if (const platform::SaveResult result = m_state->saveGameSettings(); !result) {
        m_savedNotice->clear();
        m_state->showMessage(m_state->gameSettingsFailureMessage(result));
        return;
    }
    m_savedNotice->setText(u"Saved."_s);
    m_savedNoticeTimer->start();
}

void SidebarWindow::exitProgram()
{
    unloadStep();
    // Every window of the program goes, so the program ends with the main window.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isWindow())
            w->close();
    }
    close();
}

void SidebarWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(widgets::style::frameLine());
    for (const int y : kSeparators) {
        const QRect line = twipsRect(kSeparatorLeft, y, kSeparatorRight - kSeparatorLeft, 0);
        p.drawLine(line.left(), line.top(), line.left() + line.width(), line.top());
    }
    lowerSoon();
    // Nothing a status sweep learns can show before its first reply, so the first frame does not
    // wait for it: queued, it goes out once this frame is painted and flushed.
    if (!m_statusMarksStarted)
        QTimer::singleShot(0, this, &SidebarWindow::startStatusMarksOnce);
}

void SidebarWindow::startStatusMarksOnce()
{
    if (m_statusMarksStarted || !m_serverPanel)
        return;
    m_statusMarksStarted = true;
    m_serverPanel->startStatusMarks();
}

void SidebarWindow::lowerSoon()
{
    // Lowering from inside a paint would restack while Qt paints; once the event loop is back is soon
    // enough, and one request covers a burst of paints.
    if (m_lowerPending)
        return;
    m_lowerPending = true;
    QTimer::singleShot(0, this, [this] {
        m_lowerPending = false;
        lower();
    });
}

void SidebarWindow::mousePressEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        lowerSoon();
    QWidget::mousePressEvent(event);
}

void SidebarWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over controls that do not take them arrive here too; only the background counts.
    if (!childAt(event->position().toPoint())) {
        m_state->idle().backgroundMouseMove();
        applyIdle();
    }
    QWidget::mouseMoveEvent(event);
}

void SidebarWindow::becomeOrdinaryWindow()
{
    // Set before the first show: the compositor decides where windows stand and keeps none below the
    // others, so the sidebar is an ordinary window with a frame the player can move.
    setWindowFlags(Qt::Window);
    m_idleTimer->stop();
    positionWindow();
    auto *note = new QLabel(dockingUnavailableNote(), this);
    note->setObjectName(u"dockingNotice"_s);
    note->setWordWrap(true);
    note->setMargin(4);
    note->setAutoFillBackground(true);
    QPalette pal = note->palette();
    pal.setColor(QPalette::Window, widgets::style::background().darker(160));
    pal.setColor(QPalette::WindowText, Qt::white);
    note->setPalette(pal);
    note->setFrameStyle(QFrame::Box);
    note->setGeometry(twipsRect(105, 7455, 2685, 2850));
    note->setAccessibleName(note->text());
    note->setCursor(Qt::PointingHandCursor);
    note->installEventFilter(this);
    note->raise();
    // Also where a player who started it from a terminal looks.
    std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(dockingUnavailableNote().section(u'\n', 0, 0)));
}

QString SidebarWindow::dockingUnavailableNote()
{
    return u"This Wayland session lets no program dock at the screen edge, so Kestrun runs here as an "
           u"ordinary window and does not slide away. For the docked sidebar, install XWayland (the "
           u"package xwayland) and start Kestrun again.\n\nClick to close this note."_s;
}

void SidebarWindow::enterEvent(QEnterEvent *event)
{
    // Pushed against the screen edge, the pointer lands on whatever control the strip shows there.
    pointerOnStrip();
    QWidget::enterEvent(event);
}

void SidebarWindow::pointerOnStrip()
{
    const IdleMachine &m = m_state->idle();
    if (m.sidebarShown() != 0 || m.slidingBack())
        return;
    m_state->idle().backgroundMouseMove();
    applyIdle();
}

void SidebarWindow::closeEvent(QCloseEvent *event)
{
    unloadStep();
    if (m_menu)
        m_menu->close();
    event->accept();
}

bool SidebarWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A key typed into any field of any of the program's windows is activity (the application-wide
    // filter sees them all).
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        m_state->resetIdle();
        return false;
    }
    if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this)
        pointerOnStrip();
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == u"dockingNotice"_s) {
        static_cast<QWidget *>(watched)->hide();
        return true;
    }
    if (watched == m_madeByLabel && event->type() == QEvent::MouseButtonRelease) {
        m_kit->showOrRaise<AboutWindow>([this] { return new AboutWindow(*m_kit); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
