// The level list's word on a records file that cannot be read, is damaged, or was kept aside when damaged.
#include "records/RecordsNotice.h"

#include "records/OwnFile.h"
#include "records/RecordsFile.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace corridane {
namespace {

// The paths, separated by commas.
std::string PathList(const std::vector<std::filesystem::path>& paths)
{
    std::string list;
    for (const std::filesystem::path& path : paths) list += (list.empty() ? "" : ", ") + path.string();
    return list;
}

// Where the damaged files of earlier records are kept; startedAnew when the records in use started after them.
std::string KeptAsideLine(const std::vector<std::filesystem::path>& kept, bool startedAnew)
{
    const std::string line = kept.size() == 1
                                 ? "Your old records file was damaged: it is kept as " + kept.front().string()
                                 : "Your old records files were damaged: they are kept as " + PathList(kept);
    return line + (startedAnew ? ", and the records started anew." : ".");
}

}  // namespace

std::string RecordsNotice::Now(const ProgramFiles& files)
{
    const OwnFile file(files, RecordsFile::FileName);
    const RecordsFile::Contents contents = RecordsFile::Load(files);
    std::vector<std::string> lines;
    if (contents.status == RecordsFile::Status::Unreadable) {
        lines.push_back("Records cannot be kept: " + file.Path().string() + " cannot be read (" + contents.problem +
                        "). It is left as it is, and the wins of this game wait until it can be read.");
    }
    if (contents.status == RecordsFile::Status::Damaged) {
        std::string line = "Your records file " + file.Path().string() + " is damaged, so no records are shown.";
        if (const std::optional<std::filesystem::path> aside = file.NextAside())
            line += " The next win keeps it as " + aside->string() + " and starts the records anew.";
        lines.push_back(std::move(line));
    }
    if (const std::vector<std::filesystem::path> kept = file.KeptAside(); !kept.empty())
        lines.push_back(KeptAsideLine(kept, contents.status != RecordsFile::Status::Damaged));

    std::string notice;
    for (const std::string& line : lines) notice += (notice.empty() ? "" : "\n") + line;
    return notice;
}

}  // namespace corridane
