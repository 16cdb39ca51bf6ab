// The packs the game plays: found, checked and installed under packs/NAME/ of the folders it reads.
#pragma once

#include "maze/ProgramFiles.h"
#include "solver/LevelPack.h"

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace corridane {

// A pack as it lies installed: its file and what it holds.
struct InstalledPack {
    std::filesystem::path file;
    LevelPack pack;
};

// What checking a pack file before it is installed found: the pack, when it reads whole and every level's
// solution wins it, or why not, in words for a message box.
struct PackCheck {
    std::optional<LevelPack> pack;
    std::string failure;
};

// A pack is installed as packs/NAME/NAME.corridane-pack (PackFile) in a folder the game reads: the player's
// data folder for the packs installed from the game, the shipped folder for those that come with it.
class InstalledPacks {
public:
    static constexpr std::string_view Folder = "packs";

    // Every installed pack that reads whole, sorted by name; a pack in the player's folder hides one of the
    // same name in a folder read after it.
    static std::vector<InstalledPack> Find(const ProgramFiles& files);
    // The installed pack called name, as Find would list it.
    static std::optional<InstalledPack> Named(const ProgramFiles& files, std::string_view name);

    // Reads the pack file at file and plays every level's solution with the rules of play, in order; the
    // failure names the file and the line the reader refused, or the first level whose solution does not win.
    // Once a stop is requested through stop it ends soon, and its answer does not count.
    static PackCheck Check(const std::filesystem::path& file, std::stop_token stop = {});

    // Where the pack called name is installed in the folder the game writes to.
    static std::filesystem::path InstallPath(const ProgramFiles& files, std::string_view name);
    // Writes pack there, atomically, replacing a pack of that name; nothing when written, else why not.
    static std::optional<std::string> Install(const ProgramFiles& files, const LevelPack& pack);
};

}  // namespace corridane
