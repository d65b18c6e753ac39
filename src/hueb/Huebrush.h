#pragma once

#include <QString>

namespace platform {
class RememberedPath;
}

namespace hueb {

class HuebServices;

// The whole program: the path from the command line or else from the store, the dialog until the
// player leaves, the path back to the store. Returns the process exit code (always 0, as the dialog
// ends with 0).
int runHuebrush(const platform::RememberedPath &store, HuebServices &services,
                const QString &givenPath = QString());

} // namespace hueb
