// The state the game and the editor share for the whole run: the grid and the program's folder.
#pragma once

#include "maze/Maze.h"

#include <filesystem>
#include <utility>

namespace corridane {

// Made once at start-up (or by a test) and handed by reference to every window's logic.
class modGame {
public:
    // programFolder is where assets and numbered levels live.
    explicit modGame(std::filesystem::path programFolder) : ProgramFolder(std::move(programFolder)) {}
    modGame(const modGame&) = delete;
    modGame& operator=(const modGame&) = delete;

    corridane::Maze Maze;                  // all cells 0 until a level is read
    std::filesystem::path ProgramFolder;   // the folder of assets and numbered levels
};

}  // namespace corridane
