// records.ini: the player's records of the numbered levels, kept where the game writes levels.
#pragma once

#include "game/LevelRecord.h"
#include "maze/ProgramFiles.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// One group [LevelN] a level, with BestKeys, BestSteps, Wins and Level (the checksum of the level file).
// A file that cannot be read or is not exactly of that form is damaged: it is left as it is, a warning goes
// to standard error, and no record is written over it.
class RecordsFile {
public:
    static constexpr const char* FileName = "records.ini";
    using Records = std::map<std::int16_t, LevelRecord>;

    enum class Status { Read, Missing, Damaged };
    struct Contents {
        Status status = Status::Missing;
        Records records;  // empty unless Read
    };

    // The records in the program's folder; a damaged file is reported on standard error.
    static Contents Load(const ProgramFiles& files);

    // What a win does to records: the level's record counts one more win and keeps run when it is shorter
    // than the best kept (or none is kept). A record made on another level file (checksum) starts anew.
    // run is nothing when the win has no run that can be kept.
    static void AddWin(Records& records, std::int16_t level, const std::string& checksum,
                       const std::optional<std::string>& run);

    // Loads the records, adds the win and writes them back atomically. Returns false, writing nothing,
    // when the file is damaged or the write fails (both reported on standard error).
    static bool RecordWin(const ProgramFiles& files, std::int16_t level, const std::string& checksum,
                          const std::optional<std::string>& run);

    // The records of text, or nothing when it is damaged.
    static std::optional<Records> Parse(std::string_view text);
    // The text of records, levels in increasing order.
    static std::string ToText(const Records& records);
};

}  // namespace corridane
