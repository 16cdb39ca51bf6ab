// A run's letters given to the game's logic one by one, as the window would give their keys and ticks.
#pragma once

namespace corridane {

class fGame;

class RunFeed {
public:
    // Gives game one letter of RunLetters: a key to its key handling, T to its bomb timer (nothing while the
    // timer is off). Any other character is passed over.
    static void Feed(fGame& game, char letter);
};

}  // namespace corridane
