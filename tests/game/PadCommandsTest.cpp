// A pad's buttons as commands: one per press, the held direction repeating as a held key, the stick's lean.
#include "game/PadCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace corridane {
namespace {

using std::chrono::milliseconds;
using enum KeyCommand;

// The repeat interval given to the pad; the repeat test's times step by these 40 milliseconds.
constexpr milliseconds Interval{40};
// A step carries the arrow key it stands for, so the two steps compare by direction.
constexpr PadCommand StepRight{Step, BoundKey::Right};
constexpr PadCommand StepUp{Step, BoundKey::Up};

// One read of the pad: the buttons held at a time, and the commands it must give.
struct PadRead {
    const char* what;
    // A mask of the Pad button flags held at this read.
    unsigned held;
    int atMs;
    std::vector<PadCommand> expected;
};

// All reads go to the same pad in order, so each one sees the presses and repeat timing left by
// those before it.
void ExpectReads(PadCommands& pad, const std::vector<PadRead>& reads)
{
    for (const PadRead& read : reads)
        EXPECT_EQ(pad.Read(read.held, milliseconds{read.atMs}), read.expected) << read.what;
}

// A button gives its command once, when first pressed; held buttons give nothing. Several pressed
// together give their commands in the bindings' order, so down with A gives the step before the
// bomb.
TEST(PadCommands, EachButtonGivesTheCommandOfItsKeyOncePerPressInTheOrderOfTheBindings)
{
    PadCommands pad(Interval);
    ExpectReads(pad, {
                         {"A", PadA, 0, {{LayBomb, BoundKey::Space}}},
                         {"A still held, long after", PadA, 5000, {}},
                         {"B and Y pressed together, A let go",
                          PadB | PadY,
                          5010,
                          {{UndoStep, BoundKey::Backspace}, {RedoStep, BoundKey::Y}}},
                         {"nothing held", 0, 5020, {}},
                         {"X, Start and Back together",
                          PadX | PadStart | PadBack,
                          5030,
                          {{Hint, BoundKey::F1}, {Restart, BoundKey::R}, {LevelList, BoundKey::F2}}},
                         {"down and A together: the step first",
                          PadDown | PadA,
                          5040,
                          {{Step, BoundKey::Down}, {LayBomb, BoundKey::Space}}},
                     });
}

TEST(PadCommands, AHeldDirectionRepeatsAfterTheDelayAtItsIntervalUntilLetGo)
{
    PadCommands pad(Interval);
    // Read from the class, so the times below follow whatever delay it sets.
    const int delay = static_cast<int>(PadCommands::RepeatDelay.count());
    // Repeats keep their schedule: the one due at delay + 80 comes late at delay + 95, yet the
    // next is still due at delay + 120; after a stall one repeat fires and the schedule restarts
    // from it, so the next is at delay + 2040.
    ExpectReads(pad, {
                         {"pressed", PadRight, 0, {StepRight}},
                         {"held, just before the delay", PadRight, delay - 1, {}},
                         {"the delay over", PadRight, delay, {StepRight}},
                         {"within the interval", PadRight, delay + 39, {}},
                         {"an interval on", PadRight, delay + 40, {StepRight}},
                         {"read late: the pace is kept", PadRight, delay + 95, {StepRight}},
                         {"the next one on the old pace", PadRight, delay + 120, {StepRight}},
                         {"a stall: one repeat, not a burst", PadRight, delay + 2000, {StepRight}},
                         {"right after the stall", PadRight, delay + 2010, {}},
                         {"an interval after the stall", PadRight, delay + 2040, {StepRight}},
                         {"let go", 0, delay + 2100, {}},
                         {"pressed again: at once", PadRight, delay + 2110, {StepRight}},
                         {"and the delay starts again", PadRight, delay + 2150, {}},
                     });
}

// As on a keyboard, the direction pressed last is the one that repeats, and letting it go stops the repeat
// even while an earlier one is still held.
TEST(PadCommands, OnlyTheDirectionPressedLastRepeats)
{
    PadCommands pad(Interval);
    const int delay = static_cast<int>(PadCommands::RepeatDelay.count());
    // Up pressed at 300 starts its own delay from 300; once up is let go, right stays silent
    // though still held, until a new press.
    ExpectReads(pad, {
                         {"right", PadRight, 0, {StepRight}},
                         {"up as well", PadRight | PadUp, 300, {StepUp}},
                         {"right's delay is over, but up was pressed last", PadRight | PadUp, delay + 10, {}},
                         {"up's delay over", PadRight | PadUp, 300 + delay, {StepUp}},
                         {"up let go, right still held", PadRight, 300 + delay + 100, {}},
                         {"long after", PadRight, 5000, {}},
                         {"a button pressed while right is held", PadRight | PadA, 5010, {{LayBomb, BoundKey::Space}}},
                     });
}

TEST(PadCommands, TheStickPressesTheDirectionItLeansAlongMostPastTheThreshold)
{
    struct Lean {
        int x, y;
        unsigned expected;
    };
    // The threshold itself counts as a lean and one less does not; negative y leans up.
    const int t = PadCommands::StickThreshold;
    // The axis with the larger magnitude wins: (-20000, 10000) gives left. On a tie, as at (20000,
    // 20000), the x axis wins.
    const Lean leans[] = {
        {0, 0, 0},
        {t - 1, 0, 0},
        {0, -(t - 1), 0},
        {t - 1, t - 1, 0},
        {t, 0, PadRight},
        {-t, 0, PadLeft},
        {0, -t, PadUp},
        {0, 32767, PadDown},
        {-32768, 0, PadLeft},
        {-20000, 10000, PadLeft},
        {10000, -20000, PadUp},
        {20000, 20000, PadRight},
    };
    for (const Lean& lean : leans)
        EXPECT_EQ(PadCommands::StickDirection(lean.x, lean.y), lean.expected) << lean.x << "," << lean.y;
}

}  // namespace
}  // namespace corridane
