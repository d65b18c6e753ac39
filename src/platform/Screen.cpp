#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>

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

double g_layoutScale = 1.0;

double twipsPerPixel(double dpi)
{
    return (dpi > 0 ? kTwipsPerInch / dpi : kDefaultTwipsPerPixel) / g_layoutScale;
}

} // namespace

double twipsPerPixelX(const QScreen *screen)
{
    const QScreen *s = resolve(screen);
    return twipsPerPixel(s ? s->logicalDotsPerInchX() : 0.0);
}

double twipsPerPixelY(const QScreen *screen)
{
    const QScreen *s = resolve(screen);
    return twipsPerPixel(s ? s->logicalDotsPerInchY() : 0.0);
}

void setLayoutScale(double scale)
{
    g_layoutScale = scale > 0 && scale <= 1 ? scale : 1.0;
}

double layoutScale()
{
    return g_layoutScale;
}

int deviceHeight(const QScreen *screen)
{
    const QScreen *s = resolve(screen);
    if (!s)
        return 0;
    // Qt's logical geometry is the device size divided by the scaling and rounded to whole pixels:
    // multiplied back it misses (614 x 1.25 = 767.5 on a 768-pixel laptop). The platform's own screen
    // keeps the real size.
    if (const QPlatformScreen *native = s->handle())
        return native->geometry().height();
    return static_cast<int>(std::lround(s->geometry().height() * s->devicePixelRatio()));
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
