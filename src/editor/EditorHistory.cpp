// The editor's undo and redo history: each step holds the cells, markers and floor colour it changed.
#include "editor/EditorHistory.h"

#include <functional>
#include <numeric>

namespace corridane {

void EditorHistory::Reset(const CellGrid& grid, const LevelHeader& header, const std::string& caption)
{
    undo_.clear();
    redo_.clear();
    started_ = true;
    recorded_ = grid;
    recordedHeader_ = header;
    recordedCaption_ = caption;
}

bool EditorHistory::Record(const CellGrid& grid, const LevelHeader& header, const std::string& caption)
{
    Step step{{}, recordedHeader_, header, recordedCaption_, caption};
    const auto& before = recorded_.Cells();
    const auto& after = grid.Cells();
    // Counted first, so that a step of many cells (Clear, Load) is allocated once.
    step.cells.reserve(static_cast<std::size_t>(
        std::inner_product(before.begin(), before.end(), after.begin(), 0, std::plus<>(), std::not_equal_to<>())));
    for (int i = 0; i < CellGrid::CellCount; ++i) {
        if (before[i] != after[i]) step.cells.push_back({i, before[i], after[i]});
    }
    if (step.cells.empty() && step.before == step.after && step.captionBefore == step.captionAfter) return false;
    recorded_ = grid;
    recordedHeader_ = step.after;
    recordedCaption_ = caption;
    undo_.push_back(std::move(step));
    if (undo_.size() > StepLimit) undo_.pop_front();
    redo_.clear();
    return true;
}

void EditorHistory::Latest(CellGrid& grid, LevelHeader& header, std::string& caption) const
{
    grid = recorded_;
    header = recordedHeader_;
    caption = recordedCaption_;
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
    Record(grid, header, caption);
    if (from.empty()) return false;
    Apply(from.back(), direction, grid, header, caption);
    to.push_back(std::move(from.back()));
    from.pop_back();
    return true;
}

void EditorHistory::Apply(const Step& step, Direction direction, CellGrid& grid, LevelHeader& header,
                          std::string& caption)
{
    const bool backward = direction == Direction::Backward;
    auto& cells = grid.Cells();
    for (const CellChange& change : step.cells) cells[change.index] = backward ? change.before : change.after;
    header = backward ? step.before : step.after;
    // A step that kept the caption leaves alone whatever a save has put there since.
    if (step.captionBefore != step.captionAfter) caption = backward ? step.captionBefore : step.captionAfter;
    recorded_ = grid;
    recordedHeader_ = header;
    recordedCaption_ = caption;
}

}  // namespace corridane
