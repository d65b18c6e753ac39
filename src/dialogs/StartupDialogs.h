#pragma once

#include "platform/Launcher.h"
#include "startup/StartupSequence.h"

namespace platform {
class InstanceLock;
}

namespace startup {

// The real desktop for the start-up sequence: the per-user lock, the primary screen, message boxes and
// a file dialog that starts where the Windows folder lives for Wine.
StartupServices desktopServices(platform::InstanceLock &lock, const platform::WineSettings &wine);

} // namespace startup
