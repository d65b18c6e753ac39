#include "mainwindow/ListControls.h"

#include "morphlistbox/MorphListBox.h"
#include "morphlistbox/PropertyBag.h"
#include "widgets/SidebarStyle.h"

namespace mainwindow {

morphlistbox::MorphListBox *makeFormList(QWidget *host, const QString &name, int left, int top, int width,
                                         int height, bool visible)
{
    auto *list = new morphlistbox::MorphListBox(host);
    list->setObjectName(name);
    if (const auto bag = morphlistbox::loadFormListProperties(name))
        list->readProperties(*bag);
    list->setGeometry(widgets::style::twipsRect(left, top, width, height));
    list->setAccessibleName(name);
    list->setVisible(visible);
    return list;
}

} // namespace mainwindow
