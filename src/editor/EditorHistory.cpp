// The editor's undo and redo history: each step holds the cells, markers and floor colour it changed.
#include "editor/EditorHistory.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace corridane {

// started_ is set here only, so LatestWork answers false until the first Reset; the recorded
// fields become the base that Record compares against.
void EditorHistory::Reset(const CellGrid& grid, const LevelHeader& header, const std::string& caption, Source source)
{
    undo_.clear();
    redo_.clear();
    started_ = true;
    recorded_ = grid;
    recordedHeader_ = header;
    recordedCaption_ = caption;
    recordedSource_ = source;
}

bool EditorHistory::Record(const CellGrid& grid, const LevelHeader& header, const std::string& caption, Source source)
{
    // The step runs from the recorded header, caption and source to the given ones; its cells are
    // filled below.
    Step step{{}, recordedHeader_, header, recordedCaption_, caption, recordedSource_, source};
    const auto& before = recorded_.Cells();
    const auto& after = grid.Cells();
    // Counted first, so that a step of many cells (Clear, Load) is allocated once.
    step.cells.reserve(static_cast<std::size_t>(
        std::inner_product(before.begin(), before.end(), after.begin(), 0, std::plus<>(), std::not_equal_to<>())));
    // Only cells that differ become entries: painting three cells gives three CellChange entries,
    // whatever the grid's size.
    for (int i = 0; i < CellGrid::CellCount; ++i) {
        if (before[i] != after[i]) step.cells.push_back({i, before[i], after[i]});
    }
    // A change of source alone records nothing: the given source is dropped and recordedSource_
    // keeps its value.
    if (step.cells.empty() && step.before == step.after && step.captionBefore == step.captionAfter) return false;
    recorded_ = grid;
    recordedHeader_ = step.after;
    recordedCaption_ = caption;
    recordedSource_ = source;
    undo_.push_back(std::move(step));
    // With StepLimit 100, the 101st step pushes out the oldest, which can then no longer be
    // undone.
    if (undo_.size() > StepLimit) undo_.pop_front();
    redo_.clear();
    return true;
}

void EditorHistory::MarkSaved()
{
    recordedSource_ = Source::File;
    // The saved state is where the latest step ends and where the step undone last starts.
    if (!undo_.empty()) undo_.back().sourceAfter = Source::File;
    if (!redo_.empty()) redo_.back().sourceBefore = Source::File;
}

bool EditorHistory::LatestWork(CellGrid& grid, LevelHeader& header, std::string& caption) const
{
    if (!started_) return false;
    // How many steps back from the latest state the work lies.
    std::size_t back = 0;
    Source source = recordedSource_;
    // From a state that came from a file, the walk goes newest first to the first step that did
    // not start from a file; when the newest step starts from an edit, back is 1.
    if (source == Source::File) {
        const auto work = std::find_if(undo_.rbegin(), undo_.rend(),
                                       [](const Step& step) { return step.sourceBefore != Source::File; });
        if (work == undo_.rend()) return false;
        back = static_cast<std::size_t>(work - undo_.rbegin()) + 1;
        source = work->sourceBefore;
    }
    // A kept map is not returned as work.
    if (source != Source::Edit) return false;
    grid = recorded_;
    header = recordedHeader_;
    caption = recordedCaption_;
    // Restore, not Apply, steps back on the copies, so the history and the recorded state stay as
    // they are.
    for (auto step = undo_.rbegin(); step != undo_.rbegin() + static_cast<std::ptrdiff_t>(back); ++step)
        Restore(*step, Direction::Backward, grid, header, caption);
    return true;
}

void EditorHistory::Retitle(const std::string& caption)
{
    recordedCaption_ = caption;
}

bool EditorHistory::Undo(CellGrid& grid, LevelHeader& header, std::string& caption)
{
    return Take(undo_, redo_, Direction::Backward, grid, header, caption);
}

bool EditorHistory::Redo(CellGrid& grid, LevelHeader& header, std::string& caption)
{
    return Take(redo_, undo_, Direction::Forward, grid, header, caption);
}

bool EditorHistory::Take(std::deque<Step>& from, std::deque<Step>& to, Direction direction, CellGrid& grid,
                         LevelHeader& header, std::string& caption)
{
    // Pending changes become a step first; when there are any, that Record also empties redo_, so
    // a Redo after an unrecorded edit returns false.
    Record(grid, header, caption);
    if (from.empty()) return false;
    // Applied before the move so that it reads the step in place; the step then moves whole onto
    // the other stack.
    Apply(from.back(), direction, grid, header, caption);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

void EditorHistory::Apply(const Step& step, Direction direction, CellGrid& grid, LevelHeader& header,
                          std::string& caption)
{
    Restore(step, direction, grid, header, caption);
    recorded_ = grid;
    recordedHeader_ = header;
    recordedCaption_ = caption;
    // An undo lands on the step's starting state, so it takes sourceBefore; a redo takes
    // sourceAfter.
    recordedSource_ = direction == Direction::Backward ? step.sourceBefore : step.sourceAfter;
}

void EditorHistory::Restore(const Step& step, Direction direction, CellGrid& grid, LevelHeader& header,
                            std::string& caption)
{
    const bool backward = direction == Direction::Backward;
    auto& cells = grid.Cells();
    // Only the cells the step changed are written; every other cell keeps its current value.
    for (const CellChange& change : step.cells) cells[change.index] = backward ? change.before : change.after;
    header = backward ? step.before : step.after;
    // A step that kept the caption leaves alone whatever a save has put there since.
    if (step.captionBefore != step.captionAfter) caption = backward ? step.captionBefore : step.captionAfter;
}

}  // namespace corridane
