// The level left in play at a quit: which level, the file it was read from, and its steps to replay.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corridane {

// What brings a level in play back exactly, steps to undo and redo included. Each step is written as its
// letter (RunLetters) followed by one tick letter for each bomb timer tick recorded with it.
struct InPlayRun {
    std::optional<std::int16_t> level;  // a numbered level's number; nothing for a custom level
    std::filesystem::path custom;       // a custom level's file, when level is nothing
    std::string checksum;               // LevelChecksum of the level file at the time of the quit
    std::vector<std::string> steps;     // the kept steps, oldest first, each with the ticks it holds
    int looseTicks = 0;                 // ticks since the newest step, its undo or its redo
    bool afterPress = false;        // the state is the newest step just after its press: its own ticks are not in it
    std::vector<std::string> redo;  // the steps redo brings back, in the order it brings them
    bool helped = false;            // a hint helped the run: its win is a helped win
    std::string state;              // a fingerprint of the state at the quit; empty when not taken

    // The length of the run in play (the letters of the kept steps and the ticks since), the measure of the par.
    int RunLength() const;

    bool operator==(const InPlayRun&) const = default;
};

}  // namespace corridane
