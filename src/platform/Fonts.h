#pragma once

#include <QString>

// The windows were designed for Windows fonts that Linux systems rarely have. Asking Qt for a missing
// family makes it walk the platform's fallback chain for every font that names it; choosing the
// stand-in once and asking for it by name skips that walk.
namespace platform {

// The family to ask Qt for in place of `family`: the family itself when it is installed, else the
// first installed font with its metrics (Verdana: DejaVu Sans; Arial: Liberation Sans, Arimo; MS Sans
// Serif: Microsoft Sans Serif, Liberation Sans, Arimo, DejaVu Sans), else the family itself, left to
// Qt's own fallback. Decided once per name for the run; needs the application object.
QString installedFontFamily(const QString &family);

} // namespace platform
