// The event loop services a long-running command uses: pending events, pauses and the mouse pointer.
#pragma once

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

    // Runs the window events that are waiting (key presses, timer ticks, menu commands, repaints). They
    // may call back into the logic, which must then be ready to be re-entered.
    virtual void ProcessPendingEvents() = 0;

    // Holds the thread for milliseconds without handling events.
    virtual void Pause(int milliseconds) = 0;

    // Sets the pointer shape for the whole program.
    virtual void SetPointer(PointerShape shape) = 0;

    // True once the program has been asked to end (its main window closed), so that a long command
    // running inside an event handler stops instead of keeping the process alive.
    virtual bool QuitRequested() const = 0;
};

}  // namespace corridane
