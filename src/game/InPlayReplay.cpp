// The order of a kept run's replay.
#include "game/InPlayReplay.h"

#include "rules/RunLetters.h"

namespace corridane {

void InPlayReplay::Play(const InPlayRun& run, const Player& player)
{
    for (const auto* steps : {&run.steps, &run.redo})
        for (const std::string& step : *steps)
            for (const char letter : step) player.letter(letter);
    for (std::size_t i = 0; i < run.redo.size(); ++i) player.undo();
    // The newest step's own ticks were needed for the redo steps; right after its press they are no part of
    // the state, and its undo and redo take them out as they did in play.
    if (run.afterPress && !run.steps.empty()) {
        player.undo();
        player.redo();
    }
    for (int tick = 0; tick < run.looseTicks; ++tick) player.letter(RunLetters::Tick);
}

}  // namespace corridane
