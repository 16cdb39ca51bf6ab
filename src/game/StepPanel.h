// The text of the steps panel (F3): the steps of the run in play beside the level's par and the player's best.
#pragma once

#include "maze/ProgramFiles.h"

#include <optional>
#include <string>

namespace corridane {

class fGame;

// Reads the par from the level index and the best from the records once for each level read, and the step
// count from the game at every call.
class StepPanel {
public:
    // game and files must outlive the panel.
    StepPanel(const fGame& game, const ProgramFiles& files);

    // "Steps 37   Par 57   Best 60", with "-" for a par or best there is none of (a custom level has neither);
    // empty while no level is in play. The steps are counted as the records count a run: each key kept and
    // each tick of a burning bomb, so undo takes a step back and redo brings it again.
    std::string Text();

    // The text for the numbers given.
    static std::string TextOf(int steps, std::optional<int> par, std::optional<int> best);

private:
    void ReadScores();

    const fGame& game_;
    const ProgramFiles& files_;
    int levelsRead_ = -1;  // the game's LevelsRead when the scores were read
    bool numbered_ = false;
    std::optional<int> par_;
    std::optional<int> best_;
};

}  // namespace corridane
