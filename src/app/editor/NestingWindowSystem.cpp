// A window system that passes every call on and knows when the logic is processing pending events.
#include "app/editor/NestingWindowSystem.h"

namespace corridane {

void NestingWindowSystem::ProcessPendingEvents()
{
    ++depth_;
    inner_.ProcessPendingEvents();
    --depth_;
}

}  // namespace corridane
