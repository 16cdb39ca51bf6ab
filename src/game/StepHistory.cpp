// Recording the steps of play and taking them back or doing them again.
#include "game/StepHistory.h"

#include "rules/RunLetters.h"

#include <algorithm>

namespace corridane {

StepHistory::StepHistory(CellGrid& maze, GameState& state, GameHud& hud, RunStart& start)
    : maze_(maze), state_(state), hud_(hud), start_(start)
{
}

void StepHistory::BeginPress(char letter)
{
    if (pressDepth_++ == 0) open_ = Step{StepSnapshot::Take(state_, hud_), {}, {}, {}, letter, 0, nullptr};
}

void StepHistory::EndPress()
{
    if (--pressDepth_ > 0 || !open_) return;
    Step step = std::move(*open_);
    open_.reset();
    step.after = StepSnapshot::Take(state_, hud_);
    if (step.press.empty() && step.after == step.before) return;

    SettleLooseTicks();
    redo_.clear();
    undo_.push_back(std::move(step));
    atNewestPress_ = true;
}

void StepHistory::SettleLooseTicks()
{
    // The cells the ticks changed since the newest step now belong to it, so that undoing it later takes
    // them back first. After its redo its old ticks are no longer part of the state: the new ones replace them.
    if (!undo_.empty()) {
        Changes& ticks = undo_.back().ticks;
        if (atNewestPress_) {
            ticks.clear();
            undo_.back().tickCount = 0;
        }
        ticks.insert(ticks.end(), loose_.begin(), loose_.end());
        undo_.back().tickCount += looseTicks_;
    }
    loose_.clear();
    looseTicks_ = 0;
}

StepHistory::SetAsideSteps StepHistory::SetAside()
{
    // The newest step's ticks become part of the state set aside, as they are once the restart is undone.
    SettleLooseTicks();
    SetAsideSteps aside;
    aside.undo_ = std::move(undo_);
    aside.maze_ = maze_;
    aside.seen_ = state_.Seen;
    aside.snapshot_ = StepSnapshot::Take(state_, hud_);
    aside.context_ = Context();
    Clear();
    return aside;
}

void StepHistory::EndRestart(SetAsideSteps aside)
{
    Step restart{std::move(aside.snapshot_), StepSnapshot::Take(state_, hud_), {}, {}, 0, 0, nullptr};
    AddChanges(Layer::Maze, aside.maze_, maze_, restart.press);
    AddChanges(Layer::Seen, aside.seen_, state_.Seen, restart.press);
    restart.restart = std::make_unique<const Restart>(Restart{std::move(aside.context_), Context()});
    Clear();
    undo_ = std::move(aside.undo_);
    undo_.push_back(std::move(restart));
    atNewestPress_ = true;
}

void StepHistory::AddChanges(Layer layer, const CellGrid& before, const CellGrid& after, Changes& changes)
{
    for (int x = 0; x < CellGrid::Size; ++x) {
        for (int y = 0; y < CellGrid::Size; ++y) {
            const std::int16_t old = *before.At(x, y);
            const std::int16_t now = *after.At(x, y);
            if (old != now)
                changes.push_back({layer, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), old, now});
        }
    }
}

StepHistory::LevelContext StepHistory::Context() const
{
    return {state_.header.Header, state_.intLevel, hud_.Caption(), start_};
}

void StepHistory::Restore(const LevelContext& context)
{
    state_.header.Header = context.header;
    state_.intLevel = context.level;
    if (hud_.Caption() != context.caption) hud_.SetCaption(context.caption);
    start_ = context.start;
}

void StepHistory::NoteTick()
{
    if (pressDepth_ == 0) ++looseTicks_;
}

std::string StepHistory::KeptRun() const
{
    // Before any step, the ticks of a bomb lit before the start are the whole run.
    const std::vector<std::string> steps = KeptSteps();
    std::string run(steps.empty() ? static_cast<std::size_t>(TicksBeforeFirstKept()) : 0, RunLetters::Tick);
    for (const std::string& step : steps) run += step;
    return run;
}

std::size_t StepHistory::KeptRunLength() const
{
    const auto first = FirstKept();
    if (first == undo_.end()) return static_cast<std::size_t>(TicksBeforeFirstKept());
    std::size_t length = static_cast<std::size_t>(looseTicks_);
    for (auto step = first; step != undo_.end(); ++step) {
        const bool ticksInState = &*step != &undo_.back() || !atNewestPress_;
        length += 1 + (ticksInState ? static_cast<std::size_t>(step->tickCount) : 0);
    }
    return length;
}

std::vector<std::string> StepHistory::KeptSteps() const
{
    std::vector<std::string> steps;
    for (auto step = FirstKept(); step != undo_.end(); ++step) {
        steps.emplace_back(1, step->letter);
        const bool ticksInState = &*step != &undo_.back() || !atNewestPress_;
        if (ticksInState) steps.back().append(static_cast<std::size_t>(step->tickCount), RunLetters::Tick);
    }
    // Ticks since the newest step belong to it.
    if (!steps.empty()) steps.back().append(static_cast<std::size_t>(looseTicks_), RunLetters::Tick);
    return steps;
}

InPlayRun StepHistory::KeptForQuit() const
{
    InPlayRun run;
    const auto written = [](const Step& step) {
        return std::string(1, step.letter) + std::string(static_cast<std::size_t>(step.tickCount), RunLetters::Tick);
    };
    for (auto step = FirstKept(); step != undo_.end(); ++step) run.steps.push_back(written(*step));
    run.looseTicks = looseTicks_;
    run.afterPress = atNewestPress_ && !run.steps.empty();
    for (auto step = redo_.rbegin(); step != redo_.rend() && !step->restart; ++step) run.redo.push_back(written(*step));
    return run;
}

std::deque<StepHistory::Step>::const_iterator StepHistory::FirstKept() const
{
    const auto restart =
        std::find_if(undo_.rbegin(), undo_.rend(), [](const Step& step) { return step.restart != nullptr; });
    return restart.base();
}

int StepHistory::TicksBeforeFirstKept() const
{
    const bool restartNewest = !undo_.empty() && undo_.back().restart != nullptr;
    return looseTicks_ + (restartNewest && !atNewestPress_ ? undo_.back().tickCount : 0);
}

bool StepHistory::Write(Layer layer, int x, int y, std::int16_t value)
{
    CellGrid& grid = Grid(layer);
    const std::optional<std::int16_t> before = grid.At(x, y);
    if (!before) return false;
    grid.Set(x, y, value);
    if (*before == value) return true;
    const CellChange change{layer, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), *before, value};
    if (open_) {
        open_->press.push_back(change);
    } else if (pressDepth_ == 0) {
        loose_.push_back(change);
    }
    return true;
}

bool StepHistory::Undo()
{
    if (undo_.empty() || pressDepth_ > 0) return false;
    RevertLooseChanges();
    Step& step = undo_.back();
    if (!atNewestPress_) Revert(step.ticks);
    Revert(step.press);
    step.before.Restore(state_, hud_);
    if (step.restart) Restore(step.restart->before);
    redo_.push_back(std::move(step));
    undo_.pop_back();
    atNewestPress_ = false;
    return true;
}

bool StepHistory::Redo()
{
    if (redo_.empty() || pressDepth_ > 0) return false;
    RevertLooseChanges();
    // The step undone last was pressed on the state that follows the newest step's ticks.
    if (atNewestPress_) Apply(undo_.back().ticks);
    Step& step = redo_.back();
    Apply(step.press);
    step.after.Restore(state_, hud_);
    if (step.restart) Restore(step.restart->after);
    undo_.push_back(std::move(step));
    redo_.pop_back();
    atNewestPress_ = true;
    return true;
}

void StepHistory::Clear()
{
    undo_.clear();
    redo_.clear();
    loose_.clear();
    looseTicks_ = 0;
    open_.reset();
    atNewestPress_ = false;
}

CellGrid& StepHistory::Grid(Layer layer)
{
    return layer == Layer::Maze ? maze_ : state_.Seen;
}

void StepHistory::Revert(const Changes& changes)
{
    // Newest first: a cell changed twice in one step (a box pushed, then cleared by the same frame's blast)
    // must end with the value it had before its first change.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change)
        Grid(change->layer).Set(change->x, change->y, change->before);
}

void StepHistory::Apply(const Changes& changes)
{
    for (const CellChange& change : changes) Grid(change.layer).Set(change.x, change.y, change.after);
}

void StepHistory::RevertLooseChanges()
{
    Revert(loose_);
    loose_.clear();
    looseTicks_ = 0;
}

}  // namespace corridane
