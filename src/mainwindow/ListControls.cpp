#include "mainwindow/ListControls.h"

#include "core/EntryList.h"
#include "morphlistbox/MorphListBox.h"
#include "morphlistbox/PropertyBag.h"
#include "widgets/SidebarStyle.h"

#include <QWidget>

namespace mainwindow {

QRect hostRect(const QWidget *host, int left, int top, int width, int height)
{
    return widgets::style::twipsRect(left, top, width, height)
        .translated(-host->mapTo(host->window(), QPoint()));
}

morphlistbox::MorphListBox *makeFormList(QWidget *host, const QString &name, int left, int top, int width,
                                         int height, bool visible)
{
    auto *list = new morphlistbox::MorphListBox(host);
    list->setObjectName(name);
    if (const auto bag = morphlistbox::loadFormListProperties(name))
        list->readProperties(*bag);
    list->setGeometry(hostRect(host, left, top, width, height));
    list->setAccessibleName(name);
    list->setVisible(visible);
    return list;
}

void showNames(morphlistbox::MorphListBox *list, const EntryList &entries)
{
    // One redraw for the whole list instead of one per row (Clear turns redrawing back on, so it goes
    // first): a long list would otherwise repaint the page once per entry while the sidebar starts.
    list->Clear();
    list->setRedrawFlag(false);
    for (int i = 0; i < entries.count(); ++i)
        list->AddItem(entries.name(i));
    list->setRedrawFlag(true);
}

} // namespace mainwindow
