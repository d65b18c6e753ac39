#include "dialogs/Menu.h"

#include "core/KestrunState.h"
#include "dialogs/About.h"
#include "dialogs/DialogStyle.h"
#include "platform/Autostart.h"
#include "platform/WinePaths.h"
#include "widgets/XPButton.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace {

// Panel size and its place beside the sidebar, in twips.
constexpr int kWidth = 2145;
constexpr int kHeight = 1980;
constexpr int kLeftOfSidebar = 2200;
constexpr int kTop = 400;

std::optional<QString> askForVarnok(QWidget *parent, const platform::WineSettings &wine)
{
    QFileDialog dialog(parent, u"Find Varnok.exe"_s, platform::dialogStartFolder(u"C:\\"_s, wine),
                       u"Varnok.exe (Varnok.exe)"_s);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.selectFile(u"Varnok.exe"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

Menu::Menu(KestrunState &state, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_state(state)
{
    setObjectName(u"Menu"_s);
    dialogstyle::apply(this);
    setFixedSize(dialogstyle::twipsSize(kWidth, kHeight));

    m_konumayarla = new XPButton(u"Find Varnok.exe"_s, this);
    m_konumayarla->setObjectName(u"konumayarla"_s);
    m_konumayarla->setToolTip(u"Find 'Varnok.exe'"_s);
    m_konumayarla->setGeometry(dialogstyle::twipsRect(120, 120, 1905, 315));

    m_hideinac = new QCheckBox(u"Hide when inactive"_s, this);
    m_hideinac->setObjectName(u"hideinac"_s);
    m_hideinac->setGeometry(dialogstyle::twipsRect(150, 540, 1875, 240));

    m_startup = new QCheckBox(u"Start with Windows"_s, this);
    m_startup->setObjectName(u"startup"_s);
    m_startup->setGeometry(dialogstyle::twipsRect(150, 810, 1875, 240));

    m_hakkinda = new XPButton(u"About"_s, this);
    m_hakkinda->setObjectName(u"hakkinda"_s);
    m_hakkinda->setToolTip(u"About"_s);
    m_hakkinda->setGeometry(dialogstyle::twipsRect(120, 1140, 1905, 315));

    m_cikis = new XPButton(u"Exit"_s, this);
    m_cikis->setObjectName(u"cikis"_s);
    m_cikis->setToolTip(u"Exit"_s);
    m_cikis->setGeometry(dialogstyle::twipsRect(120, 1530, 1905, 315));

    m_konum = new QLineEdit(this);
    m_konum->setObjectName(u"konum"_s);
    m_konum->hide();

    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_konumayarla),
                       static_cast<QWidget *>(m_hakkinda), static_cast<QWidget *>(m_cikis),
                       static_cast<QWidget *>(m_startup)})
        state.watchActivity(w);

    connect(m_konumayarla, &XPButton::Click, this, &Menu::findVarnok);
    connect(m_hideinac, &QCheckBox::toggled, this, &Menu::hideWhenInactiveChanged);
    connect(m_startup, &QCheckBox::toggled, this, &Menu::startWithWindowsChanged);
    connect(m_hakkinda, &XPButton::Click, this, [this] {
        About::showWindow(m_state);
        hidePanel();
    });
    connect(m_cikis, &XPButton::Click, this, &Menu::exitRequested);

    m_chooser = [this] { return askForVarnok(this, m_state.wine()); };
}

Menu::~Menu() = default;

void Menu::setAutostart(std::unique_ptr<platform::Autostart> autostart)
{
    m_autostart = std::move(autostart);
}

void Menu::Form_Load()
{
    m_konum->setText(m_state.gameLocation());
    // Checking the box is a change of its value: its handler writes the same setting back.
    m_hideinac->setChecked(m_state.hidingEnabled());
}

void Menu::toggle()
{
    if (m_state.menuOpen() == u"0"_s) {
        show();
        move(dialogstyle::twipsRect(m_state.idle().left() - kLeftOfSidebar, kTop, 0, 0).topLeft());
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
    m_konum->setText(*chosen);
    m_state.setGameLocation(*chosen);
    m_state.writeSetting(u"konum"_s, *chosen);
    hidePanel();
    m_state.reloadGameSettings();
}

void Menu::hideWhenInactiveChanged(bool checked)
{
    m_state.writeSetting(u"gizle"_s, checked ? u"1"_s : u"0"_s);
    m_state.setHidingEnabled(checked);
}

void Menu::startWithWindowsChanged(bool checked)
{
    if (!m_autostart)
        m_autostart = platform::makeAutostart();
    const bool done = checked ? m_autostart->enable() : m_autostart->disable();
    if (!done) {
        // The entry could not be changed: the box shows what is in force, and the setting stays.
        const QSignalBlocker block(m_startup);
        m_startup->setChecked(!checked);
        return;
    }
    m_state.writeSetting(u"baslangic"_s, checked ? u"1"_s : u"0"_s);
}

void Menu::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The frame: top, right at width - 10, bottom at height - 10 and left, in twips.
    QPainter p(this);
    p.setPen(dialogstyle::frameLine());
    const QRect inner = dialogstyle::twipsRect(0, 0, kWidth - 10, kHeight - 10);
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(inner.width(), 0, inner.width(), height() - 1);
    p.drawLine(0, inner.height(), width() - 1, inner.height());
    p.drawLine(0, 0, 0, height() - 1);
}
