// The level list's packs: each installed pack with its levels as rows, the player's records on them.
#pragma once

#include "maze/ProgramFiles.h"
#include "records/LevelRow.h"
#include "records/RecordsFile.h"
#include "solver/InstalledPacks.h"

#include <string>
#include <vector>

namespace corridane {

// One installed pack in the level list.
struct PackListing {
    std::string name;
    std::string author;
    bool solutionsChecked = false;  // every level's solution wins it, played with the rules just now
    std::vector<LevelRow> rows;     // its levels from 1, each with its pack's name, title and record; no par

    // The pack's heading line: "NAME, by AUTHOR: N levels, solutions checked".
    std::string Heading() const;
};

class PackList {
public:
    // Every installed pack (InstalledPacks::Find), in name order, with the records of files.
    static std::vector<PackListing> Listings(const ProgramFiles& files);
    // The listing of packs, with records as the records file holds them.
    static std::vector<PackListing> Listings(const std::vector<InstalledPack>& packs,
                                             const RecordsFile::Records& records);
};

}  // namespace corridane
