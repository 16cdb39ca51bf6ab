// The game logic run with the headless services, as a command-line tool runs it.
#include "GameFixture.h"
#include "game/HeadlessServices.h"

namespace corridane::gametest {
namespace {

TEST(HeadlessServicesTest, ACustomLevelIsPlayedToItsWinAndEveryWaveIsWrittenDown)
{
    const fs::path folder = MakeTempFolder();
    const fs::path file = folder / "level.mze";
    // One row read left to right: the start, a key, floor, its door, floor and the exit, so
    // walking right takes the key, opens the door and wins on column 5.
    WriteLevel(file, {"Sb.B.E"});

    modGame game(folder);
    Surface view(GameView::Width, GameView::Height);
    SpriteSheets sheets;
    GameView gameView(view, sheets);
    HeadlessServices services;
    // The custom-level command asks for a file, and this is the answer it gets.
    services.FileToOpen = file.string();
    fGame logic(game, gameView, services.Services());

    logic.mmCustom_Click();
    // Seven presses against five steps to the exit: the last two come after the win and leave the
    // player on column 5.
    for (PlayInput key : {PlayInput::Right, PlayInput::Right, PlayInput::Right, PlayInput::Right, PlayInput::Right,
                          PlayInput::Right, PlayInput::Right})
        logic.Form_KeyDown(key);

    EXPECT_EQ(logic.State.blnPlaying, False16);
    EXPECT_EQ(logic.State.PlayerX, 5);
    std::vector<std::string> waves;
    for (const WaveRequest& request : services.WavesRequested)
        waves.push_back(request.path.filename().string() + (request.mode == WaveMode::Sync ? " sync" : " async"));
    EXPECT_EQ(waves, (std::vector<std::string>{"start.wav sync", "key.wav async", "door.wav async", "win.wav sync"}));

    // With sounds off, the level still starts again but asks for no wave at all.
    services.Sounds = false;
    services.WavesRequested.clear();
    logic.mmCustom_Click();
    EXPECT_TRUE(services.WavesRequested.empty());
    EXPECT_EQ(logic.State.blnPlaying, True16);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace corridane::gametest
