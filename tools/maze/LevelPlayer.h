// Playing a level file with a key string on the game's own logic, as a player at the keyboard would.
#pragma once

#include "game/HeadlessGame.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corridane {

// The state of the game after the last key.
struct PlayReport {
    int PlayerX = 0, PlayerY = 0;
    int Facing = 0;
    std::array<bool, 4> Keys{};  // blue, red, green, yellow held
    int Bombs = 0;
    int BombX = 0, BombY = 0, BombFuse = 0;
    bool Playing = false;
    bool Won = false;  // the win sequence ran
    int Level = 0;
    int MapX = 0, MapY = 0;
    int Revealed = 0;                 // cells of the fog revealed
    std::int64_t Frames = 0;          // frames the game presented, from the level's start on
    std::vector<std::string> Sounds;  // file names of the waves requested, in order
    // The game's kept steps, one string each, that reach the state from the level's start (not in JSON).
    std::vector<std::string> KeptSteps;

    // The kept steps as one run.
    std::string KeptRun() const;

    // The report as one line of JSON:
    // {"player":[x,y],"facing":n,"keys":[b,r,g,y],"bombs":n,"bomb":{"x":n,"y":n,"fuse":n},
    //  "playing":true|false,"won":true|false,"level":n,"origin":[MapX,MapY],"revealed":n,"frames":n,
    //  "sounds":[...]}
    std::string ToJson() const;
};

// What becomes of each frame the game logic draws during play: Counted only, on a view with no pixels (the
// tool's way, fast), or Drawn on a 640 by 480 view as the game window draws it, and counted.
using PlayFrames = HeadlessGame::Frames;

class LevelPlayer {
public:
    // Key string letters: U, D, L, R the arrow keys, B the Space key, T one tick of the bomb timer (nothing
    // while the timer is off), Z undo and Y redo of a step, exactly as the game window's keys for them.
    // Blanks are ignored.
    // The first character that is none of these, or nothing when the whole string is good.
    static std::optional<char> FirstBadKey(std::string_view keys);

    // With the Sounds and Music check marks on, starts the level file at path exactly as Load Custom Level
    // does and feeds keys to the game's key handling and bomb timer. When saveTo is given, writes the final
    // grid and header there as a level file. Fails (nothing) when keys has a bad character or the level
    // cannot be read; error then says why. A failed save is reported in error beside the report.
    // The game's logic decides everything alike whether frames are drawn or only counted.
    static std::optional<PlayReport> Play(const std::filesystem::path& path, std::string_view keys,
                                          const std::optional<std::filesystem::path>& saveTo, std::string& error,
                                          PlayFrames frames = PlayFrames::Counted);
};

}  // namespace corridane
