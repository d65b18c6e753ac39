#pragma once

#include "core/KestrunState.h"
#include "widgets/WindowKit.h"

#include <QPointer>

#include <memory>

namespace testsupport {

// A window kit as the main window builds it: watched activity resets the state's idle counter. The
// kit may outlive the state (tests drop the state to see windows close).
inline std::unique_ptr<widgets::WindowKit> makeKit(KestrunState &state)
{
    return std::make_unique<widgets::WindowKit>([s = QPointer<KestrunState>(&state)] {
        if (s)
            s->resetIdle();
    });
}

} // namespace testsupport
