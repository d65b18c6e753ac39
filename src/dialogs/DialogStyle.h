#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

class QWidget;

// The look every window of kestrun shares with the sidebar: its dark blue-grey background, white
// text, green fields and the Verdana 8.25 pt font; positions given in twips.
namespace dialogstyle {

inline QColor background()
{
    return QColor(49, 60, 74);
}
inline QColor fieldBackground()
{
    return QColor(60, 142, 55);
}
inline QColor frameLine()
{
    return QColor(120, 140, 160);
}

void apply(QWidget *window);
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

} // namespace dialogstyle
