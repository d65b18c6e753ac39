#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// The look every window of kestrun shares with the sidebar: its dark blue-grey background, white
// text, green fields and the Verdana 8.25 pt font; positions given in twips.
namespace widgets::style {

inline QColor background()
{
    return QColor(49, 60, 74);
}
inline QColor fieldBackground()
{
    return QColor(60, 142, 55);
}
// The sidebar's separators and the menu panel's frame.
inline QColor frameLine()
{
    return QColor(120, 140, 160);
}
// The frame of the game tool windows (taunt editor, demo player).
inline QColor toolFrameLine()
{
    return QColor(200, 210, 225);
}

// Verdana 8.25 pt as the windows were designed, or its installed stand-in (DejaVu Sans has its metrics).
QFont font();

// The font, the background (painted by the window itself) and white text.
void applyColours(QWidget *window);
// applyColours, and green fields with white text through the palette: the sidebar, its menu panel and
// the small dialogs.
void apply(QWidget *window);
// Green fields and white check boxes and labels through a style sheet: the game tool windows, whose
// check box indicators keep the platform's colours.
void applyToolFields(QWidget *window);

// Left, top, width and height in twips, converted by the screen's logical DPI.
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

} // namespace widgets::style
