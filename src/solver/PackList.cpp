// Putting together the level list's rows of the installed packs.
#include "solver/PackList.h"

#include "records/LevelChecksum.h"
#include "solver/SolutionPath.h"

namespace corridane {

// The count's word is singular only for exactly one row. For example, three rows with every
// solution winning give "NAME, by WHO: 3 levels, solutions checked".
std::string PackListing::Heading() const
{
    const std::string levels = std::to_string(rows.size()) + (rows.size() == 1 ? " level" : " levels");
    return name + ", by " + author + ": " + levels + (solutionsChecked ? ", solutions checked" : ", a solution fails");
}

std::vector<PackListing> PackList::Listings(const ProgramFiles& files)
{
    // Each call looks for the installed packs and loads the records file again, so the listing
    // reflects what is on disk now.
    return Listings(InstalledPacks::Find(files), RecordsFile::Load(files).records);
}

std::vector<PackListing> PackList::Listings(const std::vector<InstalledPack>& packs,
                                            const RecordsFile::Records& records)
{
    std::vector<PackListing> listings;
    for (const InstalledPack& installed : packs) {
        // solutionsChecked starts true and is only ever turned false, level by level. A pack with
        // no levels therefore stays "solutions checked".
        PackListing listing{installed.pack.Name, installed.pack.Author, true, {}};
        // Levels are numbered from 1 in the pack's order, and the number is part of the record's
        // key.
        std::int16_t number = 0;
        for (const PackLevel& level : installed.pack.Levels) {
            LevelRow row;
            row.pack = installed.pack.Name;
            row.level = ++number;
            row.title = level.Title;
            const auto record = records.find(RecordKey(row.pack, row.level));
            // A record counts only when the checksum stored with it matches the level as it reads
            // now. A level changed under the same pack name and number shows no best keys or wins.
            if (record != records.end() && record->second.level == LevelChecksum::OfLevel(level.Level)) {
                row.bestKeys = record->second.bestKeys;
                row.wins = record->second.wins;
                row.helpedWins = record->second.helpedWins;
            }
            // The && stops short once one solution has failed, so later levels' solutions are not
            // played. A solution passes only when it wins exactly on its last key.
            listing.solutionsChecked = listing.solutionsChecked && SolutionPath::Of(level.Level, level.Solution);
            listing.rows.push_back(std::move(row));
        }
        listings.push_back(std::move(listing));
    }
    return listings;
}

}  // namespace corridane
