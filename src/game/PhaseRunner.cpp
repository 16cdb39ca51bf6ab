// Runs the handling of each window event as a phase on the window system's clock.
#include "game/PhaseRunner.h"

#include <algorithm>

namespace corridane {

std::coroutine_handle<> Phase::FinalAwaiter::await_suspend(Handle ended) noexcept
{
    const promise_type& promise = ended.promise();
    if (promise.awaiter) return promise.awaiter;
    // The runner destroys this coroutine: nothing of it may be touched after.
    if (PhaseRunner* runner = promise.runner) runner->Ended(ended);
    return std::noop_coroutine();
}

PhaseRunner::PhaseRunner(WindowSystem& window) : window_(window), self_(std::make_shared<PhaseRunner*>(this)) {}

PhaseRunner::~PhaseRunner()
{
    self_.reset();
    while (!stack_.empty()) stack_.pop_back();
}

void PhaseRunner::Deliver(std::function<Phase()> handle, EventKind kind)
{
    if (HoldsEvents()) {
        const bool tickHeld = std::ranges::any_of(held_, [](const HeldEvent& e) { return e.kind == EventKind::Tick; });
        if (kind == EventKind::Tick && tickHeld) return;
        held_.push_back(HeldEvent{std::move(handle), kind});
    } else {
        Start(std::move(handle));
    }
    Advance();
}

void PhaseRunner::WhenIdle(std::function<void()> then)
{
    whenIdle_.push_back(std::move(then));
    Advance();
}

bool PhaseRunner::HoldsEvents() const
{
    return !held_.empty() || (!stack_.empty() && stack_.back()->doing == Doing::Holding);
}

void PhaseRunner::Start(std::function<Phase()> handle)
{
    auto handling = std::make_unique<Handling>(++serial_, handle());
    handling->phase.Coroutine().promise().runner = this;
    Handling& started = *handling;
    stack_.push_back(std::move(handling));
    Resume(started, started.phase.Coroutine());
}

void PhaseRunner::Resume(Handling& handling, std::coroutine_handle<> at)
{
    // The handling may end inside: it is not looked at again.
    Handling* const outer = current_;
    current_ = &handling;
    handling.doing = Doing::Running;
    at.resume();
    current_ = outer;
}

void PhaseRunner::Suspend(bool holds, int milliseconds, std::coroutine_handle<> waiting)
{
    Handling& handling = *current_;
    handling.doing = holds ? Doing::Holding : Doing::Pumping;
    handling.due = false;
    handling.resume = waiting;
    const std::weak_ptr<PhaseRunner*> alive = self_;
    const std::uint64_t id = handling.id;
    // A clock without an event loop may call back at once; the wake-up then finds the handling waiting.
    window_.Schedule(milliseconds, [alive, id] {
        if (const std::shared_ptr<PhaseRunner*> runner = alive.lock()) (*runner)->Wake(id);
    });
}

void PhaseRunner::Wake(std::uint64_t id)
{
    const auto waiting =
        std::ranges::find_if(stack_, [id](const std::unique_ptr<Handling>& handling) { return handling->id == id; });
    if (waiting == stack_.end()) return;
    (*waiting)->due = true;
    Advance();
}

void PhaseRunner::Ended(std::coroutine_handle<> coroutine)
{
    const auto ended = std::ranges::find_if(stack_, [coroutine](const std::unique_ptr<Handling>& handling) {
        return handling->phase.Coroutine() == coroutine;
    });
    if (ended != stack_.end()) stack_.erase(ended);
}

void PhaseRunner::TakeHeldEvent()
{
    std::function<Phase()> handle = std::move(held_.front().handle);
    held_.pop_front();
    Start(std::move(handle));
}

void PhaseRunner::Advance()
{
    // Each pass looks afresh: a handling started or resumed here may have changed the whole stack.
    for (;;) {
        if (stack_.empty()) {
            if (!held_.empty()) {
                TakeHeldEvent();
                continue;
            }
            if (whenIdle_.empty()) return;
            std::vector<std::function<void()>> calls;
            calls.swap(whenIdle_);
            for (const std::function<void()>& call : calls) call();
            continue;
        }
        Handling& top = *stack_.back();
        if (top.doing == Doing::Running) return;  // it runs further down this thread's stack, in a dialog
        if (top.doing == Doing::Pumping && !held_.empty()) {
            TakeHeldEvent();
            continue;
        }
        if (!top.due) return;
        top.due = false;
        Resume(top, top.resume);
    }
}

}  // namespace corridane
