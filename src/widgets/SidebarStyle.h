#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>

class QStyle;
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

// The style for the sidebar's check boxes: the platform's, with the box shrunk with a layout scaled
// down to fit the screen. Unshrunk it is taller than the check box at scales below 1 and loses its
// outlines at the top and bottom. Owned by the application.
QStyle *checkBoxStyle();

// Qt's text fields (QLineEdit, QPlainTextEdit) lay out their empty text once with the application
// font while they are built, before they take their window's. Built while this lends the window's font
// to the application (its font files are open already), that layout loads no font which nothing on
// the window shows. The application font is given back when the loan ends, so other windows and
// message boxes keep theirs.
class ApplicationFontLoan final
{
public:
    explicit ApplicationFontLoan(const QWidget *window);
    ~ApplicationFontLoan();
    ApplicationFontLoan(const ApplicationFontLoan &) = delete;
    ApplicationFontLoan &operator=(const ApplicationFontLoan &) = delete;

private:
    QFont m_applicationFont;
};

// A new text field of type Field on `window`, built under an ApplicationFontLoan.
template <typename Field> Field *newTextField(QWidget *window)
{
    const ApplicationFontLoan loan(window);
    return new Field(window);
}

// Left, top, width and height in twips, converted by the screen's logical DPI.
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

} // namespace widgets::style
