// The length of a kept run.
#include "records/InPlayRun.h"

namespace corridane {

int InPlayRun::RunLength() const
{
    // The newest step's own ticks are no part of the state right after its press (or its redo).
    std::size_t length = static_cast<std::size_t>(looseTicks);
    for (std::size_t i = 0; i < steps.size(); ++i) length += afterPress && i + 1 == steps.size() ? 1 : steps[i].size();
    return static_cast<int>(length);
}

}  // namespace corridane
