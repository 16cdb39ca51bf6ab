// F1 in play: a search on a thread of its own, its answer carried back to the window's thread and acted on.
#include "app/PlayHint.h"

#include "rules/RunLetters.h"
#include "solver/LevelNudge.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>

namespace corridane {

namespace {

std::string Joined(const std::vector<std::string>& steps)
{
    return std::accumulate(steps.begin(), steps.end(), std::string());
}

// The floor colour changes no way through a level, so it is left out.
bool SameLevel(const LevelData& a, const LevelData& b)
{
    const LevelHeader& x = a.Header;
    const LevelHeader& y = b.Header;
    return x.EntranceX == y.EntranceX && x.EntranceY == y.EntranceY && x.ExitX == y.ExitX && x.ExitY == y.ExitY &&
           std::ranges::equal(a.Cells.Cells(), b.Cells.Cells());
}

std::string GoBackQuestion(std::size_t steps)
{
    return "This level can no longer be won from here. It could still be won " + std::to_string(steps) +
           (steps == 1 ? " step" : " steps") + " ago. Go back there?";
}

}  // namespace

PlayHint::PlayHint(fGame& game, Dialogs& dialogs, WindowSystem& windowSystem, QObject* parent)
    : QObject(parent), game_(game), dialogs_(dialogs), windowSystem_(windowSystem)
{
    hourglass_.setSingleShot(true);
    hourglass_.setInterval(HourglassDelayMs);
    connect(&hourglass_, &QTimer::timeout, this, [this] {
        hourglassShown_ = true;
        windowSystem_.SetPointer(PointerShape::Hourglass);
    });
}

void PlayHint::Ask()
{
    if (searching_ || !game_.HintAllowed()) return;
    Question question{game_.LevelAtStart(), game_.KeptSteps(), game_.State.header.LevelPath(game_.State.intLevel)};
    const std::string run = Joined(question.steps);
    if (SameLevel(question.level, asked_.level) && FollowsWay(run)) {
        Step(way_[run.size() - wayFrom_.size()]);
        return;
    }
    nudging_ = false;
    Start(std::move(question));
}

void PlayHint::AskNudge()
{
    if (searching_ || !game_.HintAllowed()) return;
    Question question{game_.LevelAtStart(), game_.KeptSteps(), game_.State.header.LevelPath(game_.State.intLevel)};
    const std::string run = Joined(question.steps);
    if (SameLevel(question.level, asked_.level) && FollowsWay(run)) {
        ShowNudge(question.level, question.steps, std::string_view(way_).substr(run.size() - wayFrom_.size()));
        return;
    }
    nudging_ = true;
    Start(std::move(question));
}

bool PlayHint::FollowsWay(const std::string& run) const
{
    // Play is on the way while the run is its start followed by the way's first keys, and the next key
    // of the way is one that F1 may press (not a tick).
    if (way_.empty() || !run.starts_with(wayFrom_) || run.size() - wayFrom_.size() >= way_.size()) return false;
    const std::size_t taken = run.size() - wayFrom_.size();
    return std::string_view(run).substr(wayFrom_.size()) == std::string_view(way_).substr(0, taken) &&
           way_[taken] != RunLetters::Tick;
}

void PlayHint::Start(Question question)
{
    // Waits first for a search cancelled before this one, which ends soon after its stop was requested; the
    // answer of a cancelled search is never taken.
    search_.Start(
        [level = question.level, steps = question.steps, file = question.levelFile](std::stop_token stop) {
            SearchLimits limits;
            limits.Stop = std::move(stop);
            limits.MaxSeconds = SearchLimits::InPlaySeconds;
            std::optional<SolutionPath> stored = SolutionPath::StoredBeside(file, level);
            return LevelHint::AskAfterSteps(level, steps, limits, stored ? &*stored : nullptr);
        },
        [this](const HintAnswer& answer) { Take(answer); });
    searching_ = true;
    asked_ = std::move(question);
    hourglass_.start();
}

void PlayHint::Cancel()
{
    if (!searching_) return;
    search_.Cancel();
    EndSearch();
    emit finished();
}

void PlayHint::Take(const HintAnswer& answer)
{
    EndSearch();
    // A level command of the menus may have changed the level in play meanwhile.
    if (game_.HintAllowed() && SameLevel(game_.LevelAtStart(), asked_.level) && game_.KeptSteps() == asked_.steps)
        Act(answer);
    emit finished();
}

void PlayHint::Act(const HintAnswer& answer)
{
    switch (answer.verdict) {
    case HintAnswer::Verdict::Winnable:
        if (answer.way.empty()) return;
        wayFrom_ = Joined(asked_.steps);
        way_ = answer.way;
        if (nudging_) ShowNudge(asked_.level, asked_.steps, way_);
        else Step(way_.front());
        return;
    case HintAnswer::Verdict::Lost:
        if (!answer.lastWinnable) {
            dialogs_.ShowInformation("This level cannot be won.", Title);
            return;
        }
        if (const std::size_t back = asked_.steps.size() - *answer.lastWinnable;
            dialogs_.AskYesNo(GoBackQuestion(back), Title))
            for (std::size_t i = 0; i < back; ++i) game_.UndoStep();
        return;
    case HintAnswer::Verdict::Stopped:
        dialogs_.ShowInformation("No hint: the search stopped at its limit.", Title);
        return;
    }
}

void PlayHint::Step(char letter)
{
    const std::optional<PlayInput> input = RunLetters::InputOf(letter);
    if (!input) return;
    game_.MarkHelped();
    game_.Form_KeyDown(*input);
}

void PlayHint::ShowNudge(const LevelData& level, const std::vector<std::string>& steps, std::string_view way)
{
    const std::optional<Nudge> nudge = LevelNudge::Along(level, steps, way);
    if (!nudge) return;
    game_.MarkHelped();
    dialogs_.ShowInformation(nudge->Text(), Title);
}

void PlayHint::EndSearch()
{
    searching_ = false;
    hourglass_.stop();
    if (hourglassShown_) windowSystem_.SetPointer(PointerShape::Arrow);
    hourglassShown_ = false;
}

}  // namespace corridane
