// The editor's undo and redo history: each step holds the cells, markers and floor colour it changed.
#pragma once

#include "maze/CellGrid.h"
#include "maze/LevelHeader.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace corridane {

// Keeps the grid, the level header (entrance, exit, floor colour) and the editor's caption as
// they were at the last recorded step, and the differences that each step made. The view origin is not
// part of a step. The history is not tied to one opening of the editor: it can outlive the editor's window.
class EditorHistory {
public:
    // The number of steps that can be undone; older steps are forgotten.
    static constexpr std::size_t StepLimit = 100;

    // False until the first Reset: the history has no state to start from yet.
    bool Started() const { return started_; }

    // Forgets every step; grid, header and caption become the state that nothing can be undone past.
    void Reset(const CellGrid& grid, const LevelHeader& header, const std::string& caption);

    // Records what changed in grid, header and caption since the last step (or Reset) as one step and
    // forgets the steps that were undone. A change of nothing records nothing. Returns whether a step was
    // recorded.
    bool Record(const CellGrid& grid, const LevelHeader& header, const std::string& caption);

    // Puts the state that the latest step, undo or redo left (the state nothing pending is counted from)
    // into grid, header and caption. Only after the first Reset.
    void Latest(CellGrid& grid, LevelHeader& header, std::string& caption) const;

    // The caption changed without a step of its own (a save names the level it wrote): the next step
    // starts from caption, and the steps already kept keep theirs.
    void Retitle(const std::string& caption);

    // Changes not yet recorded become a step first; then the latest step is undone: its cells, markers
    // and floor colour get back the values they had before it, and caption too when the step changed it.
    // Returns false, changing nothing, when there is no step to undo.
    bool Undo(CellGrid& grid, LevelHeader& header, std::string& caption);

    // Changes not yet recorded become a step first (which forgets the undone steps); then the step undone
    // last is made again, caption included when it changed it. Returns false, changing nothing, when there
    // is no step to redo.
    bool Redo(CellGrid& grid, LevelHeader& header, std::string& caption);

private:
    struct CellChange {
        int index;  // into CellGrid::Cells()
        std::int16_t before;
        std::int16_t after;
    };
    struct Step {
        std::vector<CellChange> cells;
        LevelHeader before;
        LevelHeader after;
        std::string captionBefore;
        std::string captionAfter;
    };
    enum class Direction { Backward, Forward };

    // Records what is pending, then moves the latest step of from onto to, putting its values of
    // direction into grid, header and caption; false when from is empty.
    bool Take(std::deque<Step>& from, std::deque<Step>& to, Direction direction, CellGrid& grid, LevelHeader& header,
              std::string& caption);
    // Puts step's values of direction into grid, header, caption and the recorded state.
    void Apply(const Step& step, Direction direction, CellGrid& grid, LevelHeader& header, std::string& caption);

    bool started_ = false;
    CellGrid recorded_;
    LevelHeader recordedHeader_;
    std::string recordedCaption_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace corridane
