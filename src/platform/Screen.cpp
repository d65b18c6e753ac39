#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Without a screen (no GUI, headless tools) the 96 dpi figure the windows were designed at holds.
constexpr double kDefaultTwipsPerPixel = 15.0;

const QScreen *resolve(const QScreen *screen)
{
    if (screen)
        return screen;
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                         : nullptr;
}

double twipsPerPixel(double dpi)
{
    return dpi > 0 ? kTwipsPerInch / dpi : kDefaultTwipsPerPixel;
}

} // namespace

double twipsPerPixelX(const QScreen *screen)
{
    const QScreen *s = resolve(screen);
    return s ? twipsPerPixel(s->logicalDotsPerInchX()) : kDefaultTwipsPerPixel;
}

double twipsPerPixelY(const QScreen *screen)
{
    const QScreen *s = resolve(screen);
    return s ? twipsPerPixel(s->logicalDotsPerInchY()) : kDefaultTwipsPerPixel;
}

int twipsToPixelsX(int twips, const QScreen *screen)
{
    return static_cast<int>(std::lround(twips / twipsPerPixelX(screen)));
}

int twipsToPixelsY(int twips, const QScreen *screen)
{
    return static_cast<int>(std::lround(twips / twipsPerPixelY(screen)));
}

double pixelsToTwipsX(int pixels, const QScreen *screen)
{
    return pixels * twipsPerPixelX(screen);
}

double pixelsToTwipsY(int pixels, const QScreen *screen)
{
    return pixels * twipsPerPixelY(screen);
}

} // namespace platform
