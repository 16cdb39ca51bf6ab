// Drawing a full game frame in its worst case beside copying one plain 640 by 480 frame.
#include "RatioReporter.h"
#include "game/GameView.h"
#include "maze/Maze.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace corridane {
namespace {

constexpr int Middle = CellGrid::Size / 2;

// Every cell a revealed wall of a different tile, the player in the middle of the board with the exit
// revealed beside him: the most transfers a frame can make.
struct WorstFrame {
    WorstFrame() : game(std::filesystem::temp_directory_path()), header(game), view(surface, sheets)
    {
        for (int tile = 0; tile <= 22; ++tile) {
            for (int y = 0; y < 25; ++y) {
                for (int x = 0; x < 25; ++x) sheets.picTileset.SetPixel(25 * tile + x, y, 0x010101 * (tile * 11));
            }
        }
        auto& cells = game.Maze.Cells();
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<std::int16_t>(25 * (i % 22));
        seen.Fill(-1);
        header.Header.lgMazeColor = 0x408040;
        header.MapX = static_cast<std::int16_t>(25 * Middle - 320);
        header.MapY = static_cast<std::int16_t>(25 * Middle - 240);
        header.Header.ExitX = Middle + 1;
        header.Header.ExitY = Middle;
        surface.SetPresentHook([](const Surface& shown) { benchmark::DoNotOptimize(shown.Bits()); });
    }

    void Draw()
    {
        view.DrawBoard(game.Maze, seen, header);
        view.DrawExitMarker(seen, header);
        view.DrawPlayer(header, Middle, Middle, 2);
        view.Present();
    }

    SpriteSheets sheets;
    Surface surface{GameView::Width, GameView::Height};
    modGame game;
    modMap header;
    CellGrid seen;
    GameView view;
};

void RenderGameWorstCase(benchmark::State& state)
{
    WorstFrame frame;
    for (auto _ : state) {
        frame.Draw();
        benchmark::ClobberMemory();
    }
}

void CopyPlainFrame(benchmark::State& state)
{
    const std::vector<std::uint32_t> source(GameView::Width * GameView::Height, 0x408040u);
    std::vector<std::uint32_t> destination(source.size());
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), source.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(CopyPlainFrame);
BENCHMARK(RenderGameWorstCase);

}  // namespace
}  // namespace corridane

int main(int argc, char** argv)
{
    return corridane::RunWithRatios(argc, argv, {{"RenderGameWorstCase", "CopyPlainFrame", 3.0}});
}
