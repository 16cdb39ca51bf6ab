// Watching a best run: its letters fed to the game's logic at a pace the watcher sets.
#pragma once

#include <QObject>

#include <string>

class QTimer;

namespace corridane {

class fGame;

// Plays a run (RunLetters) through the game's real key handling and bomb timer: a step (an arrow or Space)
// at the pace, in steps a second, and a T, one tick of the bomb timer, GameHud::BombTimerIntervalMs after the
// letter before it, as the game's own timer would tick. While it plays, the window's own bomb timer must stay
// still (the run holds its ticks) and wins are not recorded. A letter that falls due while the logic is busy
// (a blast or a win under way) waits one bomb timer interval more.
class BestRunPlayer : public QObject {
    Q_OBJECT
public:
    // game must outlive the player.
    explicit BestRunPlayer(fGame& game, QObject* parent = nullptr);

    // Starts playing run from its first letter on the level in play, at stepsPerSecond (above 0).
    void Start(std::string run, int stepsPerSecond);

    // Changes the pace from the next letter on.
    void SetPace(int stepsPerSecond);

    // Stops where the run is; the player goes on from there. Emits stopped() when it was playing.
    void Stop();

    bool Playing() const;

    // The wait in milliseconds before letter is played at stepsPerSecond.
    static int WaitBefore(char letter, int stepsPerSecond);
    // The pace one rung up or down the ladder 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 30, 40, 60 steps a second from
    // stepsPerSecond (which need not lie on it); the ends stay where they are.
    static int FasterPace(int stepsPerSecond);
    static int SlowerPace(int stepsPerSecond);

signals:
    // The run ended, by its last letter or by Stop.
    void stopped();

private:
    void PlayNextLetter();
    void WaitForNextLetter();

    fGame& game_;
    QTimer* timer_;  // named tmrWatch
    std::string run_;
    std::size_t next_ = 0;
    int pace_ = 1;
    bool playing_ = false;
};

}  // namespace corridane
