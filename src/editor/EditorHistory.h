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
// Each state also knows whether it is the designer's work: a map as a file gave it or a save wrote it is not.
class EditorHistory {
public:
    // The number of steps that can be undone; older steps are forgotten.
    static constexpr std::size_t StepLimit = 100;

    // Where a state came from: read from a level file (or just written to one by a save); an edit, which
    // holds changes that no save has written; or the map that the last run kept, which its file still holds.
    enum class Source { File, Edit, Kept };

    // False until the first Reset: the history has no state to start from yet.
    bool Started() const { return started_; }

    // Forgets every step; grid, header and caption, which came from source, become the state that nothing
    // can be undone past.
    void Reset(const CellGrid& grid, const LevelHeader& header, const std::string& caption, Source source);

    // Records what changed in grid, header and caption since the last step (or Reset) as one step, whose
    // state came from source, and forgets the steps that were undone. A change of nothing records nothing.
    // Returns whether a step was recorded.
    bool Record(const CellGrid& grid, const LevelHeader& header, const std::string& caption,
                Source source = Source::Edit);

    // A save wrote the state last recorded to a file: from now on it counts as come from a file, also when
    // an undo or redo leads back to it.
    void MarkSaved();

    // The designer's work that no save has written: the latest state that did not come from a file, looking
    // from the state the latest step, undo or redo left back through the steps that can be undone (steps
    // undone are given up), when it is an edit. Puts it into grid, header and caption and returns true;
    // false, changing nothing, when that state is the kept map, when every one of those states came from a
    // file, or before the first Reset.
    bool LatestWork(CellGrid& grid, LevelHeader& header, std::string& caption) const;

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
        Source sourceBefore;
        Source sourceAfter;
    };
    enum class Direction { Backward, Forward };

    // Records what is pending, then moves the latest step of from onto to, putting its values of
    // direction into grid, header and caption; false when from is empty.
    bool Take(std::deque<Step>& from, std::deque<Step>& to, Direction direction, CellGrid& grid, LevelHeader& header,
              std::string& caption);
    // Puts step's values of direction into grid, header, caption and the recorded state.
    void Apply(const Step& step, Direction direction, CellGrid& grid, LevelHeader& header, std::string& caption);
    // Puts step's values of direction into grid, header and caption alone.
    static void Restore(const Step& step, Direction direction, CellGrid& grid, LevelHeader& header,
                        std::string& caption);

    bool started_ = false;
    CellGrid recorded_;
    LevelHeader recordedHeader_;
    std::string recordedCaption_;
    Source recordedSource_ = Source::File;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace corridane
