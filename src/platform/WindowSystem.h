// The event loop services the logic uses: its clock, pauses and the mouse pointer.
#pragma once

#include <functional>

namespace corridane {

// Program-wide mouse pointer shapes.
enum class PointerShape {
    Hourglass,  // busy
    Arrow,      // the arrow, set explicitly
    Default,    // whatever the window under the pointer normally shows
};

// Services of the window system that run from inside an event handler.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Calls next on this thread once milliseconds have passed and the window's events waiting by then
    // (key presses, timer ticks, menu commands, repaints) have been handled. With an event loop it never
    // calls next from inside this call; a service with no events to handle (tools, tests) may.
    virtual void Schedule(int milliseconds, std::function<void()> next) = 0;

    // Holds the thread for milliseconds without handling events.
    virtual void Pause(int milliseconds) = 0;

    // Sets the pointer shape for the whole program.
    virtual void SetPointer(PointerShape shape) = 0;

    // True once the program has been asked to end (its main window closed), so that a long command
    // running inside an event handler stops instead of keeping the process alive.
    virtual bool QuitRequested() const = 0;
};

}  // namespace corridane
