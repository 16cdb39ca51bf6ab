// in-play.ini: the level left in play at the last quit, kept where the game writes levels.
#pragma once

#include "maze/ProgramFiles.h"
#include "records/InPlayRun.h"

#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// One group [InPlay] with Level (a number) or Custom (a level file's path), Checksum, Steps and Redo (steps
// separated by commas), Ticks, AfterPress, Helped and, when taken, State. It is one of the game's own files
// (OwnFile), handled as the records file is: read from the folder where the game writes, never through a
// symbolic link and never more than FileText::MostBytes of it; a damaged one is reported, offers nothing,
// and is moved aside (in-play.ini.damaged, .damaged.2, ...) by the next write, never lost.
class InPlayFile {
public:
    static constexpr const char* FileName = "in-play.ini";

    enum class Status { Read, Missing, Damaged, Unreadable };
    struct Contents {
        Status status = Status::Missing;
        std::optional<InPlayRun> run;  // when Read
    };

    // The file as it is now. Needs no lock: every write replaces the whole file at once.
    static Contents Load(const ProgramFiles& files);
    // Writes run as the whole file under its lock, moving a damaged file aside first. Returns whether it worked.
    static bool Write(const ProgramFiles& files, const InPlayRun& run);
    // Ends the kept run: removes the file under its lock; a damaged one is left for the next write. Returns
    // whether no kept run is left. A file that cannot be read at all is left as it is, by both.
    static bool Remove(const ProgramFiles& files);

    // What the level list says at its top about the file: that it is damaged and where the next quit keeps
    // it, and where damaged ones were kept, for as long as they are there. One line each; empty when none.
    static std::string Notice(const ProgramFiles& files);

    // The run of text, or nothing when text is damaged.
    static std::optional<InPlayRun> Parse(std::string_view text);
    // The text of run. A custom path with a line end in it cannot be written: nothing then.
    static std::optional<std::string> ToText(const InPlayRun& run);
};

}  // namespace corridane
