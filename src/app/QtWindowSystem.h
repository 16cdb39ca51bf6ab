// The event loop services of the logic on Qt: its clock, pauses and the program-wide pointer.
#pragma once

#include "platform/WindowSystem.h"

namespace corridane {

class QtWindowSystem : public WindowSystem {
public:
    // Puts back the normal pointer if this object still holds an override.
    ~QtWindowSystem() override;

    // A precise single-shot timer of the application, so the event loop handles what waits first.
    void Schedule(int milliseconds, std::function<void()> next) override;
    void Pause(int milliseconds) override;
    // Hourglass and Arrow override the pointer of every window; Default removes the override.
    void SetPointer(PointerShape shape) override;
    bool QuitRequested() const override { return quitRequested_; }

    // Marks the program as ending; QuitRequested is true from now on.
    void RequestQuit() { quitRequested_ = true; }

private:
    bool overriding_ = false;
    bool quitRequested_ = false;
};

}  // namespace corridane
