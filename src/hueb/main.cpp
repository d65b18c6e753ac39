#include "hueb/HuebServices.h"
#include "hueb/Huebrush.h"
#include "platform/RememberedPath.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(u"Brindle"_s);
    QCoreApplication::setApplicationName(u"hueb"_s);

    hueb::HuebServices services;
    const platform::RememberedPath store;
    return hueb::runHuebrush(store, services);
}
