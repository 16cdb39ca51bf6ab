// Reading and writing level files for the maze header and the shared grid.
#include "maze/modMap.h"

#include "maze/AtomicFile.h"
#include "maze/LevelFileReader.h"

#include <charconv>
#include <limits>

namespace corridane {
namespace {

constexpr std::string_view LevelExtension = ".mze";
constexpr std::string_view LineEnd = "\r\n";

void AppendLine(std::string& text, std::int64_t value)
{
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    text.append(digits, result.ptr);
    text.append(LineEnd);
}

bool EndsWithLevelExtension(const std::string& path)
{
    return path.size() >= LevelExtension.size()
        && path.compare(path.size() - LevelExtension.size(), LevelExtension.size(), LevelExtension) == 0;
}

}  // namespace

std::filesystem::path modMap::LevelPath(std::int16_t intLevel) const
{
    return shared_->ProgramFolder / ("Maze" + std::to_string(intLevel) + std::string(LevelExtension));
}

std::int16_t modMap::LoadCustomMaze(std::string& strFilename) { return Load(strFilename); }

std::int16_t modMap::LoadMaze(std::int16_t& intLevel) { return Load(LevelPath(intLevel)); }

std::int16_t modMap::SaveCustomMaze(std::string& strFilename)
{
    if (!EndsWithLevelExtension(strFilename)) strFilename += LevelExtension;
    return Save(strFilename);
}

std::int16_t modMap::SaveMaze(std::int16_t& intLevel) { return Save(LevelPath(intLevel)); }

std::int16_t modMap::Load(const std::filesystem::path& path)
{
    LevelFileReader reader(path);
    if (!reader.IsOpen()) return 1;

    constexpr std::int64_t min16 = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t max16 = std::numeric_limits<std::int16_t>::max();
    for (std::int16_t& cell : shared_->Maze.Cells()) {
        const auto value = reader.Next(min16, max16);
        if (!value) return 1;
        cell = static_cast<std::int16_t>(*value);
    }
    for (std::int16_t* field : {&EntranceX, &EntranceY, &ExitX, &ExitY}) {
        const auto value = reader.Next(min16, max16);
        if (!value) return 1;
        *field = static_cast<std::int16_t>(*value);
    }
    const auto colour = reader.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!colour) return 1;
    lgMazeColor = static_cast<std::int32_t>(*colour);
    return 0;
}

std::string modMap::ToFileText() const
{
    std::string text;
    text.reserve(static_cast<std::size_t>(ValueCount) * 8);
    for (std::int16_t cell : shared_->Maze.Cells()) AppendLine(text, cell);
    for (std::int16_t field : {EntranceX, EntranceY, ExitX, ExitY}) AppendLine(text, field);
    AppendLine(text, lgMazeColor);
    return text;
}

std::int16_t modMap::Save(const std::filesystem::path& path) const
{
    return AtomicFile::Write(path, ToFileText()) ? 0 : 1;
}

}  // namespace corridane
