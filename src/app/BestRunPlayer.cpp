// Feeding a best run to the game's logic at the bomb timer's pace.
#include "app/BestRunPlayer.h"

#include "game/GameHud.h"
#include "game/RunFeed.h"
#include "game/fGame.h"

#include <QTimer>

namespace corridane {

BestRunPlayer::BestRunPlayer(fGame& game, QObject* parent) : QObject(parent), game_(game), timer_(new QTimer(this))
{
    timer_->setObjectName(QStringLiteral("tmrWatch"));
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &BestRunPlayer::PlayNextLetter);
}

void BestRunPlayer::Start(std::string run)
{
    run_ = std::move(run);
    next_ = 0;
    game_.SetRecordWins(false);
    timer_->start(GameHud::BombTimerIntervalMs);
}

bool BestRunPlayer::Playing() const
{
    return timer_->isActive();
}

void BestRunPlayer::Stop()
{
    if (!timer_->isActive()) return;
    timer_->stop();
    // The win of the run's last letter may still be under way: it is not the player's.
    game_.WhenIdle([&game = game_] { game.SetRecordWins(true); });
    emit stopped();
}

void BestRunPlayer::PlayNextLetter()
{
    if (game_.Busy()) return;
    if (next_ < run_.size()) RunFeed::Feed(game_, run_[next_++]);
    if (next_ >= run_.size()) Stop();
}

}  // namespace corridane
