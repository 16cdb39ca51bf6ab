// The state the game and the editor share for the whole run: the grid and the program's folder.
#pragma once

#include "maze/Maze.h"
#include "maze/ProgramFiles.h"

#include <filesystem>
#include <utility>

namespace corridane {

// Made once at start-up (or by a test) and handed by reference to every window's logic.
class modGame {
public:
    // programFolder is where assets and numbered levels are read and written.
    explicit modGame(std::filesystem::path programFolder) : Files(std::move(programFolder)) {}
    // files says where assets and numbered levels are read and written.
    explicit modGame(ProgramFiles files) : Files(std::move(files)) {}
    modGame(const modGame&) = delete;
    modGame& operator=(const modGame&) = delete;

    corridane::Maze Maze;  // all cells 0 until a level is read
    ProgramFiles Files;    // the program's folder: assets and numbered levels
};

}  // namespace corridane
