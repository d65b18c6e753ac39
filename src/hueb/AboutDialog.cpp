/*
 * Lays out a fixed-size box with a framed group of icon, title and credits above a single OK
 * button. Everything happens in the constructor: the font is set first, dialog units are measured
 * from it, and each position is converted through them. The widgets belong to the dialog or its
 * group through Qt parenting, so no pointers are kept.
 */
#include "hueb/AboutDialog.h"

#include "hueb/DialogUnits.h"
#include "hueb/HuebDialog.h"

#include "kestrun_version.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace hueb {

namespace {

const QString kWebAddress = QLatin1StringView(KESTRUN_HOMEPAGE);
const QString kMailAddress = QLatin1StringView(KESTRUN_EMAIL);

} // namespace

// CustomizeWindowHint switches off the default title bar set, so each wanted part is listed by
// hand.
AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"AboutDialog"_s);
    setWindowTitle(tr("About"));
    setFont(DialogUnits::dialogFont());
    // Has to follow setFont: the units are measured from the dialog's current font, and another
    // font would give other sizes.
    const DialogUnits du(font());
    setFixedSize(du.x(192), du.y(161));

    auto *group = new QGroupBox(this);
    group->setObjectName(u"grpAbout"_s);
    group->setGeometry(du.rect(5, 5, 180, 130));

    // Coordinates below are the dialog's, less the group's origin: the group owns what it frames.
    auto *icon = new QLabel(group);
    icon->setObjectName(u"imgIcon"_s);
    icon->setPixmap(huebIcon().pixmap(32, 32));
    // Only the position scales with the font; the size stays 32 pixels to match the pixmap.
    icon->setGeometry(du.x(10 - 5), du.y(15 - 5), 32, 32);
    icon->setAccessibleName(tr("Huebrush", "the program's name"));

    auto *title = new QLabel(tr("Huebrush v2.5", "the program's name and version"), group);
    title->setObjectName(u"lblTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The title ends at 30 + 145 = 175 units and the credits at 5 + 170 = 175, both inside the
    // group's width of 180.
    title->setGeometry(du.rect(35 - 5, 15 - 5, 145, 20));
    title->setAccessibleName(title->text());

    // The players and the clan are greeted by name: their names stay as they are in every language.
    auto *credits = new QLabel(tr("Huebrush was made by the Kestrun team.\n"
                                  "\n"
                                  "Web: %1\n"
                                  "E-mail: %2\n"
                                  "\n"
                                  "Greetings to Osprey, Tamsin, Vukko, Larkspur\n"
                                  "and everyone in the [GRV] Grey Ravens clan.\n"
                                  "\n"
                                  "Have fun out there, Varnok players!")
                                   .arg(kWebAddress, kMailAddress),
                               group);
    credits->setObjectName(u"lblCredits"_s);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credits->setWordWrap(true);
    // Lets the player select and copy the web and mail addresses with the mouse.
    credits->setTextInteractionFlags(Qt::TextSelectableByMouse);
    credits->setGeometry(du.rect(10 - 5, 40 - 5, 170, 90));
    credits->setAccessibleName(tr("Credits"));

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(u"btnOK"_s);
    ok->setProperty("dialogItemId", 1012);
    // The button is the dialog's own child, so no group origin is subtracted here.
    ok->setGeometry(du.rect(70, 140, 50, 14));
    ok->setAccessibleName(tr("OK"));
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace hueb
