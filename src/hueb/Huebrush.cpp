#include "hueb/Huebrush.h"

#include "hueb/HuebDialog.h"
#include "hueb/HuebServices.h"
#include "platform/RememberedPath.h"

namespace hueb {

int runHuebrush(const platform::RememberedPath &store, HuebServices &services, const QString &givenPath)
{
    HuebState state;
    state.path = givenPath.isEmpty() ? store.pathOrDefault() : givenPath;
    HuebServices::resetCustomColours();
    {
        HuebDialog dialog(state, services);
        dialog.exec();
    }
    // The path last taken by Load or Apply (or the one we started with); failures are not reported:
    // the next start simply falls back to the default.
    store.write(state.path);
    return 0;
}

} // namespace hueb
