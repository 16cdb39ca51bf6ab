// The editor's map kept between runs of the program, in a file of its own.
#include "editor/KeptEditorMap.h"

#include "maze/AtomicFile.h"
#include "maze/modMap.h"

#include <fstream>
#include <iterator>

namespace corridane {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// The last line of text that is not empty, without its line end.
std::string LastLine(std::string_view text)
{
    const std::size_t end = text.find_last_not_of("\r\n");
    if (end == std::string_view::npos) return {};
    text = text.substr(0, end + 1);
    const std::size_t start = text.find_last_of("\r\n");
    return std::string(start == std::string_view::npos ? text : text.substr(start + 1));
}

// The caption the file's last line holds: an editor caption is "Maze Editor [" NAME "]".
std::string CaptionIn(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string line = LastLine(text);
    const bool caption = line.starts_with("Maze Editor [") && line.ends_with("]");
    return caption ? line : std::string();
}

}  // namespace

bool KeptEditorMap::Write(const ProgramFiles& files, const CellGrid& grid, const LevelHeader& header,
                          const std::string& caption)
{
    std::string text = modMap::LevelFileText(grid, header);
    // A caption is one line: a line end inside it would end the file's last line early.
    if (caption.find_first_of("\r\n") == std::string::npos) text.append(caption).append(LineEnd);
    return AtomicFile::Write(files.WritePath(FileName), text);
}

bool KeptEditorMap::Keep(const ProgramFiles& files, const EditorHistory& history)
{
    if (!history.Started()) return true;
    // The grid as the editor left it, which the game may have replaced since, on a board of its own.
    const auto level = std::make_unique<LevelData>();
    std::string caption;
    history.Latest(level->Cells, level->Header, caption);
    return Write(files, level->Cells, level->Header, caption);
}

std::unique_ptr<KeptEditorMap::Map> KeptEditorMap::Read(const ProgramFiles& files)
{
    const std::filesystem::path path = files.ReadFolders().front() / FileName;
    auto map = std::make_unique<Map>();
    if (!modMap::ReadLevelFile(path, map->Level.Cells, map->Level.Header).Complete()) return nullptr;
    map->Caption = CaptionIn(path);
    return map;
}

}  // namespace corridane
