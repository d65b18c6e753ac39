/*
 * Gives a window the shared font and palette, and turns layout positions in twips into pixel
 * rectangles and sizes through the platform's horizontal and vertical conversions.
 */
#include "dialogs/DialogStyle.h"

#include "platform/Screen.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace dialogstyle {

void apply(QWidget *window)
{
    QFont font(u"Verdana"_s);
    // Verdana is a Windows font; DejaVu Sans is its metric-compatible stand-in elsewhere.
    font.setFamilies({u"Verdana"_s, u"DejaVu Sans"_s});
    font.setPointSizeF(8.25);
    window->setFont(font);

    // Starting from the window's own palette keeps the roles that are not set below.
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background());
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Base, fieldBackground());
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::ToolTipText, Qt::black);
    window->setPalette(pal);
    // Without this a child widget would not paint its Window colour and its parent would show
    // through.
    window->setAutoFillBackground(true);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top),
                 platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

} // namespace dialogstyle
