#pragma once

#include <QRect>
#include <QString>

class EntryList;
class QWidget;
namespace morphlistbox {
class MorphListBox;
}

// Helpers the sidebar's list panels share.
namespace mainwindow {

// A rectangle in twips on the sidebar, in the pixels of `host` (the sidebar or a part of it).
QRect hostRect(const QWidget *host, int left, int top, int width, int height);

// A list control of the sidebar: named `name`, its stored properties read from the main window's form
// data, placed at the given twips rectangle of the sidebar.
morphlistbox::MorphListBox *makeFormList(QWidget *host, const QString &name, int left, int top, int width,
                                         int height, bool visible = true);

// Replaces the list's rows by the entries' names, redrawing once.
void showNames(morphlistbox::MorphListBox *list, const EntryList &entries);

} // namespace mainwindow
