#include "dialogs/Menu.h"

#include "core/GameSetup.h"
#include "core/SidebarPresence.h"
#include "core/StatusInterval.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/CaptionFit.h"
#include "platform/Autostart.h"
#include "platform/Screen.h"
#include "platform/WinePaths.h"
#include "startup/Settings.h"
#include "startup/StartupSequence.h"
#include "widgets/SidebarStyle.h"
#include "widgets/WindowKit.h"
#include "widgets/XPButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Panel size and its place beside the sidebar, in twips.
constexpr int kWidth = 2145;
constexpr int kHeight = 3420;
constexpr int kLeftOfSidebar = 2200;
constexpr int kTop = 400;

std::optional<QString> askForVarnok(QWidget *parent, const platform::WineSettings &wine)
{
#ifdef Q_OS_WIN
    const QString filter = u"Varnok.exe (Varnok.exe)"_s;
#else
    // "varnok.exe" and "VARNOK.EXE" are the same game file; the list shows the plain name.
    const QString filter = u"Varnok.exe ("_s + startup::anyCasePattern(u"Varnok.exe"_s) + u')';
#endif
    QFileDialog dialog(parent, Menu::tr("Find Varnok.exe"), platform::dialogStartFolder(u"C:\\"_s, wine),
                       filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(u"Varnok.exe"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

Menu::Menu(core::GameSetup &game, core::SidebarPresence &presence, core::StatusInterval &statusInterval,
           settings::Store &settings, const QString &dataDir, widgets::WindowKit &kit, QWidget *parent)
    : ToolWindow(parent), m_game(game), m_presence(presence), m_statusInterval(statusInterval),
      m_settings(settings), m_dataDir(dataDir), m_kit(kit)
{
    setObjectName(u"Menu"_s);
    widgets::style::apply(this);
    setFrame(Frame::Edge, widgets::style::frameLine());

    m_findGameButton = new XPButton(tr("Find Varnok.exe"), this);
    m_findGameButton->setObjectName(u"konumayarla"_s);
    m_findGameButton->setToolTip(tr("Find 'Varnok.exe'"));

    m_hideWhenInactiveBox = new QCheckBox(tr("Hide when inactive"), this);
    m_hideWhenInactiveBox->setObjectName(u"hideinac"_s);

#ifdef Q_OS_WIN
    m_startWithWindowsBox = new QCheckBox(tr("Start with Windows"), this);
#else
    m_startWithWindowsBox = new QCheckBox(tr("Start at login"), this);
#endif
    m_startWithWindowsBox->setObjectName(u"startup"_s);
    // Boxes whose indicator shrinks with a layout scaled down, as on the sidebar.
    for (QCheckBox *box : {m_hideWhenInactiveBox, m_startWithWindowsBox})
        box->setStyle(widgets::style::checkBoxStyle());

    // How often the favourites' statuses are asked: two rows of two choices under their caption.
    m_statusCaption = new QLabel(tr("Refresh server status"), this);
    m_statusCaption->setObjectName(u"statusEveryCaption"_s);
    m_statusEveryChoices = new QButtonGroup(this);
    const struct
    {
        int seconds;
        QString caption;
        QString name;
    } choices[] = {{30, tr("%n s", "refresh every n seconds", 30), u"statusEvery30"_s},
                   {60, tr("%n min", "refresh every n minutes", 1), u"statusEvery60"_s},
                   {300, tr("%n min", "refresh every n minutes", 5), u"statusEvery300"_s},
                   {0, tr("Off", "no refresh of the server status"), u"statusEveryOff"_s}};
    for (const auto &choice : choices) {
        auto *button = new QRadioButton(choice.caption, this);
        button->setObjectName(choice.name);
        button->setAccessibleName(tr("Refresh server status: %1").arg(choice.caption));
        m_statusEveryChoices->addButton(button, choice.seconds);
    }

    m_aboutButton = new XPButton(tr("About"), this);
    m_aboutButton->setObjectName(u"hakkinda"_s);
    m_aboutButton->setToolTip(tr("About"));

    m_exitButton = new XPButton(tr("Exit"), this);
    m_exitButton->setObjectName(u"cikis"_s);
    m_exitButton->setToolTip(tr("Exit"));

    // Friends: below Exit, so the places players know stay where they were.
    m_friendNotificationsBox = new QCheckBox(tr("Friend notices"), this);
    m_friendNotificationsBox->setObjectName(u"friendNotifications"_s);
    m_friendNotificationsBox->setToolTip(
        tr("Tell me on the desktop when a friend starts playing on a favourite"));
    m_friendNotificationsBox->setAccessibleName(tr("Friend notifications"));
    m_friendsButton = new XPButton(tr("Friends"), this);
    m_friendsButton->setObjectName(u"friendsButton"_s);
    m_friendsButton->setToolTip(tr("The friends list and where they play"));
    connect(m_friendNotificationsBox, &QCheckBox::toggled, this,
            [this](bool on) { m_settings.setFlag(settings::Key::FriendNotifications, on); });
    connect(m_friendsButton, &QAbstractButton::clicked, this, [this] {
        emit friendsRequested();
        hidePanel();
    });
    kit.watch(m_friendNotificationsBox);
    kit.watch(m_friendsButton);
    layOut();
    makeRoomForCaptions();

    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_findGameButton),
                       static_cast<QWidget *>(m_aboutButton), static_cast<QWidget *>(m_exitButton),
                       static_cast<QWidget *>(m_startWithWindowsBox)})
        kit.watch(w);

    connect(m_findGameButton, &QAbstractButton::clicked, this, &Menu::findVarnok);
    connect(m_hideWhenInactiveBox, &QCheckBox::toggled, this, &Menu::hideWhenInactiveChanged);
    connect(m_startWithWindowsBox, &QCheckBox::toggled, this, &Menu::startWithWindowsChanged);
    connect(m_statusEveryChoices, &QButtonGroup::idToggled, this, [this](int seconds, bool checked) {
        if (checked)
            m_statusInterval.setSeconds(seconds);
    });
    connect(m_aboutButton, &QAbstractButton::clicked, this, [this] {
        m_kit.showOrRaise<AboutWindow>([this] { return new AboutWindow(m_kit); });
        hidePanel();
    });
    connect(m_exitButton, &QAbstractButton::clicked, this, &Menu::exitRequested);

    m_chooser = [this] { return askForVarnok(this, m_game.wine()); };
}

Menu::~Menu() = default;

void Menu::layOut()
{
    const int wider = m_extraWidthTwips;
    resizeTwips(kWidth + wider, kHeight);
    placeTwips(m_findGameButton, 120, 120, 1905 + wider, 315);
    placeTwips(m_hideWhenInactiveBox, 150, 540, 1875 + wider, 240);
    placeTwips(m_startWithWindowsBox, 150, 810, 1875 + wider, 240);
    placeTwips(m_statusCaption, 150, 1080, 1875 + wider, 240);
    // Two rows of two choices; each column takes half of the extra width.
    int place = 0;
    for (QAbstractButton *button : m_statusEveryChoices->buttons()) {
        placeTwips(button, 150 + (place % 2) * (960 + wider / 2), 1320 + (place / 2) * 240, 900 + wider / 2,
                   240);
        ++place;
    }
    placeTwips(m_aboutButton, 120, 1890, 1905 + wider, 315);
    placeTwips(m_exitButton, 120, 2280, 1905 + wider, 315);
    placeTwips(m_friendNotificationsBox, 150, 2685, 1875 + wider, 240);
    placeTwips(m_friendsButton, 120, 2985, 1905 + wider, 315);
}

void Menu::makeRoomForCaptions()
{
    // The panel was laid out for the English captions at full scale. A caption that does not fit
    // shrinks its font a little; what still does not fit widens the panel, away from the sidebar.
    const int fullWidth =
        dialogs::shrinkToFit({m_findGameButton, m_hideWhenInactiveBox, m_startWithWindowsBox, m_statusCaption,
                              m_aboutButton, m_exitButton, m_friendNotificationsBox, m_friendsButton});
    QList<QWidget *> choices;
    for (QAbstractButton *button : m_statusEveryChoices->buttons())
        choices.append(button);
    const int choiceWidth = dialogs::shrinkToFit(choices);
    const int missing = std::max(fullWidth, 2 * choiceWidth);
    if (missing == 0)
        return;
    constexpr int kMargin = 30; // twips: a caption never touches the edge of its control
    m_extraWidthTwips = int(std::ceil(platform::pixelsToTwipsX(missing))) + kMargin;
    layOut();
}

void Menu::setAutostart(std::unique_ptr<platform::Autostart> autostart)
{
    m_autostart = std::move(autostart);
}

void Menu::load()
{
    // Checking the box is a change of its value: its handler writes the same setting back.
    m_hideWhenInactiveBox->setChecked(m_presence.hidingEnabled());
    // The box shows whether the entry is there, whatever the setting says; showing it changes nothing.
    const QSignalBlocker block(m_startWithWindowsBox);
    m_startWithWindowsBox->setChecked(autostart().isEnabled());
    const QSignalBlocker blockFriends(m_friendNotificationsBox);
    m_friendNotificationsBox->setChecked(m_settings.flag(settings::Key::FriendNotifications));
    const QSignalBlocker blockChoices(m_statusEveryChoices);
    if (QAbstractButton *current = m_statusEveryChoices->button(m_statusInterval.seconds()))
        current->setChecked(true);
}

platform::Autostart &Menu::autostart()
{
    if (!m_autostart) {
        platform::AutostartOptions options;
        // At login the program must find the same data folder it runs with now.
        if (QDir::cleanPath(m_dataDir) != startup::appPaths().dataDir)
            options.arguments = {u"--data-dir"_s, QDir::cleanPath(m_dataDir)};
        m_autostart = platform::makeAutostart(options);
    }
    return *m_autostart;
}

void Menu::toggle()
{
    if (m_presence.menuOpen() == u"0"_s) {
        show();
        // The sidebar's slide position counts from the left edge of the work area it docks in (the
        // primary screen's, beside its panels).
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
        // A panel widened for longer captions keeps its right edge where the design has it.
        const QPoint designed =
            widgets::style::twipsRect(m_presence.idle().left() - kLeftOfSidebar, kTop, 0, 0).topLeft();
        move(origin + designed - QPoint(width() - widgets::style::twipsSize(kWidth, 0).width(), 0));
        raise();
        m_presence.setMenuOpen(u"1"_s);
    } else {
        hidePanel();
    }
}

void Menu::hidePanel()
{
    hide();
    m_presence.setMenuOpen(u"0"_s);
}

void Menu::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hidePanel();
        return;
    }
    ToolWindow::keyPressEvent(event);
}

void Menu::findVarnok()
{
    const std::optional<QString> chosen = m_chooser ? m_chooser() : std::nullopt;
    // A cancelled dialog changes nothing: the stored game path must never become empty.
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    m_game.setGameLocation(*chosen);
    m_settings.setText(settings::Key::GameLocation, *chosen);
    hidePanel();
    m_game.reloadGameSettings();
}

void Menu::hideWhenInactiveChanged(bool checked)
{
    m_settings.setFlag(settings::Key::HideWhenIdle, checked);
    m_presence.setHidingEnabled(checked);
}

void Menu::startWithWindowsChanged(bool checked)
{
    const bool done = checked ? autostart().enable() : autostart().disable();
    if (!done) {
        // The entry could not be changed: the box shows what is in force, and the setting stays.
        const QSignalBlocker block(m_startWithWindowsBox);
        m_startWithWindowsBox->setChecked(!checked);
        return;
    }
    m_settings.setFlag(settings::Key::StartAtLogin, checked);
}
