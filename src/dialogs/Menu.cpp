#include "dialogs/Menu.h"

#include "core/KestrunState.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/FriendsWindow.h"
#include "platform/Autostart.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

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
    QFileDialog dialog(parent, u"Find Varnok.exe"_s, platform::dialogStartFolder(u"C:\\"_s, wine), filter);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(u"Varnok.exe"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

Menu::Menu(KestrunState &state, widgets::WindowKit &kit, QWidget *parent)
    : ToolWindow(parent), m_state(state), m_kit(kit)
{
    setObjectName(u"Menu"_s);
    widgets::style::apply(this);
    resizeTwips(kWidth, kHeight);
    setFrame(Frame::Edge, widgets::style::frameLine());

    m_findGameButton = new XPButton(u"Find Varnok.exe"_s, this);
    m_findGameButton->setObjectName(u"konumayarla"_s);
    m_findGameButton->setToolTip(u"Find 'Varnok.exe'"_s);
    placeTwips(m_findGameButton, 120, 120, 1905, 315);

    m_hideWhenInactiveBox = new QCheckBox(u"Hide when inactive"_s, this);
    m_hideWhenInactiveBox->setObjectName(u"hideinac"_s);
    placeTwips(m_hideWhenInactiveBox, 150, 540, 1875, 240);

#ifdef Q_OS_WIN
    m_startWithWindowsBox = new QCheckBox(u"Start with Windows"_s, this);
#else
    m_startWithWindowsBox = new QCheckBox(u"Start at login"_s, this);
#endif
    m_startWithWindowsBox->setObjectName(u"startup"_s);
    placeTwips(m_startWithWindowsBox, 150, 810, 1875, 240);

    // How often the favourites' statuses are asked: two rows of two choices under their caption.
    auto *statusCaption = new QLabel(u"Refresh server status"_s, this);
    statusCaption->setObjectName(u"statusEveryCaption"_s);
    placeTwips(statusCaption, 150, 1080, 1875, 240);
    m_statusEveryChoices = new QButtonGroup(this);
    const struct
    {
        int seconds;
        QString caption;
        QString name;
    } choices[] = {{30, u"30 s"_s, u"statusEvery30"_s},
                   {60, u"1 min"_s, u"statusEvery60"_s},
                   {300, u"5 min"_s, u"statusEvery300"_s},
                   {0, u"Off"_s, u"statusEveryOff"_s}};
    int place = 0;
    for (const auto &choice : choices) {
        auto *button = new QRadioButton(choice.caption, this);
        button->setObjectName(choice.name);
        button->setAccessibleName(u"Refresh server status: "_s + choice.caption);
        placeTwips(button, 150 + (place % 2) * 960, 1320 + (place / 2) * 240, 900, 240);
        m_statusEveryChoices->addButton(button, choice.seconds);
        ++place;
    }

    m_aboutButton = new XPButton(u"About"_s, this);
    m_aboutButton->setObjectName(u"hakkinda"_s);
    m_aboutButton->setToolTip(u"About"_s);
    placeTwips(m_aboutButton, 120, 1890, 1905, 315);

    m_exitButton = new XPButton(u"Exit"_s, this);
    m_exitButton->setObjectName(u"cikis"_s);
    m_exitButton->setToolTip(u"Exit"_s);
    placeTwips(m_exitButton, 120, 2280, 1905, 315);

    // Friends: below Exit, so the places players know stay where they were.
    m_friendNotificationsBox = new QCheckBox(tr("Friend notices"), this);
    m_friendNotificationsBox->setObjectName(u"friendNotifications"_s);
    m_friendNotificationsBox->setToolTip(
        tr("Tell me on the desktop when a friend starts playing on a favourite"));
    m_friendNotificationsBox->setAccessibleName(tr("Friend notifications"));
    placeTwips(m_friendNotificationsBox, 150, 2685, 1875, 240);
    m_friendsButton = new XPButton(tr("Friends"), this);
    m_friendsButton->setObjectName(u"friendsButton"_s);
    m_friendsButton->setToolTip(tr("The friends list and where they play"));
    placeTwips(m_friendsButton, 120, 2985, 1905, 315);
    connect(m_friendNotificationsBox, &QCheckBox::toggled, this,
            [this](bool on) { m_state.settings().setFlag(settings::Key::FriendNotifications, on); });
    connect(m_friendsButton, &XPButton::Click, this, [this] {
        m_kit.showOrRaise<FriendsWindow>([this] { return new FriendsWindow(m_state.friends(), m_kit); });
        hidePanel();
    });
    kit.watch(m_friendNotificationsBox);
    kit.watch(m_friendsButton);

    m_gameLocationField = widgets::style::newTextField<QLineEdit>(this);
    m_gameLocationField->setObjectName(u"konum"_s);
    widgets::keepFromAssistiveTools(m_gameLocationField);

    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_findGameButton),
                       static_cast<QWidget *>(m_aboutButton), static_cast<QWidget *>(m_exitButton),
                       static_cast<QWidget *>(m_startWithWindowsBox)})
        kit.watch(w);

    connect(m_findGameButton, &XPButton::Click, this, &Menu::findVarnok);
    connect(m_hideWhenInactiveBox, &QCheckBox::toggled, this, &Menu::hideWhenInactiveChanged);
    connect(m_startWithWindowsBox, &QCheckBox::toggled, this, &Menu::startWithWindowsChanged);
    connect(m_statusEveryChoices, &QButtonGroup::idToggled, this, [this](int seconds, bool checked) {
        if (checked)
            m_state.setStatusEverySeconds(seconds);
    });
    connect(m_aboutButton, &XPButton::Click, this, [this] {
        m_kit.showOrRaise<AboutWindow>([this] { return new AboutWindow(m_kit); });
        hidePanel();
    });
    connect(m_exitButton, &XPButton::Click, this, &Menu::exitRequested);

    m_chooser = [this] { return askForVarnok(this, m_state.wine()); };
}

Menu::~Menu() = default;

void Menu::setAutostart(std::unique_ptr<platform::Autostart> autostart)
{
    m_autostart = std::move(autostart);
}

void Menu::load()
{
    m_gameLocationField->setText(m_state.gameLocation());
    // Checking the box is a change of its value: its handler writes the same setting back.
    m_hideWhenInactiveBox->setChecked(m_state.hidingEnabled());
    // The box shows whether the entry is there, whatever the setting says; showing it changes nothing.
    const QSignalBlocker block(m_startWithWindowsBox);
    m_startWithWindowsBox->setChecked(autostart().isEnabled());
    const QSignalBlocker blockFriends(m_friendNotificationsBox);
    m_friendNotificationsBox->setChecked(m_state.settings().flag(settings::Key::FriendNotifications));
    const QSignalBlocker blockChoices(m_statusEveryChoices);
    if (QAbstractButton *current = m_statusEveryChoices->button(m_state.statusEverySeconds()))
        current->setChecked(true);
}

platform::Autostart &Menu::autostart()
{
    if (!m_autostart) {
        platform::AutostartOptions options;
        // At login the program must find the same data folder it runs with now.
        if (QDir::cleanPath(m_state.dataDir()) != startup::appPaths().dataDir)
            options.arguments = {u"--data-dir"_s, QDir::cleanPath(m_state.dataDir())};
        m_autostart = platform::makeAutostart(options);
    }
    return *m_autostart;
}

void Menu::toggle()
{
    if (m_state.menuOpen() == u"0"_s) {
        show();
        // The sidebar's slide position counts from the left edge of the work area it docks in (the
        // primary screen's, beside its panels).
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QPoint origin = screen ? screen->availableGeometry().topLeft() : QPoint();
        move(origin +
             widgets::style::twipsRect(m_state.idle().left() - kLeftOfSidebar, kTop, 0, 0).topLeft());
        raise();
        m_state.setMenuOpen(u"1"_s);
    } else {
        hidePanel();
    }
}

void Menu::hidePanel()
{
    hide();
    m_state.setMenuOpen(u"0"_s);
}

void Menu::findVarnok()
{
    const std::optional<QString> chosen = m_chooser ? m_chooser() : std::nullopt;
    // A cancelled dialog changes nothing: the stored game path must never become empty.
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    m_gameLocationField->setText(*chosen);
    m_state.setGameLocation(*chosen);
    m_state.settings().setText(settings::Key::GameLocation, *chosen);
    hidePanel();
    m_state.reloadGameSettings();
}

void Menu::hideWhenInactiveChanged(bool checked)
{
    m_state.settings().setFlag(settings::Key::HideWhenIdle, checked);
    m_state.setHidingEnabled(checked);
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
    m_state.settings().setFlag(settings::Key::StartAtLogin, checked);
}
