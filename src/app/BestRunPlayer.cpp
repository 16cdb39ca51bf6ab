// Feeding a best run to the game's logic at the watcher's pace.
#include "app/BestRunPlayer.h"

#include "game/GameHud.h"
#include "game/RunFeed.h"
#include "game/fGame.h"
#include "rules/RunLetters.h"

#include <QTimer>

#include <algorithm>
#include <array>

namespace corridane {

namespace {

constexpr std::array PaceLadder{2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 30, 40, 60};

}  // namespace

BestRunPlayer::BestRunPlayer(fGame& game, QObject* parent) : QObject(parent), game_(game), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("tmrWatch"));
    timer_->setTimerType(Qt::PreciseTimer);
    // Each letter starts the wait for the next one, so a pace change takes effect from the next
    // wait, and a busy retry replaces the pending wait.
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &BestRunPlayer::PlayNextLetter);
}

void BestRunPlayer::Start(std::string run, int stepsPerSecond)
{
    run_ = std::move(run);
    next_ = 0;
    pace_ = std::max(stepsPerSecond, 1);
    playing_ = true;
    // Wins stay off for the whole run; only Stop turns them back on, once the logic is idle.
    game_.SetRecordWins(false);
    WaitForNextLetter();
}

void BestRunPlayer::SetPace(int stepsPerSecond)
{
    pace_ = std::max(stepsPerSecond, 1);
}

bool BestRunPlayer::Playing() const
{
    return playing_;
}

void BestRunPlayer::Stop()
{
    if (!playing_) return;
    playing_ = false;
    timer_->stop();
    // The win of the run's last letter may still be under way: it is not the player's.
    game_.WhenIdle([&game = game_] { game.SetRecordWins(true); });
    emit stopped();
}

int BestRunPlayer::WaitBefore(char letter, int stepsPerSecond)
{
    if (letter == RunLetters::Tick) return GameHud::BombTimerIntervalMs;
    // One second is divided by the pace and rounded to the nearest millisecond: 3 a second gives
    // 1001/3 = 333 ms, and 6 gives 1003/6 = 167 ms.
    return (1000 + stepsPerSecond / 2) / std::max(stepsPerSecond, 1);
}

int BestRunPlayer::FasterPace(int stepsPerSecond)
{
    // This finds the first rung strictly above the pace: 7 and 8 both go to 10? No: 7 goes to 8, 8
    // goes to 10, and 60 or more stays at 60.
    const auto above = std::ranges::upper_bound(PaceLadder, stepsPerSecond);
    return above == PaceLadder.end() ? PaceLadder.back() : *above;
}

int BestRunPlayer::SlowerPace(int stepsPerSecond)
{
    // This takes the rung just before the first one at or above the pace: 7 and 8 both go to 6,
    // 100 goes to 60, and 2 or less stays at 2.
    const auto atOrAbove = std::ranges::lower_bound(PaceLadder, stepsPerSecond);
    return atOrAbove == PaceLadder.begin() ? PaceLadder.front() : *std::prev(atOrAbove);
}

void BestRunPlayer::WaitForNextLetter()
{
    // With no letters left, the wait is zero, so an empty run still ends through PlayNextLetter
    // and Stop from the event loop.
    timer_->start(next_ < run_.size() ? WaitBefore(run_[next_], pace_) : 0);
}

void BestRunPlayer::PlayNextLetter()
{
    if (next_ < run_.size()) {
        // The letter is not consumed, so the same letter is tried again one bomb interval later.
        if (game_.Busy()) {
            timer_->start(GameHud::BombTimerIntervalMs);
            return;
        }
        RunFeed::Feed(game_, run_[next_++]);
    }
    if (next_ < run_.size()) WaitForNextLetter();
    else Stop();
}

}  // namespace corridane
