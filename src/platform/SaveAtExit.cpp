#include "platform/SaveAtExit.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

std::function<void()> &pendingSave()
{
    // Never destroyed: it must still be there when the exit handlers run, after static destructors
    // of later objects may have run.
    static auto *save = new std::function<void()>;
    return *save;
}

void runPendingSave()
{
    // Taken out first: a save that itself ends in exit() does not run again.
    std::function<void()> save = std::exchange(pendingSave(), nullptr);
    if (save)
        save();
}

} // namespace

SaveAtExit::SaveAtExit(std::function<void()> save)
{
    static const bool registered = std::atexit(runPendingSave) == 0;
    (void)registered;
    pendingSave() = std::move(save);
}

SaveAtExit::~SaveAtExit()
{
    pendingSave() = nullptr;
}

} // namespace platform
