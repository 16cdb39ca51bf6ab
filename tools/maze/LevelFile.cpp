// Moving levels between files and LevelData with the game's own level file reader and writer.
#include "LevelFile.h"

#include "maze/modMap.h"

namespace corridane {

// Read builds the level in place in the result. When reading is incomplete, the level is dropped.
// The failing line and the count of values read are kept only when the file did open; otherwise
// both stay 0.
LevelFileResult LevelFile::Read(const std::filesystem::path& path)
{
    LevelFileResult result;
    LevelData& level = result.Level.emplace();
    const modMap::FileRead read = modMap::ReadLevelFile(path, level.Cells, level.Header);
    result.Opened = read.Opened;
    if (read.Complete()) return result;
    // Dropping the level here means a partly filled grid or header never reaches the caller.
    result.Level.reset();
    if (read.Opened) {
        result.FailedLine = read.Line;
        result.ValuesRead = read.ValuesRead;
    }
    return result;
}

bool LevelFile::Write(const LevelData& level, const std::filesystem::path& path)
{
    return modMap::WriteLevelFile(path, level.Cells, level.Header);
}

std::string LevelFile::Failure(std::string_view action, const std::filesystem::path& path)
{
    std::string text = "cannot ";
    text.append(action).append(" ").append(path.string());
    // The error_code form keeps status from throwing. A missing path gives a not-found status, so
    // neither reason is added and the text stays "cannot ACTION PATH".
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) text += ": it is a folder";
    else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        text += ": it is not a regular file";
    return text;
}

}  // namespace corridane
