// The editor's map view in its worst case beside copying one plain 618 by 370 frame, and the mini-map of
// a board of walls.
#include "RatioReporter.h"
#include "editor/fEditMaze.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace corridane {
namespace {

// Dialogs that are never opened: the benchmarks call no command.
class NoDialogs final : public Dialogs, public EditorDialogs {
public:
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
    void ShowInformation(const std::string&, const std::string&) override {}
    std::string OpenFile(const std::string&, const FileFilter&, const std::filesystem::path&) override { return {}; }
    bool AskYesNo(const std::string&, const std::string&) override { return false; }
    std::int32_t ChooseColor(std::int32_t current) override { return current; }
    std::string SaveFile(const std::string&, const FileFilter&, const std::filesystem::path&,
                         const std::string&) override
    {
        return {};
    }
    CheckChoice ShowLevelCheck(const PlainLevelCheck&, const std::string&, bool, bool) override
    {
        return CheckChoice::Close;
    }
};

// An editor opened on a folder without levels (level 1 is missing, so nothing is read), its grid filled
// with fill.
struct OpenEditor {
    explicit OpenEditor(std::int16_t fill)
        : game(std::filesystem::temp_directory_path() / "corridane-bench-editor-none"),
          editor(game, SpriteSheets{}, dialogs, dialogs, history)
    {
        editor.Form_Load();
        game.Maze.Fill(fill);
        editor.picMap().SetPresentHook([](const Surface& shown) { benchmark::DoNotOptimize(shown.Bits()); });
        editor.picMiniMap().SetPresentHook([](const Surface& shown) { benchmark::DoNotOptimize(shown.Bits()); });
    }

    NoDialogs dialogs;
    modGame game;
    EditorHistory history;
    fEditMaze editor;
};

// Every cell an Explosive, a masked item of two transfers, with the view in the middle of the board.
void RenderMapWorstCase(benchmark::State& state)
{
    OpenEditor open(CellCode::Explosive);
    open.editor.HScroll1_Change(2500);
    open.editor.VScroll1_Change(2500);
    for (auto _ : state) {
        open.editor.RenderMap();
        benchmark::ClobberMemory();
    }
}

void CopyPlainMapFrame(benchmark::State& state)
{
    const std::vector<std::uint32_t> source(fEditMaze::MapOuterWidth * fEditMaze::MapOuterHeight, 0x408040u);
    std::vector<std::uint32_t> destination(source.size());
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
}

// All 40,401 cells walls: one pixel per cell.
void RefreshMiniMapAllWalls(benchmark::State& state)
{
    OpenEditor open(0);
    for (auto _ : state) {
        open.editor.RefreshMiniMap();
        benchmark::ClobberMemory();
    }
}

BENCHMARK(CopyPlainMapFrame);
BENCHMARK(RenderMapWorstCase);
BENCHMARK(RefreshMiniMapAllWalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    return corridane::RunWithRatios(argc, argv, {{"RenderMapWorstCase", "CopyPlainMapFrame", 3.0}},
                                    {{"RefreshMiniMapAllWalls", 0.2}});
}
