// records.ini: the player's records of the numbered levels and the packs' levels, kept where the game writes levels.
#pragma once

#include "maze/ProgramFiles.h"
#include "records/LevelRecord.h"
#include "records/RecordKey.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// One group a level, [LevelN] for a numbered level and [Pack NAME N] for level N of a pack (RecordKey), with
// BestKeys, BestSteps, Wins and Level (the checksum of the level file, or of a pack level's level file text).
// It is one of the game's own files (OwnFile): read from the folder where the game writes, never through a
// symbolic link, and never more than FileText::MostBytes of it. A file that is larger, or is not exactly of
// that form is damaged: reading it gives no records and a warning on standard error, and the next win moves
// it aside (WinRecorder). A file that cannot be read at all (no permission, a folder in its place) is
// unreadable: it gives no records either, and is left as it is.
class RecordsFile {
public:
    static constexpr const char* FileName = "records.ini";
    using Records = std::map<RecordKey, LevelRecord>;

    enum class Status { Read, Missing, Damaged, Unreadable };
    struct Contents {
        Status status = Status::Missing;
        Records records;      // empty unless Read
        std::string problem;  // why it cannot be read, when Unreadable (FileText::problem)
    };

    // The records in the folder where the game writes; a damaged or unreadable file is reported on standard
    // error. Needs no lock: every write replaces the whole file at once, so a reader sees it before or after
    // a change.
    static Contents Load(const ProgramFiles& files);

    // What a win does to records: the level's record counts one more win and keeps run when it is shorter
    // than the best kept (or none is kept). A record made on another level file (checksum) starts anew.
    // run is nothing when the win has no run that can be kept. A helped win (a hint played a step of it)
    // counts in helpedWins too, and its run is never kept.
    static void AddWin(Records& records, const RecordKey& level, const std::string& checksum,
                       const std::optional<std::string>& run, bool helped = false);

    // The records of text, or nothing when it is damaged.
    static std::optional<Records> Parse(std::string_view text);
    // The text of records: the numbered levels in increasing order, then the packs' levels by pack and number.
    static std::string ToText(const Records& records);
};

}  // namespace corridane
