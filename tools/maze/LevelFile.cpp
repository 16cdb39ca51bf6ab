// Moving levels between files and LevelData with the game's header and grid.
#include "LevelFile.h"

#include "maze/AtomicFile.h"
#include "maze/LevelFileReader.h"
#include "maze/modMap.h"

#include <limits>
#include <memory>

namespace corridane {
namespace {

// The range of the value at position index of a level file: the cells and the four coordinates are
// 16-bit, the colour at the end 32-bit.
std::pair<std::int64_t, std::int64_t> RangeOfValue(int index)
{
    if (index == modMap::ValueCount - 1)
        return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    return {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()};
}

// Reads the file again value by value to find where the game's reader gave up.
void LocateFailure(const std::filesystem::path& path, LevelFileResult& result)
{
    LevelFileReader reader(path);
    for (int index = 0; index < modMap::ValueCount; ++index) {
        const auto [min, max] = RangeOfValue(index);
        if (!reader.Next(min, max)) {
            result.FailedLine = reader.Line();
            result.ValuesRead = index;
            return;
        }
    }
}

}  // namespace

LevelFileResult LevelFile::Read(const std::filesystem::path& path)
{
    LevelFileResult result;
    result.Opened = LevelFileReader(path).IsOpen();
    if (!result.Opened) return result;

    auto game = std::make_unique<modGame>(path.parent_path());
    modMap header(*game);
    std::string filename = path.string();
    if (header.LoadCustomMaze(filename) != 0) {
        LocateFailure(path, result);
        return result;
    }
    LevelData& level = result.Level.emplace();
    level.Cells.Cells() = game->Maze.Cells();
    level.EntranceX = header.EntranceX;
    level.EntranceY = header.EntranceY;
    level.ExitX = header.ExitX;
    level.ExitY = header.ExitY;
    level.lgMazeColor = header.lgMazeColor;
    return result;
}

bool LevelFile::Write(const LevelData& level, const std::filesystem::path& path)
{
    auto game = std::make_unique<modGame>(path.parent_path());
    game->Maze.Cells() = level.Cells.Cells();
    modMap header(*game);
    header.EntranceX = level.EntranceX;
    header.EntranceY = level.EntranceY;
    header.ExitX = level.ExitX;
    header.ExitY = level.ExitY;
    header.lgMazeColor = level.lgMazeColor;
    return AtomicFile::Write(path, header.ToFileText());
}

std::string LevelFile::Failure(std::string_view action, const std::filesystem::path& path)
{
    std::string text = "cannot ";
    text.append(action).append(" ").append(path.string());
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::is_directory(status)) text += ": it is a folder";
    else if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) text += ": it is not a regular file";
    return text;
}

}  // namespace corridane
