// Writing a game's wins into records.ini under the file's lock, holding back those it cannot write yet.
#include "records/WinRecorder.h"

#include "records/FileText.h"
#include "records/OwnFile.h"

#include <iostream>

namespace corridane {
namespace {

void WarnOfWins(const std::filesystem::path& path, const std::string& what)
{
    std::cerr << "corridane: " << path.string() << ": " << what << '\n';
}

// Adds a win to records, without its run when keeping the run would make the file too large to be read back.
void Add(RecordsFile::Records& records, const RecordKey& level, const std::string& checksum,
         const std::optional<std::string>& run, bool helped)
{
    if (helped) {
        RecordsFile::AddWin(records, level, checksum, std::nullopt, true);
        return;
    }
    if (run) {
        RecordsFile::Records withRun = records;
        RecordsFile::AddWin(withRun, level, checksum, run);
        if (RecordsFile::ToText(withRun).size() <= FileText::MostBytes) {
            records = std::move(withRun);
            return;
        }
    }
    RecordsFile::AddWin(records, level, checksum, std::nullopt);
}

}  // namespace

bool WinRecorder::RecordWin(const ProgramFiles& files, const RecordKey& level, const std::string& checksum,
                            const std::optional<std::string>& run, bool helped)
{
    heldBack_.push_back({level, checksum, run, helped});
    return WriteHeldBack(files);
}

bool WinRecorder::WriteHeldBack(const ProgramFiles& files)
{
    OwnFile file(files, RecordsFile::FileName);
    const auto holdBack = [&](const std::string& why) {
        WarnOfWins(file.Path(), why + ": " + std::to_string(heldBack_.size()) +
                                    (heldBack_.size() == 1 ? " win is" : " wins are") + " held back for the next win");
        return false;
    };
    if (!file.Lock()) return holdBack("the records' lock is held by another game or cannot be made");

    const FileText text = file.Read();
    // Moving aside a file that could not be read would lose records that may well be whole.
    if (text.status == FileText::Status::Unreadable)
        return holdBack("the records file cannot be read (" + text.problem + ")");
    std::optional<RecordsFile::Records> records;
    if (text.status == FileText::Status::Missing) records.emplace();
    else if (text.status == FileText::Status::Read) records = RecordsFile::Parse(text.bytes);
    if (!records) {
        const std::optional<std::filesystem::path> aside = file.KeepAside();
        if (!aside) return holdBack("damaged records file that cannot be moved aside");
        WarnOfWins(file.Path(),
                   "damaged records file, moved aside to " + aside->filename().string() + "; records start anew");
        records.emplace();
    }
    for (const Win& win : heldBack_) Add(*records, win.level, win.checksum, win.run, win.helped);
    if (!file.Write(RecordsFile::ToText(*records))) return holdBack("the records cannot be written");
    heldBack_.clear();
    return true;
}

}  // namespace corridane
