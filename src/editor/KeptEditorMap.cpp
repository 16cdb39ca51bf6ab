// The editor's map kept between runs of the program, in a file of its own.
#include "editor/KeptEditorMap.h"

#include "maze/LevelFileReader.h"
#include "maze/modMap.h"
#include "records/OwnFile.h"

#include <sys/stat.h>

namespace corridane {
namespace {

constexpr std::string_view LineEnd = "\r\n";

// The caption on the line after the level's values: an editor caption is "Maze Editor [" NAME "]". Nothing
// past that line is read, however much the file holds.
std::string CaptionAfterLevel(LevelFileReader& reader)
{
    const std::optional<std::string> line = reader.NextLine(KeptEditorMap::MostCaptionBytes);
    const bool caption = line && line->starts_with("Maze Editor [") && line->ends_with("]");
    return caption ? *line : std::string();
}

// Whether something other than a symbolic link is in path's place (a link is no file of ours to keep).
bool HoldsAnything(const std::filesystem::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && !S_ISLNK(info.st_mode);
}

}  // namespace

bool KeptEditorMap::Write(const ProgramFiles& files, const CellGrid& grid, const LevelHeader& header,
                          const std::string& caption)
{
    std::string text = modMap::LevelFileText(grid, header);
    // A caption is one line: a line end inside it would end the file's last line early.
    if (caption.size() <= MostCaptionBytes && caption.find_first_of("\r\n") == std::string::npos)
        text.append(caption).append(LineEnd);
    OwnFile file(files, FileName);
    return file.Lock() && file.Write(text);
}

bool KeptEditorMap::Keep(const ProgramFiles& files, const EditorHistory& history)
{
    // The grid as the editor left it, which the game may have replaced since, on a board of its own.
    const auto level = std::make_unique<LevelData>();
    std::string caption;
    if (!history.LatestWork(level->Cells, level->Header, caption)) return true;
    return Write(files, level->Cells, level->Header, caption);
}

std::unique_ptr<KeptEditorMap::Map> KeptEditorMap::Read(const ProgramFiles& files)
{
    OwnFile file(files, FileName);
    if (!HoldsAnything(file.Path())) return nullptr;
    // Under the lock, a map that another game is writing is never taken for a damaged one.
    const bool locked = file.Lock();
    auto map = std::make_unique<Map>();
    LevelFileReader reader(file.Path(), LevelFileReader::Links::Refuse);
    if (!modMap::ReadLevelFile(reader, map->Level.Cells, map->Level.Header).Complete()) {
        if (locked) file.KeepAside();
        return nullptr;
    }
    map->Caption = CaptionAfterLevel(reader);
    return map;
}

}  // namespace corridane
