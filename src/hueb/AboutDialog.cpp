#include "hueb/AboutDialog.h"

#include "hueb/DialogUnits.h"
#include "hueb/HuebDialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace hueb {

namespace {

const QString kCredits = u"Huebrush was made by the Kestrun team.\n"
                         "\n"
                         "Web: https://kestrun.example.org/hueb\n"
                         "E-mail: hueb@kestrun.example.org\n"
                         "\n"
                         "Greetings to Osprey, Tamsin, Vukko, Larkspur\n"
                         "and everyone in the [GRV] Grey Ravens clan.\n"
                         "\n"
                         "Have fun out there, Varnok players!"_s;

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"AboutDialog"_s);
    setWindowTitle(u"About"_s);
    setFont(DialogUnits::dialogFont());
    const DialogUnits du(font());
    setFixedSize(du.x(192), du.y(161));

    auto *group = new QGroupBox(this);
    group->setObjectName(u"grpAbout"_s);
    group->setGeometry(du.rect(5, 5, 180, 130));

    // Coordinates below are the dialog's, less the group's origin: the group owns what it frames.
    auto *icon = new QLabel(group);
    icon->setObjectName(u"imgIcon"_s);
    icon->setPixmap(huebIcon().pixmap(32, 32));
    icon->setGeometry(du.x(10 - 5), du.y(15 - 5), 32, 32);
    icon->setAccessibleName(u"Huebrush"_s);

    auto *title = new QLabel(u"Huebrush v2.5"_s, group);
    title->setObjectName(u"lblTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    title->setGeometry(du.rect(35 - 5, 15 - 5, 145, 20));
    title->setAccessibleName(title->text());

    auto *credits = new QLabel(kCredits, group);
    credits->setObjectName(u"lblCredits"_s);
    credits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    credits->setWordWrap(true);
    credits->setTextInteractionFlags(Qt::TextSelectableByMouse);
    credits->setGeometry(du.rect(10 - 5, 40 - 5, 170, 90));
    credits->setAccessibleName(u"Credits"_s);

    auto *ok = new QPushButton(u"&OK"_s, this);
    ok->setObjectName(u"btnOK"_s);
    ok->setProperty("dialogItemId", 1012);
    ok->setGeometry(du.rect(70, 140, 50, 14));
    ok->setAccessibleName(u"OK"_s);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace hueb
