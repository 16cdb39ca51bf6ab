// A gamepad in the game window, through SDL's virtual pads: level 1 won with the pad alone, the held direction's
// repeat, each button's command where the window binds it, and pads that come and go.
#include "DialogAnswerer.h"
#include "GameWindowServices.h"
#include "app/GamepadInput.h"
#include "app/LevelListDialog.h"
#include "app/PlayHint.h"
#include "app/editor/TestPlay.h"
#include "records/RecordsFile.h"

#include <SDL.h>

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace corridane {
namespace {

using std::chrono::milliseconds;

// A pad with every button and axis of SDL's game controller, attached without any device.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "virtual pad";
        const int device = SDL_JoystickAttachVirtualEx(&desc);
        if (device >= 0) joystick_ = SDL_JoystickOpen(device);
    }
    ~VirtualPad() { Detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Attached() const { return joystick_ != nullptr; }
    void Set(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void Lean(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void Detach()
    {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int device = 0; device < SDL_NumJoysticks(); ++device)
            if (SDL_JoystickGetDeviceInstanceID(device) == id) SDL_JoystickDetachVirtual(device);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

class GamepadTest : public ::testing::Test, protected GameWindowServices {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Prepare());
        const std::filesystem::path level = std::filesystem::path(CORRIDANE_PROGRAM_DIR) / "Maze1.mze";
        std::filesystem::copy_file(level, game.Files.ReadFolders().front() / "Maze1.mze");
        window = OpenWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(pads.Start());
        // As the program routes them: to the game window the keyboard reaches.
        QObject::connect(&pads, &GamepadInput::commandGiven, &GameWindow::RunInActiveWindow);
        pad.emplace();
        ASSERT_TRUE(pad->Attached()) << SDL_GetError();
        pads.Rescan();
        ASSERT_EQ(pads.PadCount(), 1);
    }

    void PlayLevel1()
    {
        ASSERT_TRUE(window->Game().PlayLevel(1));
        ASSERT_TRUE(Settled(window->Game()));
    }

    // Presses button and lets it go, the pad read after each.
    void Press(SDL_GameControllerButton button)
    {
        pad->Set(button, true);
        pads.Poll();
        pad->Set(button, false);
        pads.Poll();
    }

    // Each letter of a run as its D-pad direction.
    void Walk(const std::string& letters)
    {
        for (char letter : letters) {
            Press(letter == 'L'   ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                  : letter == 'U' ? SDL_CONTROLLER_BUTTON_DPAD_UP
                  : letter == 'R' ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                  : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        }
    }

    std::string KeptRun() const
    {
        std::string run;
        for (const std::string& step : window->Game().KeptSteps()) run += step;
        return run;
    }

    milliseconds now{0};
    std::unique_ptr<GameWindow> window;
    QTemporaryDir devices;  // stands for the folder of device nodes
    GamepadInput pads{nullptr, [this] { return now; }, devices.path()};
    std::optional<VirtualPad> pad;  // attached once the pads are read
};

TEST_F(GamepadTest, Level1IsWonWithThePadAloneAndRecordedAsTheKeysWouldBe)
{
    std::ifstream file(std::filesystem::path(CORRIDANE_LEVELS_DIR) / "Maze1.solution");
    std::string solution(std::istreambuf_iterator<char>(file), {});
    solution.erase(solution.find_last_not_of("\r\n") + 1);
    ASSERT_GT(solution.size(), 10u);
    PlayLevel1();

    // The first step with the stick, then the D-pad; an undo and a redo on the way change nothing of the run.
    pad->Lean(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pads.Poll();
    pad->Lean(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pads.Poll();
    ASSERT_EQ(KeptRun(), solution.substr(0, 1));
    const std::size_t half = solution.size() / 2;
    Walk(solution.substr(1, half - 1));
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(KeptRun(), solution.substr(0, half - 1)) << "B undoes a step";
    Press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(KeptRun(), solution.substr(0, half)) << "Y redoes it";
    Walk(solution.substr(half));
    ASSERT_TRUE(Settled(window->Game()));

    EXPECT_EQ(window->Game().State.blnPlaying, False16) << "the last step wins";
    const LevelRecord record = RecordsFile::Load(game.Files).records.at(1);
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.helpedWins, 0);
    EXPECT_EQ(record.bestKeys, solution);

    // The run just won, watched from the level list: a button stops it, as a key does, and does nothing more.
    {
        DialogAnswerer<LevelListDialog> list(
            [](LevelListDialog* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("WatchBest"))->click(); });
        Press(SDL_CONTROLLER_BUTTON_BACK);
        ASSERT_TRUE(list.Answered());
    }
    ASSERT_TRUE(window->Watching());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const int x = window->Game().State.PlayerX;
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_FALSE(window->Watching());
    EXPECT_EQ(window->Game().State.PlayerX, x) << "the button only stops the run";
}

TEST_F(GamepadTest, AHeldDirectionRepeatsAsAHeldKeyAndStopsWhenLetGo)
{
    PlayLevel1();
    const int x = window->Game().State.PlayerX;  // level 1 starts with four free steps to the right
    pad->Set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.Poll();
    now = PadCommands::RepeatDelay - milliseconds{1};
    pads.Poll();
    EXPECT_EQ(window->Game().State.PlayerX, x + 1) << "no repeat before the delay";
    now = PadCommands::RepeatDelay;
    pads.Poll();
    EXPECT_EQ(window->Game().State.PlayerX, x + 2);
    pad->Set(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    now += milliseconds{5000};
    pads.Poll();
    EXPECT_EQ(window->Game().State.PlayerX, x + 2) << "no repeat once let go";
    EXPECT_EQ(KeptRun(), "RR");
}

// Each button does what its key does where the window stands, and nothing where the window binds no key to
// its command: at the title only Back, the level list, works.
TEST_F(GamepadTest, EachButtonRunsItsKeysCommandOnlyWhereTheWindowBindsIt)
{
    for (auto button : {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X,
                        SDL_CONTROLLER_BUTTON_DPAD_RIGHT})
        Press(button);
    EXPECT_TRUE(window->Game().Hud().IsVisible(GameControl::picSplash)) << "still at the title";
    {
        DialogAnswerer<LevelListDialog> list([](LevelListDialog* dialog) { dialog->reject(); });
        Press(SDL_CONTROLLER_BUTTON_BACK);
        EXPECT_TRUE(list.Answered()) << "Back opens the level list at the title";
    }
    window->activateWindow();  // as the window manager gives the focus back once the list is closed
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    PlayLevel1();
    Walk("RR");
    ASSERT_EQ(KeptRun(), "RR");
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(Settled(window->Game()));
    EXPECT_EQ(KeptRun(), "") << "Start restarts the level";
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(Settled(window->Game()));
    EXPECT_EQ(KeptRun(), "RR") << "B takes the restart back, as BackSpace does";

    QSignalSpy finished(&window->Hint(), &PlayHint::finished);
    Press(SDL_CONTROLLER_BUTTON_X);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() > 0; }, 20000)) << "X asks for a hint";
    EXPECT_EQ(KeptRun().size(), 3u) << "the hint's step taken";
}

// Test play takes the buttons of play, but neither a restart nor the level list, as its keys do.
TEST_F(GamepadTest, TestPlayTakesTheButtonsOfPlayButNotStartOrBack)
{
    PlayLevel1();
    TestPlay play(game, window->Game().State.header.Header, sheets, PlayServices{*audio, dialogs, windowSystem});
    play.Start();
    TestPlayWindow& playWindow = play.Window();
    ASSERT_TRUE(Settled(playWindow.Game()));
    playWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&playWindow));
    const auto playRun = [&] {
        std::string run;
        for (const std::string& step : playWindow.Game().KeptSteps()) run += step;
        return run;
    };

    Walk("RR");
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(playRun(), "R");
    DialogAnswerer<LevelListDialog> list([](LevelListDialog* dialog) { dialog->reject(); });
    Press(SDL_CONTROLLER_BUTTON_BACK);
    Press(SDL_CONTROLLER_BUTTON_START);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Settled(playWindow.Game()));
    EXPECT_FALSE(list.Answered()) << "no level list in test play";
    EXPECT_EQ(playRun(), "R") << "no restart in test play";
    EXPECT_EQ(KeptRun(), "") << "the game window behind got nothing";
}

// With no pad nothing is polled: a pad plugged in is found because the device folder changes.
TEST_F(GamepadTest, PadsAreFoundWhenTheDevicesChangeAndPolledOnlyWhileOneIsAttached)
{
    EXPECT_TRUE(pads.Polling());
    pad->Detach();
    pads.Poll();
    EXPECT_EQ(pads.PadCount(), 0);
    EXPECT_FALSE(pads.Polling()) << "the last pad gone, the polling stops";

    VirtualPad plugged;
    ASSERT_TRUE(plugged.Attached());
    QCoreApplication::processEvents();
    EXPECT_EQ(pads.PadCount(), 0) << "nothing looks for pads while the devices stay as they were";
    QFile node(devices.filePath(QStringLiteral("event7")));
    ASSERT_TRUE(node.open(QIODevice::WriteOnly));
    node.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pads.PadCount() == 1; }, 10000)) << "the new device is looked at";
    EXPECT_TRUE(pads.Polling());
}

}  // namespace
}  // namespace corridane
