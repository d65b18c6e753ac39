#pragma once

#include <QFont>
#include <QRect>

// Dialog templates place controls in dialog units: a quarter of the font's average character width
// across, an eighth of its height down. Converting them the way the dialog manager does keeps every
// control where the layout put it, whatever the font's real metrics.
namespace hueb {

class DialogUnits final
{
public:
    explicit DialogUnits(const QFont &font);
    DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    // MS Sans Serif 8 pt, or the nearest installed font with its metrics.
    static QFont dialogFont();

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }
    int x(int units) const;
    int y(int units) const;
    QRect rect(int left, int top, int width, int height) const;

private:
    int m_baseX;
    int m_baseY;
};

} // namespace hueb
