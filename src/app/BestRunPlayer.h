// Watching a best run: its letters fed to the game's logic one every tick of the bomb timer's interval.
#pragma once

#include <QObject>

#include <string>

class QTimer;

namespace corridane {

class fGame;

// Plays a run (RunLetters) through the game's real key handling and bomb timer at the game's own speed:
// one letter every GameHud::BombTimerIntervalMs, a T being one tick of the bomb timer. While it plays, the
// window's own bomb timer must stay still (the run holds its ticks) and wins are not recorded. A letter
// that falls due while the logic is busy (a blast or a win pumping events) waits for the next interval.
class BestRunPlayer : public QObject {
    Q_OBJECT
public:
    // game must outlive the player.
    explicit BestRunPlayer(fGame& game, QObject* parent = nullptr);

    // Starts playing run from its first letter on the level in play.
    void Start(std::string run);

    // Stops where the run is; the player goes on from there. Emits stopped() when it was playing.
    void Stop();

    bool Playing() const;

signals:
    // The run ended, by its last letter or by Stop.
    void stopped();

private:
    void PlayNextLetter();

    fGame& game_;
    QTimer* timer_;  // named tmrWatch
    std::string run_;
    std::size_t next_ = 0;
};

}  // namespace corridane
