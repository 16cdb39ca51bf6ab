// Writing a game's wins of numbered levels and pack levels into records.ini, one process at a time.
#pragma once

#include "maze/ProgramFiles.h"
#include "records/RecordsFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corridane {

// The records of one game: each win is added to records.ini under the file's lock (OwnFile), read, changed
// and written back while no other game may change it, so wins of games that end at once are all kept.
class WinRecorder {
public:
    // Records a win of level, whose file has checksum, with run as RecordsFile::AddWin takes it, after the
    // wins held back earlier. Under the lock, the records are read, the wins added and the file replaced
    // atomically. A damaged file is first moved aside (records.ini.damaged) and the records start anew; a
    // file that cannot be read at all is left as it is. A run that would make the file larger than
    // FileText::MostBytes is not kept: the win counts without it. When the lock is not had within
    // FileLock::Patience, the file cannot be read, the damaged file cannot be moved or the write fails, the
    // wins are held back in memory for the next win. Every problem is reported on standard error.
    // A helped win (a hint played a step of it) counts as RecordsFile::AddWin says. Returns whether every win
    // is written.
    bool RecordWin(const ProgramFiles& files, const RecordKey& level, const std::string& checksum,
                   const std::optional<std::string>& run, bool helped = false);

    // The wins held back, not written yet.
    std::size_t HeldBack() const { return heldBack_.size(); }

private:
    struct Win {
        RecordKey level;
        std::string checksum;
        std::optional<std::string> run;
        bool helped;
    };

    // Writes the held-back wins; false when they stay held back.
    bool WriteHeldBack(const ProgramFiles& files);

    std::vector<Win> heldBack_;
};

}  // namespace corridane
