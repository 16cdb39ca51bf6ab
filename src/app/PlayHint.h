// F1 in play: the solver's hint worked out off the window's thread, and what the game does with its answer.
#pragma once

#include "app/SearchThread.h"
#include "game/fGame.h"
#include "platform/Dialogs.h"
#include "platform/WindowSystem.h"
#include "solver/LevelHint.h"

#include <QObject>
#include <QTimer>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corridane {

// Asks LevelHint about the level in play of a game, on a thread of its own, so the window keeps drawing,
// the music plays on and the keys keep coming. Nothing changes on screen until the answer: then a winnable
// level takes the first key of a shortest way as an ordinary step; a lost one asks whether to go back to
// the last winnable state (Yes undoes the steps since, one at a time, as BackSpace does) or says that it
// cannot be won at all; a search that reached its bound says so. The way found serves the next asks for
// as long as play follows it, without a new search. A state on the stored shortest solution of the level
// in play (the level index's, when it is that very level) is answered from it, with no search at all.
class PlayHint : public QObject {
    Q_OBJECT
public:
    static constexpr const char* Title = "Hint";
    static constexpr int HourglassDelayMs = 200;

    // game, dialogs and windowSystem must outlive the hint. Destroying the hint stops a search still running
    // and waits for its thread.
    PlayHint(fGame& game, Dialogs& dialogs, WindowSystem& windowSystem, QObject* parent = nullptr);

    // F1: does nothing unless the game allows a hint now and no search runs.
    void Ask();
    // Shift+F1, a nudge: asked as F1 is, but a winnable level's answer is a box that names the next key,
    // door, box, Explosive, bomb or exit a shortest way uses and how many steps away it is; nothing moves.
    // A nudge makes the run's win a helped one, as a hint's step does.
    void AskNudge();
    // Stops the search in progress, whose answer is then dropped; nothing when none runs.
    void Cancel();
    // Whether a search is in progress.
    bool Searching() const { return searching_; }

signals:
    // The search asked for last has ended, its answer acted on or dropped.
    void finished();

private:
    struct Question {
        LevelData level;
        std::vector<std::string> steps;
        std::filesystem::path levelFile;  // the numbered level file of the level's number
    };

    void Start(Question question);
    void Take(const HintAnswer& answer);
    void Act(const HintAnswer& answer);
    bool FollowsWay(const std::string& run) const;
    void Step(char letter);
    void ShowNudge(const LevelData& level, const std::vector<std::string>& steps, std::string_view way);
    void EndSearch();

    fGame& game_;
    Dialogs& dialogs_;
    WindowSystem& windowSystem_;
    QTimer hourglass_;
    bool hourglassShown_ = false;
    bool searching_ = false;
    bool nudging_ = false;  // the search in progress was asked for by a nudge
    Question asked_;        // what the search asked for last was asked about
    std::string wayFrom_;   // the run the last way found starts from
    std::string way_;       // that way
    SearchThread search_;   // last, so that its thread is stopped and joined first
};

}  // namespace corridane
