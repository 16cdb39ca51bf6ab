// The level left in play at the last quit, offered, continued, ended and kept again.
#include "game/KeptLevel.h"

#include "game/HeadlessGame.h"
#include "game/InPlayReplay.h"
#include "game/RunFeed.h"
#include "game/fGame.h"
#include "records/InPlayFile.h"
#include "records/LevelChecksum.h"

#include <memory>

namespace corridane {

KeptLevel::KeptLevel(fGame& game, const ProgramFiles& files) : game_(game), files_(files) {}

std::string KeptLevel::NameOf(const InPlayRun& run)
{
    // A numbered run is named by its number. A custom run is named by its file's name without the
    // folder.
    return run.level ? "level " + std::to_string(*run.level) : "custom level " + run.custom.filename().string();
}

std::filesystem::path KeptLevel::LevelFile(const InPlayRun& run) const
{
    return run.level ? game_.State.header.LevelPath(*run.level) : run.custom;
}

std::optional<InPlayRun> KeptLevel::OnOffer()
{
    // A level read before the first look means the kept run can no longer be continued, so End
    // removes the file before it is even checked.
    if (offer_ == Offer::Unchecked && game_.LevelsRead() > 0) End();
    // After the first call the answer is fixed: the checked run, or nothing once it was dropped,
    // continued or ended.
    if (offer_ != Offer::Unchecked) return offer_ == Offer::Checked ? checked_ : std::nullopt;
    offer_ = Offer::Checked;
    std::optional<InPlayRun> run = InPlayFile::Load(files_).run;
    // No run in the file leaves offer_ Checked with nothing to offer.
    if (!run) return std::nullopt;
    if (LevelChecksum::OfFile(LevelFile(*run)) != run->checksum) {
        Drop(*run, "its level file has changed since");
    } else if (!Replays(*run)) {
        Drop(*run, "its steps no longer replay to where it was left");
    } else {
        checked_ = std::move(run);
    }
    return checked_;
}

// The replay runs in a HeadlessGame of its own, with no pixels and sound off, started from the
// level file read afresh, so the window's game is untouched. A kept run with no state only needs
// to still be in play after its replay.
bool KeptLevel::Replays(const InPlayRun& run) const
{
    LevelData level;
    if (!modMap::ReadLevelFile(LevelFile(run), level.Cells, level.Header).Complete()) return false;
    // The HeadlessGame holds two grids, so it is made on the heap.
    const auto replay = std::make_unique<HeadlessGame>(files_.ReadFolders().front(), HeadlessGame::Frames::Counted);
    replay->services.Sounds = replay->services.Music = false;
    if (!replay->StartCustomLevel(level)) return false;
    fGame& logic = replay->logic;
    InPlayReplay::Play(run, {[&logic](char letter) { RunFeed::Feed(logic, letter); }, [&logic] { logic.UndoStep(); },
                             [&logic] { logic.RedoStep(); }});
    return logic.State.blnPlaying != False16 && (run.state.empty() || logic.Fingerprint() == run.state);
}

void KeptLevel::Drop(const InPlayRun& run, const std::string& why)
{
    const std::string name = NameOf(run);
    dropped_ = "The " + name + " you left in play was dropped: " + why + ".";
    checked_.reset();
    InPlayFile::Remove(files_);
}

std::string KeptLevel::ContinueText()
{
    const std::optional<InPlayRun> run = OnOffer();
    if (!run) return {};
    const std::string name = NameOf(*run);
    return "Continue " + name + " (" + std::to_string(run->RunLength()) + " steps)";
}

bool KeptLevel::Continue()
{
    std::optional<InPlayRun> run = OnOffer();
    if (!run) return false;
    // checked_ is cleared and offer_ set first, so later calls offer nothing. The +1 counts the
    // level read that ContinuePlay makes; any read beyond it ends the run in StepsChanged.
    offer_ = Offer::Continued;
    checked_.reset();
    readsAtContinue_ = game_.LevelsRead() + 1;
    const std::string name = NameOf(*run);
    // A failed replay only sets the notice; offer_ stays Continued.
    game_.ContinuePlay(std::move(*run), [this, name](bool same) {
        if (!same) dropped_ = "The " + name + " you left in play did not replay to where it was left.";
    });
    return true;
}

std::string KeptLevel::Notice() const
{
    const std::string damaged = InPlayFile::Notice(files_);
    // A line break is added only when both parts have text, so either part alone has no stray
    // newline.
    if (dropped_.empty() || damaged.empty()) return dropped_ + damaged;
    return dropped_ + "\n" + damaged;
}

void KeptLevel::StepsChanged()
{
    switch (offer_) {
    case Offer::Unchecked:
    case Offer::Checked:
        if (game_.LevelsRead() > 0) End();  // another level was read before the kept one was continued
        break;
    case Offer::Continued:
        // The continued run ends when a further level is read, or when the step count, once seen
        // above zero, falls back to zero.
        if (game_.LevelsRead() > readsAtContinue_) {
            End();
        } else if (game_.StepCount()) {
            continuedInPlay_ = true;
        } else if (continuedInPlay_) {
            End();  // won, or left without another level read
        }
        break;
    case Offer::Ended: break;
    }
}

void KeptLevel::End()
{
    offer_ = Offer::Ended;
    checked_.reset();
    InPlayFile::Remove(files_);
}

bool KeptLevel::Keep(bool keep)
{
    if (keep) {
        if (const std::optional<InPlayRun> run = game_.PlayToKeep()) return InPlayFile::Write(files_, *run);
    }
    // Reached when keep is false or there is nothing to keep. An untouched offer (Unchecked or
    // Checked) leaves the file for the next start.
    if (offer_ == Offer::Continued || offer_ == Offer::Ended) return InPlayFile::Remove(files_);
    return true;
}

}  // namespace corridane
