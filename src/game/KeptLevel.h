// The level left in play at the last quit: offered to Ctrl+N and the level list, continued, kept at the quit.
#pragma once

#include "maze/ProgramFiles.h"
#include "records/InPlayRun.h"

#include <filesystem>
#include <optional>
#include <string>

namespace corridane {

class fGame;

// Keeps the game's level in play across a quit through in-play.ini (InPlayFile). At a start, a kept run is on
// offer until it is continued or ended: winning, or reading any other level, ends it and removes the file. One
// whose level file has changed since, or whose steps no longer replay to the state kept, is dropped (the file
// removed) with a line for the level list. At the quit, the level in play is written, or the file removed when
// the run kept there has ended.
class KeptLevel {
public:
    // game and files (the program's folders, where the file lives) must outlive this object.
    KeptLevel(fGame& game, const ProgramFiles& files);
    KeptLevel(const KeptLevel&) = delete;
    KeptLevel& operator=(const KeptLevel&) = delete;

    // The kept run still on offer, checked against its level file and replayed once by a game of its own;
    // nothing when there is none, or when it was dropped.
    std::optional<InPlayRun> OnOffer();
    // "Continue level N (S steps)" for the run on offer ("Continue custom level NAME (S steps)" for a custom
    // level's file); empty when none is.
    std::string ContinueText();
    // Continues the run on offer in the game (fGame::ContinuePlay). Returns false, doing nothing, when none is.
    bool Continue();
    // The lines for the top of the level list: a run dropped in this program's run, and what InPlayFile says of
    // a damaged file. Empty when there is nothing to say.
    std::string Notice() const;

    // To be called whenever the game's steps may have changed (fGame::SetStepsListener): notices a level read
    // or a win that ends the kept run, and removes the file then.
    void StepsChanged();
    // The program is ending: writes the level in play when keep allows it and the game has one to keep
    // (fGame::PlayToKeep); otherwise removes the file when its run has ended. Returns whether that worked.
    bool Keep(bool keep);

private:
    // Level N or the custom level's file name, as the level list names the run.
    static std::string NameOf(const InPlayRun& run);
    // The level file run was read from.
    std::filesystem::path LevelFile(const InPlayRun& run) const;
    // Whether run, started in a game of its own from its level file, replays to the state it was kept with.
    bool Replays(const InPlayRun& run) const;
    void Drop(const InPlayRun& run, const std::string& why);
    void End();

    fGame& game_;
    const ProgramFiles& files_;
    enum class Offer { Unchecked, Checked, Continued, Ended };
    Offer offer_ = Offer::Unchecked;
    std::optional<InPlayRun> checked_;  // the run on offer once checked
    int readsAtContinue_ = 0;           // the game's LevelsRead once the continue has read its level
    bool continuedInPlay_ = false;      // the continued level has been seen in play since
    std::string dropped_;
};

}  // namespace corridane
