// Reading and writing level files for the maze header and the shared grid.
#include "maze/modMap.h"

#include "maze/AtomicFile.h"
#include "maze/LevelFileReader.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

namespace corridane {
namespace {

constexpr std::string_view LevelExtension = ".mze";
constexpr std::string_view LineEnd = "\r\n";

// The longest line: a 32-bit value with its sign, then CR LF.
constexpr std::size_t MaxLineLength = 11 + LineEnd.size();

// The lines of every 16-bit value, built once: a level file is 40,406 of them, so turning each value
// into text is a table look-up instead of a division loop.
class LineTable {
public:
    LineTable()
    {
        for (int value = INT16_MIN; value <= INT16_MAX; ++value) {
            Entry& entry = entries_[Index(static_cast<std::int16_t>(value))];
            char* end = std::to_chars(entry.text, entry.text + sizeof entry.text, value).ptr;
            std::memcpy(end, LineEnd.data(), LineEnd.size());
            entry.length = static_cast<std::uint8_t>(end - entry.text + LineEnd.size());
        }
    }
    // Writes the line of value at out, which has room for MaxLineLength characters; returns its end.
    char* Write(char* out, std::int16_t value) const
    {
        const Entry& entry = entries_[Index(value)];
        std::memcpy(out, entry.text, sizeof entry.text);
        return out + entry.length;
    }

private:
    struct Entry {
        char text[8];   // "-32768\r\n" is the longest
        std::uint8_t length;
    };
    static std::size_t Index(std::int16_t value) { return static_cast<std::uint16_t>(value); }

    std::vector<Entry> entries_ = std::vector<Entry>(65536);
};

const LineTable& Lines()
{
    static const LineTable table;
    return table;
}

// Writes value in decimal and a line end at out, which has room for MaxLineLength characters; returns
// the end of what it wrote.
char* WriteLine(char* out, std::int32_t value)
{
    out = std::to_chars(out, out + MaxLineLength, value).ptr;
    std::memcpy(out, LineEnd.data(), LineEnd.size());
    return out + LineEnd.size();
}

bool EndsWithLevelExtension(const std::string& path)
{
    return path.size() >= LevelExtension.size()
        && path.compare(path.size() - LevelExtension.size(), LevelExtension.size(), LevelExtension) == 0;
}

}  // namespace

std::string modMap::LevelFileName(std::int16_t intLevel)
{
    return "Maze" + std::to_string(intLevel) + std::string(LevelExtension);
}

std::filesystem::path modMap::LevelPath(std::int16_t intLevel) const
{
    return shared_->Files.ReadPath(LevelFileName(intLevel));
}

std::vector<std::int16_t> modMap::NumberedLevels() const
{
    constexpr std::string_view prefix = "Maze";
    std::vector<std::int16_t> levels;
    std::error_code error;
    for (const std::filesystem::path& folder : shared_->Files.ReadFolders()) {
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.size() <= prefix.size() + LevelExtension.size() || !name.starts_with(prefix)
                || !EndsWithLevelExtension(name) || !entry.is_regular_file(error))
                continue;
            const std::string_view number(name.data() + prefix.size(),
                                          name.size() - prefix.size() - LevelExtension.size());
            std::int16_t level = 0;
            const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), level);
            if (failure == std::errc{} && end == number.data() + number.size() && LevelFileName(level) == name)
                levels.push_back(level);
        }
    }
    return levels;
}

std::int16_t modMap::LoadCustomMaze(std::string& strFilename) { return Load(strFilename); }

std::int16_t modMap::LoadMaze(std::int16_t& intLevel) { return Load(LevelPath(intLevel)); }

std::int16_t modMap::SaveCustomMaze(std::string& strFilename)
{
    if (!EndsWithLevelExtension(strFilename)) strFilename += LevelExtension;
    return Save(strFilename);
}

std::int16_t modMap::SaveMaze(std::int16_t& intLevel) { return Save(LevelSavePath(intLevel)); }

std::filesystem::path modMap::LevelSavePath(std::int16_t intLevel) const
{
    return shared_->Files.WritePath(LevelFileName(intLevel));
}

std::int16_t modMap::Load(const std::filesystem::path& path)
{
    LevelFileReader reader(path);
    if (!reader.IsOpen()) return 1;

    constexpr std::int64_t min16 = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t max16 = std::numeric_limits<std::int16_t>::max();
    auto& cells = shared_->Maze.Cells();
    if (reader.ReadInto(cells, min16, max16) != cells.size()) return 1;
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
    std::string text(static_cast<std::size_t>(ValueCount) * MaxLineLength, '\0');
    char* out = text.data();
    const LineTable& lines = Lines();
    for (std::int16_t cell : shared_->Maze.Cells()) out = lines.Write(out, cell);
    for (std::int16_t field : {EntranceX, EntranceY, ExitX, ExitY}) out = lines.Write(out, field);
    out = WriteLine(out, lgMazeColor);
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

std::int16_t modMap::Save(const std::filesystem::path& path) const
{
    return AtomicFile::Write(path, ToFileText()) ? 0 : 1;
}

}  // namespace corridane
