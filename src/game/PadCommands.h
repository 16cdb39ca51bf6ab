// A gamepad's buttons turned into the key table's commands of play, the held direction repeating as a held key.
#pragma once

#include "game/KeyTable.h"

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

namespace corridane {

// The pad buttons the game reads, as bits, whatever library reads the pad. The four directions come from the
// D-pad and the left stick alike.
enum PadButton : unsigned {
    PadLeft = 1,
    PadUp = 2,
    PadRight = 4,
    PadDown = 8,
    PadA = 16,
    PadB = 32,
    PadX = 64,
    PadY = 128,
    PadStart = 256,
    PadBack = 512,
};

// A command of the key table with the key that gives it on the keyboard: what a window runs for a key press.
struct PadCommand {
    KeyCommand command;
    BoundKey key;
    friend bool operator==(const PadCommand&, const PadCommand&) = default;
};

// One button and the command it gives; name is how the Keys window calls the button.
struct PadBinding {
    PadButton button;
    std::string_view name;
    PadCommand given;
};

class PadCommands {
public:
    // A held direction first repeats after this long, as a held key does.
    static constexpr std::chrono::milliseconds RepeatDelay{500};
    // How far a stick must lean, of its full travel of 32767, to count as a direction pressed.
    static constexpr int StickThreshold = 16384;

    // Every button the game reads, in the order their commands are given when pressed together.
    static const std::array<PadBinding, 10>& Bindings();

    // The direction a left stick at (x, y) presses (y grows downwards), as PadButton bits: none inside the
    // threshold, otherwise the axis it leans along most.
    static unsigned StickDirection(int x, int y);

    // repeatInterval: the time between two repeats of a held direction, at least 1 ms.
    explicit PadCommands(std::chrono::milliseconds repeatInterval);

    // The commands the pad gives when its buttons held (PadButton bits) are read at now: one for each button
    // pressed since the last read, in the order of Bindings(), then a repeat of the direction pressed last
    // if it is still held and one is due. At most one repeat per read: a late read never gives a burst.
    std::vector<PadCommand> Read(unsigned held, std::chrono::milliseconds now);

private:
    std::chrono::milliseconds repeatInterval_;
    unsigned held_ = 0;
    unsigned repeating_ = 0;  // the direction pressed last while it stays held, or 0
    std::chrono::milliseconds nextRepeat_{0};
};

}  // namespace corridane
