#pragma once

namespace platform {
class RememberedPath;
}

namespace hueb {

class HuebServices;

// The whole program: the path from the store, the dialog until the player leaves, the path back to
// the store. Returns the process exit code (always 0, as the dialog ends with 0).
int runHuebrush(const platform::RememberedPath &store, HuebServices &services);

} // namespace hueb
