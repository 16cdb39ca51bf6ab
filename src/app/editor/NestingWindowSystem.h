// A window system that passes every call on and knows when the logic is processing pending events.
#pragma once

#include "platform/WindowSystem.h"

namespace corridane {

// Wraps another window system for one piece of logic. While that logic processes pending events, an event
// handler that runs there is nested inside the logic, which is still under way below it: Nested() tells
// such a handler to leave the logic's objects alone. RequestStop() makes QuitRequested() true, so that a
// long command under way stops as it would when the program ends.
class NestingWindowSystem final : public WindowSystem {
public:
    // inner must outlive this object.
    explicit NestingWindowSystem(WindowSystem& inner) : inner_(inner) {}

    void ProcessPendingEvents() override;
    void Pause(int milliseconds) override { inner_.Pause(milliseconds); }
    void SetPointer(PointerShape shape) override { inner_.SetPointer(shape); }
    bool QuitRequested() const override { return stopRequested_ || inner_.QuitRequested(); }

    // True while the logic's ProcessPendingEvents is running.
    bool Nested() const { return depth_ > 0; }

    // From now on QuitRequested() is true.
    void RequestStop() { stopRequested_ = true; }

private:
    WindowSystem& inner_;
    int depth_ = 0;
    bool stopRequested_ = false;
};

}  // namespace corridane
