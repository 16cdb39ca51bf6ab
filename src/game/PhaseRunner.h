// Runs the handling of each window event as a phase on the window system's clock: which handling goes on,
// which waits, and which events wait for a handling that holds them.
#pragma once

#include "game/Phase.h"
#include "platform/WindowSystem.h"

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace corridane {

// Nothing here processes window events or holds the thread: a phase that waits returns to the event loop,
// and the window system's Schedule brings it back. The handlings under way form a stack, as nested event
// loops would: an event taken while a handling waits at a Pump is handled on top of it, and the handling
// below goes on only once every handling above it has ended. While the handling on top waits at a Hold,
// events wait in arrival order and are handled at the next Pump, or once nothing is under way.
class PhaseRunner {
public:
    enum class EventKind { Tick, Other };

    // What a phase awaits to wait: Pump or Hold below.
    class Wait {
    public:
        bool await_ready() const noexcept { return milliseconds_ < 0; }
        void await_suspend(std::coroutine_handle<> waiting) const { runner_.Suspend(holds_, milliseconds_, waiting); }
        void await_resume() const noexcept {}

    private:
        friend class PhaseRunner;
        Wait(PhaseRunner& runner, bool holds, int milliseconds)
            : runner_(runner), holds_(holds), milliseconds_(milliseconds)
        {
        }
        PhaseRunner& runner_;
        bool holds_;
        int milliseconds_;  // below 0: no wait at all
    };

    // window must outlive the runner.
    explicit PhaseRunner(WindowSystem& window);
    // Destroys the handlings still waiting, with every phase they await; their wake-ups then do nothing.
    ~PhaseRunner();
    PhaseRunner(const PhaseRunner&) = delete;
    PhaseRunner& operator=(const PhaseRunner&) = delete;

    // A window event, handled by the phase that handle makes when its turn comes: at once, unless the
    // handling on top holds events or events held earlier still wait. A tick that comes while another
    // tick is held is dropped, as a timer's ticks merge while nothing takes them.
    void Deliver(std::function<Phase()> handle, EventKind kind = EventKind::Other);

    // For the phase under way: lets the events that come meanwhile be handled, then goes on after
    // milliseconds (0: once they have been).
    Wait Pump(int milliseconds) { return Wait(*this, false, std::max(milliseconds, 0)); }
    // For the phase under way: goes on after milliseconds, holding the events that come meanwhile; no wait
    // at all for 0 or less.
    Wait Hold(int milliseconds) { return Wait(*this, true, milliseconds > 0 ? milliseconds : -1); }

    // Whether a handling is under way or waits, or an event is held.
    bool Busy() const { return !stack_.empty() || !held_.empty(); }
    // How many handlings are under way or wait, the one asking included.
    int Depth() const { return static_cast<int>(stack_.size()); }
    // Calls then once nothing is under way and no event is held: at once when that is so now.
    void WhenIdle(std::function<void()> then);

    // For Phase: the handling whose phase is coroutine has ended; its coroutine is destroyed here.
    void Ended(std::coroutine_handle<> coroutine);

private:
    enum class Doing { Running, Pumping, Holding };
    struct Handling {
        Handling(std::uint64_t serial, Phase started) : id(serial), phase(std::move(started)) {}
        std::uint64_t id;
        Phase phase;
        Doing doing = Doing::Running;
        bool due = false;                // its wait is over; it goes on when nothing is handled above it
        std::coroutine_handle<> resume;  // where it goes on: the innermost phase that waits
    };
    struct HeldEvent {
        std::function<Phase()> handle;
        EventKind kind;
    };

    void Suspend(bool holds, int milliseconds, std::coroutine_handle<> waiting);
    void Wake(std::uint64_t id);
    bool HoldsEvents() const;
    void Start(std::function<Phase()> handle);
    void Resume(Handling& handling, std::coroutine_handle<> at);
    void Advance();
    void TakeHeldEvent();

    WindowSystem& window_;
    std::vector<std::unique_ptr<Handling>> stack_;
    std::deque<HeldEvent> held_;
    std::vector<std::function<void()>> whenIdle_;
    Handling* current_ = nullptr;  // the handling whose phase runs now
    std::uint64_t serial_ = 0;
    std::shared_ptr<PhaseRunner*> self_;  // the wake-ups hold it weakly, so none outlives the runner
};

}  // namespace corridane
