#include "mainwindow/SidebarWindow.h"

#include "core/ListFile.h"
#include "dialogs/Menu.h"
#include "mainwindow/DeferredNotes.h"
#include "mainwindow/DeleteUndo.h"
#include "mainwindow/GameSettingsSection.h"
#include "mainwindow/HeaderSection.h"
#include "mainwindow/LaunchSection.h"
#include "mainwindow/NewsSection.h"
#include "mainwindow/Notes.h"
#include "mainwindow/RememberedPasswords.h"
#include "mainwindow/RssPanel.h"
#include "mainwindow/SaveFailureNotice.h"
#include "mainwindow/ServerListPanel.h"
#include "mainwindow/SidebarDock.h"
#include "mainwindow/ToolsSection.h"
#include "morphlistbox/MorphListBox.h"
#include "platform/Screen.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;
using widgets::WindowKit;
using widgets::style::twipsRect;

namespace {

// The five separator lines between the groups, as y positions in twips: one at the top of each section
// but the head, and one between the launch fields and the launch buttons.
constexpr int kSeparators[] = {mainwindow::LaunchSection::kTopTwips, 2940,
                               mainwindow::GameSettingsSection::kTopTwips,
                               mainwindow::ToolsSection::kTopTwips, mainwindow::NewsSection::kTopTwips};
constexpr int kSeparatorLeft = 105;
constexpr int kSeparatorRight = 2775;

} // namespace

SidebarWindow::SidebarWindow(const startup::StartupContext &context,
                             const mainwindow::SidebarServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint),
      m_services(services), m_presence(services.presence)
{
    setObjectName(u"frmMain"_s);
    setWindowTitle(tr("Kestrun", "the window title: the program's name"));
    showMessagesInBoxes();
    widgets::style::apply(this);
    m_kit = new WindowKit([this] { m_presence.resetIdle(); }, this);
    qApp->installEventFilter(this);
    setMouseTracking(true);
    m_dock = new SidebarDock(this);
    if (SidebarDock::canPlaceWindows()) {
        // What it is, for window managers that tile: a utility window, which they float where it asks.
        setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
        connect(m_dock, &SidebarDock::changed, this, &SidebarWindow::place);
    }
    buildSections();
    connectState();
    applyStartup(context.fields);
    m_gameSettings->reloadGameSettings();
    // A form of the file we never read shows the defaults; said once the window is up, not at Save.
    if (const QString problem = m_services.game.gameIniStartProblem(); !problem.isEmpty())
        QTimer::singleShot(0, this, [this, problem] { m_services.launcher.showMessage(problem); });
    loadListFiles();
    buildServerList();
    setUpNotes();
    chainTabOrder();
    place();
    m_header->updateClock();
    // The flags were reset with the start-up values; the idle state starts afresh.
    m_presence.idle().reset();
    applyIdle();
    loadMenu();
    m_news->refreshTimer()->start();
    m_news->newsPanel()->loadAtStart();
    if (!SidebarDock::canPlaceWindows())
        becomeOrdinaryWindow();
}

SidebarWindow::~SidebarWindow()
{
    delete m_menu;
}

void SidebarWindow::showMessagesInBoxes()
{
    m_services.launcher.setMessageSink([](const QString &text) {
        // Also on stderr, so what a box said is in the log of a session nobody watched.
        std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(text));
        QMessageBox box(QMessageBox::NoIcon, tr("Kestrun", "the window title: the program's name"), text,
                        QMessageBox::Ok);
        // Messages may quote a server address from a shared list: never read them as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    });
}

void SidebarWindow::applyStartup(const startup::StartupFields &values)
{
    m_services.game.setGameLocation(values.gameLocation);
    m_services.fields.setRefreshMinutes(values.refreshMinutes);
    m_services.fields.setModName(values.modName);
    m_presence.setHidingEnabled(values.hideWhenIdle == u"1"_s);
    m_presence.setMenuOpen(u"0"_s);
    m_services.launcher.setQueryWindowFlag(u"0"_s);
}

void SidebarWindow::buildSections()
{
    const mainwindow::SidebarServices &s = m_services;
    m_header = new mainwindow::HeaderSection(this, *m_kit);
    m_launch = new mainwindow::LaunchSection(this, s.fields, s.launcher, s.autoJoin, *m_kit);
    m_gameSettings = new mainwindow::GameSettingsSection(this, s.game, s.fields, s.launcher, *m_kit,
                                                         m_launch->spectatorBox());
    m_tools = new mainwindow::ToolsSection(this, s.game, s.launcher, *m_kit);
    m_news = new mainwindow::NewsSection(this, s.files.feeds(), s.fields, s.launcher, *m_kit);
    m_saveNotice = new SaveFailureNotice(this);

    const auto makeTimer = [this](const QString &name, int interval) {
        auto *t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(interval);
        return t;
    };
    m_idleTimer = makeTimer(u"Timer3"_s, 1000);
    m_slideAwayTimer = makeTimer(u"Timer4"_s, 10);
    m_slideBackTimer = makeTimer(u"Timer2"_s, 10);
    // Notes are saved a moment after typing stops, so a logout or a crash loses at most that moment.
    m_notesSaveTimer = makeTimer(u"notesSaveTimer"_s, 2000);
    m_notesSaveTimer->setSingleShot(true);
}

void SidebarWindow::connectState()
{
    connect(&m_presence, &core::SidebarPresence::hidingEnabledChanged, m_idleTimer, [this](bool on) {
        if (on)
            m_idleTimer->start();
        else
            m_idleTimer->stop();
    });
    connect(m_header, &mainwindow::HeaderSection::menuClicked, this, [this] {
        if (m_menu)
            m_menu->toggle();
    });
    connectIdleTimers();
}

void SidebarWindow::connectIdleTimers()
{
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        // A window that cannot move itself cannot slide either.
        if (!SidebarDock::canPlaceWindows()) {
            m_idleTimer->stop();
            return;
        }
        // Resting the pointer on the sidebar or one of its windows is using it, even when it does not
        // move; the count to sliding away runs only while it is elsewhere.
        if (pointerOverOwnWindow())
            m_presence.resetIdle();
        else
            m_presence.idle().idleTick();
        applyIdle();
    });
    connect(m_slideAwayTimer, &QTimer::timeout, this, [this] {
        m_presence.idle().slideAwayTick();
        applyIdle();
    });
    connect(m_slideBackTimer, &QTimer::timeout, this, [this] {
        m_presence.idle().slideBackTick();
        applyIdle();
        // The two visible lists repaint as they come back into view.
        m_serverPanel->list()->Refresh();
        newsPanel()->feedList()->Refresh();
    });
}

void SidebarWindow::loadListFiles()
{
    core::DataFiles &files = m_services.files;
    files.loadLists();
    m_deleteUndo = new DeleteUndo(this, files.servers(), files.feeds());
    // Each change of a list is saved at once.
    for (EntryList *list : {&files.servers(), &files.feeds()}) {
        connect(list, &EntryList::appended, this, [this] { saveChangedFiles(false); });
        connect(list, &EntryList::removed, this, [this] { saveChangedFiles(false); });
        connect(list, &EntryList::inserted, this, [this] { saveChangedFiles(false); });
    }
}

void SidebarWindow::buildServerList()
{
    const mainwindow::SidebarServices &s = m_services;
    m_serverPanel =
        new ServerListPanel(m_launch,
                            {s.files, s.fields, s.launcher, s.autoJoin, s.statusInterval, s.notify,
                             s.settings, s.friends, s.notifyClickable},
                            *m_kit, {m_launch->addServerButton(), m_launch->deleteServerButton()});
    // A sidebar covered at start (other windows over it, started while they are up) is painted only
    // when uncovered; auto join across the favourites needs the statuses all the same.
    QTimer::singleShot(kStatusMarksLatestStartMs, this, &SidebarWindow::startStatusMarksOnce);
}

void SidebarWindow::rememberPasswordsIn(platform::SecretStore &store)
{
    auto *passwords = new mainwindow::RememberedPasswords(
        store, m_services.fields, m_services.files.servers(), m_launch->rememberBox(), this);
    connect(m_serverPanel, &ServerListPanel::serverPicked, passwords,
            &mainwindow::RememberedPasswords::serverPicked);
    m_serverPanel->setPasswordSource([passwords = QPointer<mainwindow::RememberedPasswords>(passwords)](
                                         const QString &address, auto answer) {
        if (passwords)
            passwords->passwordForJoin(address, std::move(answer));
        else
            answer(std::nullopt);
    });
}

void SidebarWindow::setUpNotes()
{
    QPlainTextEdit *editor = m_news->notesEdit();
    m_notes = new DeferredNotes(editor, m_services.files.notesPath(), this);
    connect(m_notes, &DeferredNotes::loaded, this, [this] { m_services.files.notesLoaded(notesText()); });
    connect(editor, &QPlainTextEdit::textChanged, m_notesSaveTimer, qOverload<>(&QTimer::start));
    connect(m_notesSaveTimer, &QTimer::timeout, this, [this] { saveChangedFiles(false); });
}

void SidebarWindow::chainTabOrder()
{
    // The server list, built by its panel, stands before Add and Del.
    const QList<QWidget *> tabOrder = m_header->tabOrder() + QList<QWidget *>{m_serverPanel->list()} +
                                      m_launch->tabOrder() + m_gameSettings->tabOrder() +
                                      m_tools->tabOrder() + m_news->tabOrder();
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
}

void SidebarWindow::loadMenu()
{
    m_menu = new Menu(m_services.game, m_presence, m_services.statusInterval, m_services.settings,
                      m_services.files.dataDir(), *m_kit);
    connect(m_menu, &Menu::exitRequested, this, &SidebarWindow::exitProgram);
    connect(m_menu, &Menu::friendsRequested, m_serverPanel, &ServerListPanel::openFriends);
    m_menu->load();
}

RssPanel *SidebarWindow::newsPanel() const
{
    return m_news->newsPanel();
}

void SidebarWindow::place()
{
    const QScreen *scr = m_dock->screen();
    if (!scr)
        return;
    const QRect area = mainwindow::dock::usableArea(m_dock->geometry());
    // The slide runs in twips from the work area's left edge; a sidebar slid away when the area
    // changes stays slid away, the same distance from the new right edge.
    IdleMachine &m = m_presence.idle();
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
    const IdleMachine &m = m_presence.idle();
    const int shift = platform::twipsToPixelsX(m.left() - m.dockedLeft(), scr);
    const QRect target = mainwindow::dock::slidRect(m_dock->geometry(), width, shift);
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
    if (m_news)
        m_news->stretch(std::max(0, height() - twipsRect(0, 0, 0, kHeightTwips).height()));
}

void SidebarWindow::applyIdle()
{
    const IdleMachine &m = m_presence.idle();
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
            m_header->restClock();
        } else {
            m_header->resumeClock();
            if (m_presence.hidingEnabled())
                m_idleTimer->start();
        }
    }
    positionWindow();
}

void SidebarWindow::reloadGameSettings()
{
    m_gameSettings->reloadGameSettings();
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
    QString text = m_notes->text();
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
        m_services.files.saveChanged(m_notes->isLoaded() ? std::optional(notesText()) : std::nullopt);
    m_saveNotice->report(report.written, report.failed);
    if (report.ok())
        return true;
    const QString message = report.message();
    // The data files hold the player's own entries: a lost write is worth a message, at Exit in a box.
    // Saves at typing pauses tell through the notice, once per file; at the end of a session nobody
    // is there to answer a box, and it would keep the program from ending.
    if (tellPlayer && !m_sessionEnding)
        m_services.launcher.showMessage(message);
    else if (m_sessionEnding)
        std::fprintf(stderr, "kestrun: %s\n", qUtf8Printable(message));
    return false;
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
    if (mainwindow::isBackground(childAt(event->position().toPoint())))
        lowerSoon();
    QWidget::mousePressEvent(event);
}

void SidebarWindow::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over controls that do not take them arrive here too; only the background counts.
    if (mainwindow::isBackground(childAt(event->position().toPoint()))) {
        m_presence.idle().backgroundMouseMove();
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
    return tr("This Wayland session lets no program dock at the screen edge, so Kestrun runs here as an "
              "ordinary window and does not slide away. For the docked sidebar, install XWayland (the "
              "package xwayland) and start Kestrun again.\n\nClick to close this note.");
}

void SidebarWindow::enterEvent(QEnterEvent *event)
{
    // Pushed against the screen edge, the pointer lands on whatever control the strip shows there.
    pointerOnStrip();
    QWidget::enterEvent(event);
}

void SidebarWindow::pointerOnStrip()
{
    const IdleMachine &m = m_presence.idle();
    if (m.sidebarShown() != 0 || m.slidingBack())
        return;
    m_presence.idle().backgroundMouseMove();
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
        m_presence.resetIdle();
        return false;
    }
    if ((event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this)
        pointerOnStrip();
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == u"dockingNotice"_s) {
        static_cast<QWidget *>(watched)->hide();
        return true;
    }
    // Nothing a status sweep learns can show before its first reply, so the first frame does not wait
    // for it: queued behind the window's first exposure, it goes out once that frame is painted.
    if (event->type() == QEvent::Expose && !m_statusMarksStarted && watched == windowHandle() &&
        windowHandle()->isExposed())
        QTimer::singleShot(0, this, &SidebarWindow::startStatusMarksOnce);
    return QWidget::eventFilter(watched, event);
}
