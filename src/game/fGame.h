// The game window's logic: level commands and set-up, keys and items, bombs, the win, and frame drawing.
#pragma once

#include "game/GameHud.h"
#include "game/GameServices.h"
#include "game/GameState.h"
#include "game/GameView.h"
#include "game/PackPlace.h"
#include "game/Phase.h"
#include "game/PhaseRunner.h"
#include "game/RunStart.h"
#include "game/StepHistory.h"
#include "maze/LevelData.h"
#include "maze/modGame.h"
#include "records/InPlayRun.h"
#include "records/WinRecorder.h"
#include "rules/PlayInput.h"
#include "rules/PlayPosition.h"
#include "rules/PlayRules.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corridane {

struct HudEvent;
struct PressOutcome;
struct StepOutcome;

// Everything the game window does, without the window: the window forwards its events here (menu clicks,
// key presses, bomb timer ticks, resizes) and shows what GameHud and the view say. All of it runs on one
// thread. Each event's handling is a phase on the window system's clock (PhaseRunner): where a level's
// set-up or the win lets the window's events run, it returns to the event loop and goes on when the clock
// calls it back; the blast's frames and the start and win sounds hold the events that come meanwhile until
// they end. Nothing here processes events itself, so no entry point is ever re-entered.
//
// Every off-board cell access and every 16-bit overflow ends the step that meets it silently, as the rules
// for that step say; nothing is ever undefined.
class fGame {
public:
    static constexpr std::int16_t CustomLevel = 999;  // intLevel of a custom level until its set-up
    static constexpr std::int16_t BombFuseFrames = PlayRules::FuseAtLaying;  // bombFuse of a bomb just laid
    static constexpr int ExplosionFrames = 5;
    static constexpr int ExplosionPauseMs = 50;

    // game holds the shared grid and the program's folder; view draws onto the 640 by 480 game view.
    // All three and the services must outlive this object. The state starts as at program start.
    fGame(modGame& game, GameView& view, GameServices services);
    fGame(const fGame&) = delete;
    fGame& operator=(const fGame&) = delete;

    // The level in play. Public so that the window, tests and tools can read it (and set up a position).
    GameState State;

    // The controls as the logic last set them.
    const GameHud& Hud() const { return hud_; }

    // The state part of the window's load step, run every time the window opens: the player leaves the
    // board (PlayerX = -25), the bomb's blink goes back to 0 with its timer off, and every control returns
    // to its initial state, the title picture holding the keyboard focus. The window itself reads the
    // options, paints its surface black and loads the title picture. The rest of the state keeps its values.
    void Form_Load();

    // The window's size changed (also when it is first shown or restored): draws one frame.
    void Form_Resize();

    // One key press of the game window, as the input of play it stands for (the window maps its keys
    // straight to inputs). Ignored until the title picture has first been hidden, and while no level is in
    // play. Space lays a bomb; the arrows turn the player and step, open, take or push; then, unless the step
    // ended early, standing on the exit wins the level. The win of a numbered level counts in the records
    // (records.ini), with the run of kept steps and ticks as its best when it is shorter.
    void Form_KeyDown(PlayInput input);

    // Undo of the last step of play (an addition: Ctrl+Z or BackSpace in the window, Z in the level tool):
    // puts the level back exactly as it was just before that step's key press (or restart), the bomb timer's
    // ticks since then included, and redraws the frame and the HUD without burning the fuse. Plays no sound.
    // Does nothing when no level is in play, before the title picture was first hidden, or when there is no
    // step to undo.
    // Asked during a blast's frames, it waits for their end like any other event; asked at the event points
    // of a level set-up or a win, it is dropped with the steps that go with them.
    void UndoStep();

    // Redo of the step undone last (Ctrl+Y or Ctrl+Shift+Z, Y in the level tool): puts the level back
    // exactly as it was just after that step's key press and redraws like UndoStep, and waits like it. A new
    // step empties the redo list. Does nothing when UndoStep would do nothing or there is no step to redo.
    void RedoStep();

    // Empties the undo and redo lists. A level read by Select Level or Load Custom Level (even one that
    // fails) does it itself; the window calls it for the Maze Editor command. Restart Level keeps them.
    void ForgetSteps()
    {
        steps_.Clear();
        StepsChanged();
    }

    // Whether a hint (F1) may be asked for now: a level is in play, no bomb burns, nothing is under way,
    // and the level in play can be replayed from LevelAtStart with KeptSteps.
    bool HintAllowed() const;
    // The level in play as it was read at its start (grid and header), before any key changed it.
    // After an undone restart, the level as the start before the restart read it.
    const LevelData& LevelAtStart() const { return *run_.level; }
    // Marks the run in play as helped, for a step a hint is about to play: its win counts as a helped win,
    // whose run is never kept as the best. Undoing a restart brings back the mark of the run before it.
    void MarkHelped() { run_.helped = true; }

    // The kept steps of play as written letters, one string for each (StepHistory::KeptSteps): replayed
    // from LevelAtStart they reach the state now, and without the last k of them the state k undos give.
    std::vector<std::string> KeptSteps() const { return steps_.KeptSteps(); }
    // The kept run (StepHistory::KeptRun) that ended in the last win, taken before the win forgets the steps;
    // empty until a level is won.
    const std::string& LastWinRun() const { return lastWinRun_; }

    // Whether an event's handling is under way (a set-up, a blast, a win waiting on the clock) or an event
    // waits for one to end.
    bool Busy() const { return phases_.Busy(); }
    // Calls then once nothing is under way: at once when nothing is.
    void WhenIdle(std::function<void()> then) { phases_.WhenIdle(std::move(then)); }

    // One tick of the bomb timer: toggles the blink and draws a frame, which burns the fuse. Does nothing
    // while the timer is off.
    void tmrBomb_Timer();

    // File > Select Level: asks for a level number and starts that level.
    void mnuSelect_Click();

    // Select Level with level as the answer: nothing when it is the level in play, else PlayLevel.
    void SelectLevel(std::int16_t level);

    // What Select Level does once it has a new number: reads the level (on failure, "Cannot find level n."
    // and the level in play read again), then starts it. Returns whether the level was read, which the
    // caller knows at once unless the command waits its turn behind a blast or a sound (then false); the
    // set-up goes on on the clock (Busy tells when it has ended).
    bool PlayLevel(std::int16_t level);

    // The next level (Ctrl+N): after a numbered level, won or in play, the next numbered level found (or
    // the number after it, which cannot be found); otherwise, as at start-up or after a custom level, the
    // lowest level without a win on record. Played with PlayLevel.
    void PlayNextLevel();

    // Whether a win of a numbered level is written into the records (on unless switched off, as while a
    // best run is being watched). The win of a custom level never is.
    void SetRecordWins(bool record) { recordWins_ = record; }

    // File > Load Custom Level: asks for a level file and starts it as a custom level.
    void mmCustom_Click();

    // Starts the level already in the grid and the game header as a custom level, as Load Custom Level
    // does once it has read the file: intLevel 999, the title picture gone, the set-up, then a level in
    // play. Reads no file.
    void StartCustomLevel();

    // The level in play as a quit keeps it (InPlayRun): nothing when no level is in play, while a best run is
    // watched, when no replay from the level's file reaches the state in play (a bomb lit before the start, a
    // level file changed since, a level started without a file of its own), or when the file cannot be read.
    // The state's fingerprint is left out while an event's handling is under way.
    std::optional<InPlayRun> PlayToKeep() const;
    // Continues a level kept in play: reads its level (the numbered level, or the custom level's file) and
    // starts it as Select Level or Load Custom Level would, then replays run without drawing or sound and
    // draws the state it reaches, with the kept steps to undo and the steps to redo. Then calls done with
    // whether that state is the one the run was kept with (always true when it holds no fingerprint); false
    // also when the level could not be started. Waits its turn like any command.
    void ContinuePlay(InPlayRun run, std::function<void(bool)> done);
    // A fingerprint of the whole state in play: grid, fog, player, keys, bombs, the bomb timer and the view
    // (not the level's number, which the level file stands for).
    std::string Fingerprint() const;
    // The length of the run in play (RunStart's kept steps and their ticks), the measure of the par and the
    // records; nothing while no level is in play.
    std::optional<int> StepCount() const;
    // Whether the level in play (or won last) was read from its numbered level file.
    bool NumberedLevel() const { return run_.numbered; }
    // How many times a level was read to be played (Select Level, Load Custom Level, Ctrl+N, a continue),
    // even one that could not be read; restarts are not counted.
    int LevelsRead() const { return levelsRead_; }
    // Calls changed whenever the steps may have changed: after each key, tick, undo and redo, and when a
    // level starts, is won or is left. One listener; an empty function removes it.
    void SetStepsListener(std::function<void()> changed) { stepsListener_ = std::move(changed); }
    // Starts level as the level at place of an installed pack, as Load Custom Level starts the level it
    // read. Its win counts in the records under [Pack NAME N], File > Restart Level sets it up again from
    // the level as the pack holds it, and PackInPlay names it until another level is read.
    void PlayPackLevel(PackPlace place, const LevelData& level);
    // The pack level in play (or won last), if the level is one.
    const std::optional<PackPlace>& PackInPlay() const { return pack_; }

    // File > Restart Level: sets up intLevel again. Does nothing while the menu item is disabled. The restart
    // is a step of its own: undoing it brings back the level in play exactly as it was before (grid, fog,
    // keys, bombs, a burning fuse, the caption), with the steps before it, from which hints and records then
    // replay again; not undone, it starts the run of kept steps anew.
    void mnuRestart_Click();

private:
    enum class StepCommand { Undo, Redo };

    // The handlings of the window's events.
    Phase KeyPress(PlayInput input);
    // A step of play as the rules engine composes it, applied and animated: the press, its frame (with the
    // blast it may set off), then the win when the step ends on the exit.
    Phase PlayOut(PlayInput input);
    Phase Tick();
    Phase TakeBack(StepCommand command);
    Phase AskForLevel();
    Phase LoadCustomLevel();
    Phase Restart();
    // Reads level (PlayLevel's first half) and, when it could be read, sets it down in *read and starts it.
    Phase PlayLevelPhase(std::int16_t level, std::shared_ptr<bool> read);
    bool ReadLevelToPlay(std::int16_t level);
    Phase StartChosenLevel();

    // The level set-up of intLevel: reads the level (999: the custom level already read, which becomes
    // level 1), puts the player on the entrance facing down, centres the view, resets fog, keys and bombs
    // carried, draws, plays the start sound and restarts the music. A level that cannot be read makes it
    // try each level below in turn while a numbered level file lies below (a descent reaching 999 reads
    // Maze999.mze), repeating the later steps once for every level that failed. Sets started when a level
    // could be read; when none could, it shows "Cannot find level n." for the level asked for, puts
    // intLevel back to it and returns to the title picture with no level in play. Also ends at once,
    // showing nothing more, when the program is asked to quit while it runs.
    Phase SetupGame(bool& started);
    Phase SetupGame();
    Phase BeginSetupRun();
    Phase FinishSetupRun();
    void KeepLevelAtStart();
    void EndWithoutLevel(std::int16_t requested);
    void StopForQuit();
    void BeginRun(bool numbered);
    void RecordWin();
    void RecordPackWin();
    // Whether the level file at file holds exactly the level in play as it was at its start.
    bool StartedFrom(const std::filesystem::path& file) const;
    bool StepsUsable() const;
    void StepsChanged();
    Phase ContinuePhase(InPlayRun run, std::function<void(bool)> done);
    // A letter of a kept run carried out as the key or tick would be, but drawing nothing and playing no sound;
    // returns whether it reached the exit, whose win it leaves out.
    bool ReplayLetter(char letter);
    // The state changes of a step's press and frame, as PlayOut makes them; returns whether the step wins.
    bool SettleStep(PlayInput input);

    // Draws one complete frame and presents it once; the fuse step in the middle may blow up the lit bomb,
    // which draws more frames from inside this one.
    Phase RenderGame();
    // The frame of step: the board, the lit bomb in its blink and its fuse burnt, the blast when the step
    // set it off, then the exit marker and the player, presented once.
    Phase DrawStepFrame(const StepOutcome& step);
    // A frame that burns nothing: the lit bomb shown as it stands (undo, redo, the blast's own frames).
    void DrawStillFrame();
    // A whole frame in which the lit bomb, drawn in its blink, burns down to fuse.
    void DrawFrameBurningTo(std::int16_t fuse);
    void DrawLitBombInItsBlink();
    // The blast of step's frame: its boxes become floor, the bomb sound starts, and five explosion frames
    // are drawn on the bomb's block, each followed by a present and a 50 ms wait that holds the window's
    // events; then the timer goes off and one more frame is drawn.
    Phase DoBomb(const StepOutcome& step);

    bool SetMaze(int x, int y, std::int16_t code) { return steps_.Write(StepHistory::Layer::Maze, x, y, code); }
    bool SetSeen(int x, int y, std::int16_t seen) { return steps_.Write(StepHistory::Layer::Seen, x, y, seen); }
    // The rules' view of the state, and a press's or tick's changes made through the step history.
    PlayPosition Position() const;
    void Apply(const PressOutcome& press);
    void ApplyQuietly(const PressOutcome& press);
    void ApplyHud(const HudEvent& event);
    Phase WinSequence();
    bool CentreViewOnPlayer();
    void RevealAround(int x, int y);
    // The sounds of play go through the sound service's PlayWave, which looks at the Sounds option; the
    // start, win and bomb sounds are played directly, each after its own look at the option.
    void PlayWave(const char* fileName);
    void PlayWaveDirect(const char* fileName, WaveMode mode);
    // The start or win sound, with the events held until it has ended.
    Phase PlayToItsEnd(const char* fileName);
    std::filesystem::path AssetPath(const char* fileName) const;

    modGame& game_;
    GameView& view_;
    GameServices services_;
    GameHud hud_;
    // Where the kept steps start; its numbered tells whether the level in play (or won last) was read from its
    // numbered file.
    RunStart run_;
    StepHistory steps_;
    bool recordWins_ = true;
    std::filesystem::path customFile_;  // the file the custom level in play was read from; empty when none
    int levelsRead_ = 0;
    std::function<void()> stepsListener_;
    std::optional<PackPlace> pack_;  // the pack level in play, else nothing
    std::string lastWinRun_;
    WinRecorder wins_;  // the wins of numbered levels, with any that could not be written yet
    // Last, so that the handlings still waiting go first, while everything they use is still there.
    PhaseRunner phases_;
};

}  // namespace corridane
