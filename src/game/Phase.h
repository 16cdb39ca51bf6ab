// A piece of the game's play that may wait on the clock: a coroutine that a PhaseRunner starts, or that
// another phase awaits.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace corridane {

class PhaseRunner;

// A lazily started coroutine with one owner. Awaited by another phase, it runs at once and resumes its
// awaiter when it ends; started by a PhaseRunner as the handling of an event, it tells the runner when it
// ends. Waits inside it (PhaseRunner::Pump, PhaseRunner::Hold) suspend the whole chain of phases.
class [[nodiscard]] Phase {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> awaiter;  // the phase that awaits this one, if any
        PhaseRunner* runner = nullptr;    // the runner that started this one as an event's handling, if any

        Phase get_return_object() { return Phase(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // The game's logic reports its failures in its results; an exception escaping a phase has no
        // event loop to go to, as it would have none escaping an event handler.
        void unhandled_exception() const noexcept { std::terminate(); }
    };

    Phase(Phase&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Phase& operator=(Phase&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Phase(const Phase&) = delete;
    Phase& operator=(const Phase&) = delete;
    // Destroys the coroutine, also one that waits: its locals, and the phases it awaits, go with it.
    ~Phase() { Destroy(); }

    // Awaiting a phase runs it; the awaiter goes on once it has ended.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept
    {
        handle_.promise().awaiter = awaiter;
        return handle_;
    }
    void await_resume() const noexcept {}

    // For PhaseRunner: the coroutine, to be started once and told which runner to report its end to.
    Handle Coroutine() const { return handle_; }

private:
    explicit Phase(Handle handle) : handle_(handle) {}
    void Destroy()
    {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace corridane
