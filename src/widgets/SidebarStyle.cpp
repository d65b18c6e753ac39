/*
 * Gives windows their shared font, palette, style sheet and check box style, and turns twips into
 * pixels. apply() builds on applyColours() and adds the field colours to the palette.
 * applyToolFields() sets a style sheet and nothing else, so the font and window background have to
 * come from applyColours(). font() and checkBoxStyle() read the layout scale at each call, so a
 * change of scale shows in what is built afterwards.
 */
#include "widgets/SidebarStyle.h"

#include "platform/Fonts.h"
#include "platform/Screen.h"

#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace widgets::style {

namespace {

class ScaledIndicatorStyle final : public QProxyStyle
{
public:
    explicit ScaledIndicatorStyle(double scale) : m_scale(scale) {}
    double scale() const { return m_scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        // The box shrinks only below scale 1 and never under 7 pixels: 13 pixels become 9 at scale
        // 0.7, and at 0.5 they become 7, not 6.
        if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && m_scale < 1)
            return std::max(7, static_cast<int>(size * m_scale));
        return size;
    }

private:
    double m_scale;
};

} // namespace

QStyle *checkBoxStyle()
{
    // One for the layout scale the windows are built at; a window built at another scale keeps its own.
    static QPointer<ScaledIndicatorStyle> style;
    if (!style || style->scale() != platform::layoutScale()) {
        style = new ScaledIndicatorStyle(platform::layoutScale());
        // The application deletes the style as its child, and the QPointer then turns null by
        // itself.
        style->setParent(qApp);
    }
    return style;
}

QFont font()
{
    QFont f(platform::installedFontFamily(u"Verdana"_s));
    // Text shrinks with a layout scaled down to fit the screen.
    f.setPointSizeF(8.25 * platform::layoutScale());
    return f;
}

void applyColours(QWidget *window)
{
    window->setFont(font());
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, background());
    pal.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void apply(QWidget *window)
{
    applyColours(window);
    // Reads back the palette applyColours() has just set, so the window colours stay when the
    // field colours are added.
    QPalette pal = window->palette();
    pal.setColor(QPalette::Base, fieldBackground());
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::ToolTipText, Qt::black);
    window->setPalette(pal);
}

void applyToolFields(QWidget *window)
{
    window->setStyleSheet(
        u"QLineEdit { background: rgb(60,142,55); color: white; border: 1px solid rgb(30,90,30); }"
        "QCheckBox { background: rgb(60,142,55); color: white; }"
        "QLabel { color: white; }"_s);
}

ApplicationFontLoan::ApplicationFontLoan(const QWidget *window) : m_applicationFont(QGuiApplication::font())
{
    QGuiApplication::setFont(window->font());
}

// Nested loans must end in reverse order, as scopes do; otherwise a lent font would be left as the
// application's.
ApplicationFontLoan::~ApplicationFontLoan()
{
    QGuiApplication::setFont(m_applicationFont);
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Left and width go by the horizontal conversion, top and height by the vertical one, as the
    // two can differ.
    return QRect(platform::twipsToPixelsX(left), platform::twipsToPixelsY(top),
                 platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(platform::twipsToPixelsX(width), platform::twipsToPixelsY(height));
}

} // namespace widgets::style
