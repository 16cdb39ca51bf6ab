// What reaches the rules engine: a key of play, a tick of the bomb timer, or a frame of its own.
#pragma once

#include <cstdint>

namespace corridane {

// What reaches the rules: a key of play, a tick of the bomb timer, or a frame drawn for its own sake (a
// resize of the window, the first frame of a level's set-up).
enum class PlayInput : std::uint8_t { Up, Down, Left, Right, Space, Tick, Frame, OtherKey };

}  // namespace corridane
