#pragma once

class QScreen;

// Twips (1/1440 inch) and pixels by the screen's logical DPI: 15 twips per pixel at 96 dpi.
namespace platform {

double twipsPerPixelX(const QScreen *screen = nullptr); // nullptr: the primary screen
double twipsPerPixelY(const QScreen *screen = nullptr);
int twipsToPixelsX(int twips, const QScreen *screen = nullptr);
int twipsToPixelsY(int twips, const QScreen *screen = nullptr);
double pixelsToTwipsX(int pixels, const QScreen *screen = nullptr);
double pixelsToTwipsY(int pixels, const QScreen *screen = nullptr);

// The screen's height in the pixels it really has (device pixels), whatever the desktop's scaling.
int deviceHeight(const QScreen *screen = nullptr);

// Shrinks every twips layout by `scale` (0 < scale <= 1): a window laid out for 768 pixels of height
// fits a screen that is shorter in logical pixels because the desktop scales it up. 1 by default.
void setLayoutScale(double scale);
double layoutScale();

} // namespace platform
