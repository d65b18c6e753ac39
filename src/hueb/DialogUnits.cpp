#include "hueb/DialogUnits.h"

#include <QFontMetrics>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace hueb {

namespace {

// MulDiv: the product rounded half away from zero, as the dialog manager's conversion does.
int mulDiv(int value, int numerator, int denominator)
{
    const qint64 p = qint64(value) * numerator;
    return int(p >= 0 ? (p + denominator / 2) / denominator : -((-p + denominator / 2) / denominator));
}

} // namespace

DialogUnits::DialogUnits(const QFont &font)
{
    // The average width is taken over the 52 Latin letters and rounded, not the font's own average
    // field; the height is the full cell height.
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s);
    m_baseX = (width / 26 + 1) / 2;
    m_baseY = fm.height();
}

QFont DialogUnits::dialogFont()
{
    QFont font;
    font.setFamilies(
        {u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s, u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s});
    font.setPointSize(8);
    return font;
}

int DialogUnits::x(int units) const
{
    return mulDiv(units, m_baseX, 4);
}

int DialogUnits::y(int units) const
{
    return mulDiv(units, m_baseY, 8);
}

QRect DialogUnits::rect(int left, int top, int width, int height) const
{
    // Position and size convert separately, as the dialog manager does when it creates the controls.
    return QRect(x(left), y(top), x(width), y(height));
}

} // namespace hueb
