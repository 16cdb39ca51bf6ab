// The level tool's pack commands: making a pack of level files, checking its solutions, unpacking it.
#pragma once

#include "solver/LevelPack.h"
#include "solver/SearchLimits.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace corridane {

// What pack build is asked to make.
struct PackBuildRequest {
    std::filesystem::path Out;
    LevelPack Header;                           // the header's fields; its levels are ignored
    std::vector<std::filesystem::path> Levels;  // .lvl sources or .mze level files, in the pack's order
    SearchLimits Limits;                        // the bounds of the search for a level without a solution
};

class PackTool {
public:
    // Makes the pack: each level with the solution in the .solution file beside it, or a shortest one from
    // the solver when there is none. Refuses (status Findings) a level whose solution does not win it with
    // its last key, one the solver proves cannot be won or stops on, or one that the level source syntax
    // cannot write; refuses (BadArguments) a level that cannot be read and an output that cannot be
    // written. Writes nothing unless every level is good. Complaints go to err, a line each.
    static int Build(const PackBuildRequest& request, std::ostream& out, std::ostream& err);

    // Replays each level's solution on the rules engine and writes one JSON line per level to out:
    // {"level": N, "title": "...", "wins": true|false, "keys": K, "par": P|null}, par being the solver's
    // shortest under limits. Success when every solution wins, Findings when one does not, BadArguments
    // for a file that is no readable pack.
    static int Check(const std::filesystem::path& file, const SearchLimits& limits, std::ostream& out,
                     std::ostream& err);

    // Writes level N of the pack as NN.mze and its solution as NN.solution (N with two digits at least) in
    // folder, which is made when missing, and a line "NN.mze: TITLE" for each to out. BadArguments for a
    // file that is no readable pack or a file that cannot be written.
    static int Unpack(const std::filesystem::path& file, const std::filesystem::path& folder, std::ostream& out,
                      std::ostream& err);
};

}  // namespace corridane
