// The editor's undo and redo history: each step holds the cells, markers and floor colour it changed.
#pragma once

#include "maze/CellGrid.h"
#include "maze/modMap.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace corridane {

// Keeps the grid and the header's stored fields (entrance, exit, floor colour) as they were at the last
// recorded step, and the differences that each step made. The view origin is not part of a step.
class EditorHistory {
public:
    // The number of steps that can be undone; older steps are forgotten.
    static constexpr std::size_t StepLimit = 100;

    // Forgets every step; grid and header become the state that nothing can be undone past.
    void Reset(const CellGrid& grid, const modMap& header);

    // Records what changed in grid and header since the last step (or Reset) as one step and forgets the
    // steps that were undone. A change of nothing records nothing. Returns whether a step was recorded.
    bool Record(const CellGrid& grid, const modMap& header);

    // Changes not yet recorded become a step first; then the latest step is undone: its cells, markers
    // and floor colour get back the values they had before it. Returns false, changing nothing, when
    // there is no step to undo.
    bool Undo(CellGrid& grid, modMap& header);

    // Changes not yet recorded become a step first (which forgets the undone steps); then the step undone
    // last is made again. Returns false, changing nothing, when there is no step to redo.
    bool Redo(CellGrid& grid, modMap& header);

private:
    // The header's fields that a level file stores and a step restores.
    struct Markers {
        std::int16_t EntranceX = 0;
        std::int16_t EntranceY = 0;
        std::int16_t ExitX = 0;
        std::int16_t ExitY = 0;
        std::int32_t lgMazeColor = 0;
        bool operator==(const Markers&) const = default;
    };
    struct CellChange {
        int index;   // into CellGrid::Cells()
        std::int16_t before;
        std::int16_t after;
    };
    struct Step {
        std::vector<CellChange> cells;
        Markers before;
        Markers after;
    };
    enum class Direction { Backward, Forward };

    static Markers MarkersOf(const modMap& header);
    static void PutMarkers(const Markers& markers, modMap& header);
    // Records what is pending, then moves the latest step of from onto to, putting its values of
    // direction into grid and header; false when from is empty.
    bool Take(std::deque<Step>& from, std::deque<Step>& to, Direction direction, CellGrid& grid, modMap& header);
    // Puts step's values of direction into grid, header and the recorded state.
    void Apply(const Step& step, Direction direction, CellGrid& grid, modMap& header);

    CellGrid recorded_;
    Markers recordedMarkers_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
};

}  // namespace corridane
