// Reading and writing level files: any grid and header, and the maze header with the shared grid.
#include "maze/modMap.h"

#include "maze/AtomicFile.h"
#include "maze/LevelFileReader.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace corridane {
namespace {

constexpr std::string_view LevelExtension = ".mze";
constexpr std::string_view LineEnd = "\r\n";

// The longest line: a 32-bit value with its sign, then CR LF.
constexpr std::size_t MaxLineLength = 11 + LineEnd.size();
constexpr std::size_t MaxTextLength = static_cast<std::size_t>(modMap::ValueCount) * MaxLineLength;

// The lines of every 16-bit value, built once: a level file is 40,406 of them, so turning each value
// into text is a table look-up instead of a division loop.
class LineTable {
public:
    LineTable()
    {
        for (int value = INT16_MIN; value <= INT16_MAX; ++value) {
            const std::size_t index = Index(static_cast<std::int16_t>(value));
            char text[sizeof(std::uint64_t)] = {};
            char* end = std::to_chars(text, text + sizeof text, value).ptr;
            std::memcpy(end, LineEnd.data(), LineEnd.size());
            std::memcpy(&words_[index], text, sizeof text);
            lengths_[index] = static_cast<std::uint8_t>(end - text + LineEnd.size());
        }
    }
    // Writes the lines of values at out, which has room for MaxLineLength characters per value; returns
    // their end. Each line is stored as one eight-byte word (the next line overwrites what follows it),
    // from words and lengths kept apart, which measured fastest: a value is a few instructions.
    char* Write(char* out, std::span<const std::int16_t> values) const
    {
        const std::uint64_t* const words = words_.data();
        const std::uint8_t* const lengths = lengths_.data();
#pragma GCC unroll 4
        for (const std::int16_t value : values) {
            const std::size_t index = Index(value);
            std::memcpy(out, &words[index], sizeof(std::uint64_t));
            out += lengths[index];
        }
        return out;
    }

private:
    static std::size_t Index(std::int16_t value)
    {
        return static_cast<std::uint16_t>(value);
    }

    // "-32768\r\n", the longest line, fills a word exactly.
    std::vector<std::uint64_t> words_ = std::vector<std::uint64_t>(65536);
    std::vector<std::uint8_t> lengths_ = std::vector<std::uint8_t>(65536);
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

// Writes the whole text of the level file of cells and header at out, which has room for the longest
// one; returns its end.
char* WriteFileText(char* out, const CellGrid& cells, const LevelHeader& header)
{
    const LineTable& lines = Lines();
    out = lines.Write(out, cells.Cells());
    const std::int16_t places[] = {header.EntranceX, header.EntranceY, header.ExitX, header.ExitY};
    out = lines.Write(out, places);
    return WriteLine(out, header.lgMazeColor);
}

constexpr std::int64_t Min16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t Max16 = std::numeric_limits<std::int16_t>::max();

// Reads the five header values that follow the cells into header, each stored as soon as it is read;
// returns how many were stored before the first that failed.
int ReadHeaderFields(LevelFileReader& reader, LevelHeader& header)
{
    int stored = 0;
    for (std::int16_t* field : {&header.EntranceX, &header.EntranceY, &header.ExitX, &header.ExitY}) {
        const auto value = reader.Next(Min16, Max16);
        if (!value) return stored;
        *field = static_cast<std::int16_t>(*value);
        ++stored;
    }
    const auto colour = reader.Next(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!colour) return stored;
    header.lgMazeColor = static_cast<std::int32_t>(*colour);
    return stored + 1;
}

bool EndsWithLevelExtension(const std::string& path)
{
    return path.size() >= LevelExtension.size() &&
           path.compare(path.size() - LevelExtension.size(), LevelExtension.size(), LevelExtension) == 0;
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
            if (name.size() <= prefix.size() + LevelExtension.size() || !name.starts_with(prefix) ||
                !EndsWithLevelExtension(name) || !entry.is_regular_file(error))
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

std::int16_t modMap::LoadCustomMaze(std::string& strFilename)
{
    return Load(strFilename);
}

std::int16_t modMap::LoadMaze(std::int16_t& intLevel)
{
    return Load(LevelPath(intLevel));
}

std::int16_t modMap::SaveCustomMaze(std::string& strFilename)
{
    if (!EndsWithLevelExtension(strFilename)) strFilename += LevelExtension;
    return Save(strFilename);
}

std::int16_t modMap::SaveMaze(std::int16_t& intLevel)
{
    return Save(LevelSavePath(intLevel));
}

std::filesystem::path modMap::LevelSavePath(std::int16_t intLevel) const
{
    return shared_->Files.WritePath(LevelFileName(intLevel));
}

std::int16_t modMap::Load(const std::filesystem::path& path)
{
    return ReadLevelFile(path, shared_->Maze, Header).Complete() ? 0 : 1;
}

std::int16_t modMap::Save(const std::filesystem::path& path) const
{
    return WriteLevelFile(path, shared_->Maze, Header) ? 0 : 1;
}

std::string modMap::ToFileText() const
{
    return LevelFileText(shared_->Maze, Header);
}

modMap::FileRead modMap::ReadLevelFile(const std::filesystem::path& path, CellGrid& cells, LevelHeader& header)
{
    LevelFileReader reader(path);
    return ReadLevelFile(reader, cells, header);
}

modMap::FileRead modMap::ReadLevelFile(LevelFileReader& reader, CellGrid& cells, LevelHeader& header)
{
    FileRead read;
    read.Opened = reader.IsOpen();
    if (!read.Opened) return read;

    read.ValuesRead = static_cast<int>(reader.ReadInto(cells.Cells(), Min16, Max16));
    if (read.ValuesRead == CellGrid::CellCount) read.ValuesRead += ReadHeaderFields(reader, header);
    read.Line = reader.Line();
    return read;
}

bool modMap::WriteLevelFile(const std::filesystem::path& path, const CellGrid& cells, const LevelHeader& header)
{
    // Formatted into a buffer kept for the next save: a fresh one would cost more than the formatting.
    thread_local const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(MaxTextLength);
    const char* const end = WriteFileText(buffer.get(), cells, header);
    return AtomicFile::Write(path, std::string_view(buffer.get(), static_cast<std::size_t>(end - buffer.get())));
}

std::string modMap::LevelFileText(const CellGrid& cells, const LevelHeader& header)
{
    std::string text(MaxTextLength, '\0');
    text.resize(static_cast<std::size_t>(WriteFileText(text.data(), cells, header) - text.data()));
    return text;
}

}  // namespace corridane
