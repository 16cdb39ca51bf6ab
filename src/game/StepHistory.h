// The undo and redo lists of play: each step keeps the state around one key press and the cells it changed.
#pragma once

#include "game/GameHud.h"
#include "game/GameState.h"
#include "game/RunStart.h"
#include "game/StepSnapshot.h"
#include "maze/CellGrid.h"
#include "maze/LevelHeader.h"
#include "records/InPlayRun.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corridane {

// A step is one key press of play that changed something, together with the bomb timer's ticks that follow
// it until the next step. Every write to the grid or the fog during play goes through Write, so that a
// step holds only the cells that changed (a handful for a move, at most nine for a blast) beside two
// snapshots of the scalar state: the one just before the press and the one just after it.
//
// A restart of the level is a step too: it holds every cell that reading and setting up the level again
// changed, and the level, caption and run start on either side of it. The kept steps are those since the
// newest restart that is kept.
//
// Undo puts everything back as it was just before the last step's press, its ticks included; Redo puts it
// back as it was just after the press of the step undone last. Both change the state and the HUD only;
// drawing the result is the caller's. The depth has no limit.
class StepHistory {
public:
    enum class Layer : std::uint8_t { Maze, Seen };

    // What a restart may change besides the grid, the fog and a step's snapshot.
    struct LevelContext {
        LevelHeader header;  // entrance, exit and floor colour
        std::int16_t level = 0;
        std::string caption;
        RunStart start;
    };

private:
    struct CellChange {
        Layer layer;
        std::uint8_t x;
        std::uint8_t y;
        std::int16_t before;
        std::int16_t after;
    };
    using Changes = std::vector<CellChange>;

    struct Restart {
        LevelContext before;
        LevelContext after;
    };

    struct Step {
        StepSnapshot before;                     // just before the press
        StepSnapshot after;                      // just after the press
        Changes press;                           // cells the press changed
        Changes ticks;                           // cells the ticks after the press changed, until the next step
        char letter = 0;                         // the press in the run
        int tickCount = 0;                       // the ticks after the press, until the next step
        std::unique_ptr<const Restart> restart;  // set for a restart, whose letter is no part of any run
    };

public:
    // The steps and the whole level in play as they were when a restart began, held by the caller while
    // the level is read and set up again (SetAside, then EndRestart).
    class SetAsideSteps {
        friend class StepHistory;
        std::deque<Step> undo_;
        CellGrid maze_{0};
        CellGrid seen_{0};
        StepSnapshot snapshot_;
        LevelContext context_;
    };

    // maze is the shared grid, state the level in play (its Seen is the fog), hud the window's controls,
    // start where the kept steps replay from. All four must outlive the history.
    StepHistory(CellGrid& maze, GameState& state, GameHud& hud, RunStart& start);
    StepHistory(const StepHistory&) = delete;
    StepHistory& operator=(const StepHistory&) = delete;

    // Brackets the handling of one key press, written letter (RunLetters) in the run. Presses handled inside
    // another (while it pumps events) belong to the outer one. At the end of the outermost press, a press
    // that changed anything becomes the newest step and empties the redo list; one that changed nothing
    // leaves both lists alone.
    void BeginPress(char letter);
    void EndPress();

    // One tick of the bomb timer outside any press: it belongs to the ticks since the last step.
    void NoteTick();

    // A restart begins: takes the undo list and a copy of the whole level in play (grid, fog, state, HUD,
    // context) out of the history, which is then empty, as Clear leaves it, while the level is set up again.
    SetAsideSteps SetAside();
    // The restart begun with aside has ended: its undo list comes back with the restart as the newest step,
    // from the level as aside holds it to the level now; the redo list and whatever the history recorded
    // meanwhile are dropped.
    void EndRestart(SetAsideSteps aside);

    // The run that leads from the start to the state now: the letter of each kept step (the undo list since
    // the newest restart), each followed by a tick letter for every tick since it that is part of the state.
    // Undone steps and the ticks that an undo or redo took back are left out.
    std::string KeptRun() const;
    // The same run cut at the steps: one string for each kept step, its letter followed by its ticks that are
    // part of the state (ticks before the first step are in none). Undoing k steps leads to the state that
    // the first size() - k strings reach.
    std::vector<std::string> KeptSteps() const;
    // The length of KeptRun, counted without writing it.
    std::size_t KeptRunLength() const;

    // The kept steps as a quit keeps them (InPlayRun's steps, looseTicks, afterPress and redo): each kept step
    // with the ticks recorded with it, the ticks since, and the steps redo brings back up to the first restart
    // among them. Replayed in that order, with the redo steps then undone, they give back these lists.
    InPlayRun KeptForQuit() const;

    // Stores value in cell (x, y) of the layer and remembers the old value for the step in progress (or the
    // ticks since the last step). Returns false and changes nothing when (x, y) is off the board.
    bool Write(Layer layer, int x, int y, std::int16_t value);

    // Undoes the newest step; false when there is none or a press is being handled.
    bool Undo();
    // Redoes the step undone last; false when there is none or a press is being handled.
    bool Redo();

    // Empties both lists and forgets the press in progress, whose end then records nothing.
    void Clear();

private:
    CellGrid& Grid(Layer layer);
    void Revert(const Changes& changes);
    void Apply(const Changes& changes);
    void RevertLooseChanges();
    // The cells and ticks since the newest step become its ticks (dropped when there is none).
    void SettleLooseTicks();
    LevelContext Context() const;
    void Restore(const LevelContext& context);
    static void AddChanges(Layer layer, const CellGrid& before, const CellGrid& after, Changes& changes);
    // The first step of the undo list after its newest restart.
    std::deque<Step>::const_iterator FirstKept() const;
    // The ticks in the state since the start of the kept steps, before any of them.
    int TicksBeforeFirstKept() const;

    CellGrid& maze_;
    GameState& state_;
    GameHud& hud_;
    RunStart& start_;
    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::optional<Step> open_;  // the press being handled
    int pressDepth_ = 0;
    // Cells changed since the last step, undo or redo, outside any press: by ticks, or by frames the window
    // drew for a resize.
    Changes loose_;
    int looseTicks_ = 0;  // ticks since the last step, undo or redo, outside any press
    // True when the state is the newest step's "after" plus loose_: right after its press or its redo.
    // False when the newest step's ticks are part of the state too: after an undo, or before any step.
    bool atNewestPress_ = false;
};

}  // namespace corridane
