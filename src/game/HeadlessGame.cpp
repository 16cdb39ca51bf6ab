// The game's logic without a window: a grid of its own, services that answer from fields, and a view.
#include "game/HeadlessGame.h"

#include <utility>

namespace corridane {
namespace {

int ViewSide(HeadlessGame::Frames frames, int side)
{
    return frames == HeadlessGame::Frames::Drawn ? side : 0;
}

}  // namespace

HeadlessGame::HeadlessGame(std::filesystem::path folder, Frames frames)
    : game(std::move(folder)), view(ViewSide(frames, GameView::Width), ViewSide(frames, GameView::Height)),
      gameView(view, sheets), logic(game, gameView, services.Services())
{
}

bool HeadlessGame::StartCustomLevel(const LevelData& level)
{
    game.Maze.Cells() = level.Cells.Cells();
    logic.State.header.Header = level.Header;
    logic.StartCustomLevel();
    return logic.State.blnPlaying != False16;
}

}  // namespace corridane
