// The game window's logic: level commands and set-up, keys and items, bombs, the win, and frame drawing.
#include "game/fGame.h"

#include "game/InPlayReplay.h"
#include "maze/Maze.h"
#include "platform/NumberParse.h"
#include "records/LevelChecksum.h"
#include "records/LevelList.h"
#include "rules/PlayStep.h"
#include "rules/RunLetters.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace corridane {

namespace {

constexpr std::int16_t Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t Int16Max = std::numeric_limits<std::int16_t>::max();

// The view origin keeps the player's cell with its top left corner at this pixel of the game view.
constexpr int PlayerPixelX = 320;
constexpr int PlayerPixelY = 240;

// Each key colour's indicator, indexed by KeyColour.
constexpr std::array<GameControl, 4> KeyIndicators{GameControl::picBlue, GameControl::picRed, GameControl::picGreen,
                                                   GameControl::picYellow};

std::string CounterText(std::int16_t bombs)
{
    return std::to_string(bombs) + "x";
}

std::string LevelCaption(std::int16_t level)
{
    return "Corridane - Level " + std::to_string(level);
}

// The origin that puts cell `cell` at `pixel` of the view, if it fits 16 bits.
std::optional<std::int16_t> OriginFor(int cell, int pixel)
{
    const int origin = cell * GameView::CellSize - pixel;
    if (origin < Int16Min || origin > Int16Max) return std::nullopt;
    return static_cast<std::int16_t>(origin);
}

}  // namespace

fGame::fGame(modGame& game, GameView& view, GameServices services)
    : State(game), game_(game), view_(view), services_(services), hud_(services.controls),
      steps_(game.Maze, State, hud_, run_), phases_(services.window)
{
}

// ----- window events -----

void fGame::Form_Load()
{
    State.PlayerX = -25;
    State.bombBlink = 0;  // the blink belongs to the bomb timer, which starts off again
    hud_.ResetToWindowStart();
}

void fGame::Form_Resize()
{
    phases_.Deliver([this] { return RenderGame(); });
}

void fGame::Form_KeyDown(PlayInput input)
{
    phases_.Deliver([this, input] { return KeyPress(input); });
}

Phase fGame::KeyPress(PlayInput input)
{
    if (!hud_.KeysReachGame() || State.blnPlaying == False16) co_return;
    steps_.BeginPress(RunLetters::LetterOf(input).value_or('?'));
    co_await PlayOut(input);
    steps_.EndPress();
    if (State.blnPlaying == False16) {
        lastWinRun_ = steps_.KeptRun();
        RecordWin();
        steps_.Clear();  // a won level cannot be taken back
    }
    StepsChanged();
}

Phase fGame::PlayOut(PlayInput input)
{
    const LevelHeader& level = State.header.Header;
    const StepOutcome step = PlayStep::Step(game_.Maze, Position(), input, CellAt{level.ExitX, level.ExitY});
    Apply(step.press);
    if (step.press.recentres && !CentreViewOnPlayer()) co_return;
    if (step.press.drawsFrame) co_await DrawStepFrame(step);
    if (step.wins) co_await WinSequence();
}

void fGame::tmrBomb_Timer()
{
    phases_.Deliver([this] { return Tick(); }, PhaseRunner::EventKind::Tick);
}

Phase fGame::Tick()
{
    if (!hud_.BombTimerOn()) co_return;
    // A tick after the fuse has burnt down (while the blast is shown) changes nothing worth writing.
    if (State.bombFuse > 0) steps_.NoteTick();
    co_await PlayOut(PlayInput::Tick);
    StepsChanged();
}

PlayPosition fGame::Position() const
{
    return PlayPosition::Of(State, hud_.BombTimerOn());
}

void fGame::Apply(const PressOutcome& press)
{
    for (const PlaySound sound : press.sounds) PlayWave(PlayStep::WaveFile(sound));
    ApplyQuietly(press);
}

void fGame::ApplyQuietly(const PressOutcome& press)
{
    press.after.ApplyTo(State);
    for (const HudEvent& event : press.hud) ApplyHud(event);
    for (const CellWrite& write : press.cells) SetMaze(write.x, write.y, write.code);
    for (const CellAt& cell : press.revealed) SetSeen(cell.x, cell.y, True16);
}

void fGame::ApplyHud(const HudEvent& event)
{
    switch (event.change) {
    case HudChange::ShowKey: hud_.Show(KeyIndicators[static_cast<std::size_t>(event.colour)]); break;
    case HudChange::HideKey: hud_.Hide(KeyIndicators[static_cast<std::size_t>(event.colour)]); break;
    case HudChange::ShowBombCounter:
        hud_.Show(GameControl::picBomb);
        hud_.Show(GameControl::picDisplay);
        break;
    case HudChange::CounterText: hud_.SetCounterText(CounterText(State.numBombs)); break;
    case HudChange::TimerOn: hud_.SetBombTimer(true); break;
    case HudChange::TimerOff: hud_.SetBombTimer(false); break;
    }
}

// ----- level commands -----

void fGame::mnuSelect_Click()
{
    phases_.Deliver([this] { return AskForLevel(); });
}

Phase fGame::AskForLevel()
{
    const std::string answer =
        services_.dialogs.InputBox("Please type in a level:", "Change Level", std::to_string(State.intLevel));
    if (const std::optional<std::int16_t> level = ParseInt16(answer); level && *level != State.intLevel)
        co_await PlayLevelPhase(*level, nullptr);
}

void fGame::SelectLevel(std::int16_t level)
{
    if (level != State.intLevel) PlayLevel(level);
}

bool fGame::PlayLevel(std::int16_t level)
{
    auto read = std::make_shared<bool>(false);
    phases_.Deliver([this, level, read] { return PlayLevelPhase(level, read); });
    return *read;
}

bool fGame::ReadLevelToPlay(std::int16_t level)
{
    ++levelsRead_;
    std::int16_t chosen = level;
    pack_.reset();  // whatever is read now, into the grid, is no pack's level
    if (State.header.LoadMaze(chosen) == 1) {
        services_.dialogs.ShowInformation("Cannot find level " + std::to_string(level) + ".", "Oops!");
        State.header.LoadMaze(State.intLevel);
        steps_.Clear();  // the grid was read anew: the steps no longer fit it
        StepsChanged();
        return false;
    }
    State.intLevel = level;
    customFile_.clear();
    return true;
}

Phase fGame::PlayLevelPhase(std::int16_t level, std::shared_ptr<bool> read)
{
    if (!ReadLevelToPlay(level)) co_return;
    if (read) *read = true;
    co_await StartChosenLevel();
}

void fGame::PlayNextLevel()
{
    const std::vector<LevelRow> rows = LevelList::Rows(State.header, game_.Files);
    std::optional<std::int16_t> next;
    if (run_.numbered) {
        const auto after =
            std::ranges::find_if(rows, [this](const LevelRow& row) { return row.level > State.intLevel; });
        // Past the last level found, the one after it is asked for, which says that it cannot be found.
        next =
            after != rows.end() ? after->level : static_cast<std::int16_t>(std::min<int>(State.intLevel + 1, Int16Max));
    } else {
        next = LevelList::FirstUnwon(rows);
    }
    if (next) PlayLevel(*next);
}

void fGame::mmCustom_Click()
{
    phases_.Deliver([this] { return LoadCustomLevel(); });
}

Phase fGame::LoadCustomLevel()
{
    std::string path = services_.dialogs.OpenFile("Load Custom Level...", FileFilter{"Maze *.mze* ", "*.mze*"},
                                                  game_.Files.CustomFolder());
    if (path.empty()) co_return;
    ++levelsRead_;
    steps_.Clear();  // also when no level starts: a file that cannot be read may have filled the grid partly
    customFile_.clear();
    pack_.reset();
    if (State.header.LoadCustomMaze(path) == 1) {
        services_.dialogs.ShowInformation("Cannot find " + path + ".", "Oops!");
        StepsChanged();
        co_return;
    }
    customFile_ = std::filesystem::absolute(path);
    State.intLevel = CustomLevel;
    co_await StartChosenLevel();
}

void fGame::StartCustomLevel()
{
    phases_.Deliver([this] {
        ++levelsRead_;
        customFile_.clear();
        pack_.reset();
        State.intLevel = CustomLevel;
        return StartChosenLevel();
    });
}

void fGame::PlayPackLevel(PackPlace place, const LevelData& level)
{
    phases_.Deliver([this, place = std::move(place), level = std::make_shared<const LevelData>(level)] {
        ++levelsRead_;
        customFile_.clear();
        game_.Maze.Cells() = level->Cells.Cells();
        State.header.Header = level->Header;
        steps_.Clear();  // the grid was replaced: the steps no longer fit it
        pack_ = place;
        State.intLevel = CustomLevel;
        return StartChosenLevel();
    });
}

void fGame::mnuRestart_Click()
{
    phases_.Deliver([this] { return Restart(); });
}

Phase fGame::Restart()
{
    if (!hud_.RestartEnabled()) co_return;
    StepHistory::SetAsideSteps before = steps_.SetAside();
    if (pack_) {
        // A pack level has no file to read again: it starts again from the level as its pack holds it.
        game_.Maze.Cells() = run_.level->Cells.Cells();
        State.header.Header = run_.level->Header;
        State.intLevel = CustomLevel;
    }
    co_await SetupGame();
    BeginRun(!pack_);  // even a custom level restarts as the numbered level 1
    // A restart that found no level to play leaves nothing to go back to.
    if (State.blnPlaying != False16) steps_.EndRestart(std::move(before));
    StepsChanged();
}

Phase fGame::StartChosenLevel()
{
    hud_.Hide(GameControl::picSplash);
    hud_.Show(GameControl::Frame1);
    const bool custom = State.intLevel == CustomLevel;
    bool started = false;
    co_await SetupGame(started);
    BeginRun(!custom);
    if (started && State.blnPlaying == False16) {
        State.blnPlaying = True16;
        hud_.SetRestartEnabled(true);
    }
    StepsChanged();
}

void fGame::BeginRun(bool numbered)
{
    steps_.Clear();  // the new start has no steps, not even of keys handled at the set-up's event points
    // Such keys may have changed the level already, which then no replay from its start reaches.
    const LevelHeader& start = run_.level->Header;
    run_.replayable = run_.replayable && std::ranges::equal(game_.Maze.Cells(), run_.level->Cells.Cells()) &&
                      State.PlayerX == start.EntranceX && State.PlayerY == start.EntranceY && State.numBombs == 0 &&
                      State.bombFuse <= 0 &&
                      std::ranges::all_of(State.HasKey, [](std::int16_t held) { return held == False16; });
    run_.numbered = numbered;
}

void fGame::RecordWin()
{
    if (!recordWins_) return;
    if (pack_) {
        RecordPackWin();
        return;
    }
    if (!run_.numbered) return;
    const std::filesystem::path file = State.header.LevelPath(State.intLevel);
    const std::optional<std::string> checksum = LevelChecksum::OfFile(file);
    if (!checksum) return;
    // Each key's step holds that key alone, so the kept steps replayed from the level's start reach this
    // win. The run is kept when that start is the file as it stands now and nothing from before it (a bomb
    // lit on an earlier level, a key handled at the set-up's event points) played a part.
    std::optional<std::string> run;
    if (run_.replayable && StartedFrom(file)) run = steps_.KeptRun();
    wins_.RecordWin(game_.Files, State.intLevel, *checksum, run, run_.helped);
}

void fGame::RecordPackWin()
{
    std::optional<std::string> run;
    if (run_.replayable) run = steps_.KeptRun();
    wins_.RecordWin(game_.Files, RecordKey(pack_->pack, pack_->number), LevelChecksum::OfLevel(*run_.level), run,
                    run_.helped);
}

bool fGame::StartedFrom(const std::filesystem::path& file) const
{
    LevelData onDisk;
    if (!modMap::ReadLevelFile(file, onDisk.Cells, onDisk.Header).Complete()) return false;
    return onDisk.Header == run_.level->Header && std::ranges::equal(onDisk.Cells.Cells(), run_.level->Cells.Cells());
}

// ----- level set-up -----

Phase fGame::SetupGame()
{
    bool started = false;
    co_await SetupGame(started);
}

Phase fGame::SetupGame(bool& started)
{
    // Each level that cannot be read runs the first steps again for the level below, and once a level is
    // read, the later steps run once for it and once more for every level that failed. The folder is
    // looked at once, at the first failure, so that the descent ends at once when no level file lies
    // below. Only the level asked for can be the custom level: a descent reaching 999 reads Maze999.mze.
    const std::int16_t requested = State.intLevel;
    std::optional<std::vector<std::int16_t>> levelsPresent;
    int runs = 1;
    for (;;) {
        co_await BeginSetupRun();
        if (services_.window.QuitRequested()) {
            StopForQuit();
            co_return;
        }
        if (State.intLevel == CustomLevel && runs == 1) {
            State.intLevel = 1;  // the custom level is already in the grid and the header
            break;
        }
        if (State.header.LoadMaze(State.intLevel) == 0) break;
        if (!levelsPresent) levelsPresent = State.header.NumberedLevels();
        if (std::ranges::none_of(*levelsPresent, [this](std::int16_t level) { return level < State.intLevel; })) {
            EndWithoutLevel(requested);
            co_return;
        }
        --State.intLevel;
        ++runs;
    }
    KeepLevelAtStart();
    for (int run = 0; run < runs; ++run) {
        if (services_.window.QuitRequested()) {
            StopForQuit();
            co_return;
        }
        co_await FinishSetupRun();
    }
    started = true;
}
void fGame::KeepLevelAtStart()
{
    // A level read again as it was keeps the copy it shares with the starts that restarts keep as steps.
    if (run_.level->Header != State.header.Header || !std::ranges::equal(run_.level->Cells.Cells(), game_.Maze.Cells()))
        run_.level = std::make_shared<const LevelData>(LevelData{game_.Maze, State.header.Header});
    // A bomb lit on the level before burns on into this one, where no replay of its keys can light it.
    run_.replayable = State.bombFuse <= 0;
    run_.helped = false;
    // An undo asked for at the set-up's later event points must not write the old level's cells here.
    steps_.Clear();
}

Phase fGame::BeginSetupRun()
{
    services_.sound.StopMusic();
    for (GameControl control :
         {GameControl::StatusBar1, GameControl::picDisplay, GameControl::picBomb, GameControl::Frame1})
        hud_.Hide(control);
    services_.window.SetPointer(PointerShape::Hourglass);
    services_.window.Pause(1);
    co_await phases_.Pump(0);
    State.numBombs = 0;
    hud_.SetCaption(LevelCaption(State.intLevel));
}

Phase fGame::FinishSetupRun()
{
    State.PlayerX = State.header.Header.EntranceX;
    State.PlayerY = State.header.Header.EntranceY;
    State.intFacing = Facing::Down;
    CentreViewOnPlayer();  // an origin beyond 16 bits is passed over, like every later step that fails
    State.Seen.Fill(0);
    RevealAround(State.PlayerX, State.PlayerY);
    State.HasKey.fill(False16);
    for (GameControl control :
         {GameControl::picRed, GameControl::picBlue, GameControl::picGreen, GameControl::picYellow})
        hud_.Hide(control);
    co_await RenderGame();
    co_await phases_.Pump(1);
    co_await PlayToItsEnd("start.wav");
    hud_.Show(GameControl::StatusBar1);
    hud_.Show(GameControl::Frame1);
    services_.window.SetPointer(PointerShape::Arrow);
    services_.window.Pause(1);
    co_await phases_.Pump(0);
    services_.sound.StartMusic();
}

void fGame::StopForQuit()
{
    services_.window.SetPointer(PointerShape::Default);
}

void fGame::EndWithoutLevel(std::int16_t requested)
{
    State.intLevel = requested;
    hud_.SetCaption(LevelCaption(requested));
    services_.dialogs.ShowInformation("Cannot find level " + std::to_string(requested) + ".", "Oops!");
    hud_.Hide(GameControl::Frame1);
    hud_.Show(GameControl::picSplash);
    State.blnPlaying = False16;
    hud_.SetRestartEnabled(false);
    services_.window.SetPointer(PointerShape::Default);
}

// ----- keys and items -----

Phase fGame::WinSequence()
{
    services_.sound.StopMusic();
    hud_.Hide(GameControl::StatusBar1);
    // The bomb picture and counter lie above the title picture: they go with the top bar.
    for (GameControl control : {GameControl::Frame1, GameControl::picBomb, GameControl::picDisplay}) hud_.Hide(control);
    services_.window.SetPointer(PointerShape::Hourglass);
    services_.window.Pause(1);
    co_await phases_.Pump(0);
    co_await PlayToItsEnd("win.wav");
    hud_.Show(GameControl::picSplash);
    State.blnPlaying = False16;
    hud_.SetRestartEnabled(false);
    services_.window.SetPointer(PointerShape::Default);
}

// ----- bombs -----

Phase fGame::DrawStepFrame(const StepOutcome& step)
{
    view_.DrawBoard(game_.Maze, State.Seen, State.header);
    if (step.frame.burns) {
        DrawLitBombInItsBlink();
        State.bombFuse = step.frame.fuse;
        if (step.frame.blasted) co_await DoBomb(step);
    }
    view_.DrawExitMarker(State.Seen, State.header);
    view_.DrawPlayer(State.header, State.PlayerX, State.PlayerY, State.intFacing);
    view_.Present();
}

Phase fGame::DoBomb(const StepOutcome& step)
{
    const FrameOutcome& blast = step.frame;
    for (const CellWrite& write : blast.cleared) SetMaze(write.x, write.y, write.code);
    for (const PlaySound sound : blast.sounds) PlayWaveDirect(PlayStep::WaveFile(sound), WaveMode::Async);
    for (int k = 0; k < ExplosionFrames; ++k) {
        // The animation's first frame burns the last unit of the fuse.
        DrawFrameBurningTo(k == 0 ? step.after.bombFuse : State.bombFuse);
        view_.DrawExplosionFrame(State.header, k, State.bombX, State.bombY);
        view_.Present();
        // The events that come during the animation wait for its end: a key can then never fall inside
        // the step whose frame set the bomb off.
        co_await phases_.Hold(ExplosionPauseMs);
    }
    for (const HudEvent& event : blast.hud) ApplyHud(event);
    DrawStillFrame();
}

// ----- drawing -----

Phase fGame::RenderGame()
{
    co_await PlayOut(PlayInput::Frame);
}

void fGame::DrawStillFrame()
{
    DrawFrameBurningTo(State.bombFuse);
}

void fGame::DrawFrameBurningTo(std::int16_t fuse)
{
    view_.DrawBoard(game_.Maze, State.Seen, State.header);
    DrawLitBombInItsBlink();
    State.bombFuse = fuse;
    view_.DrawExitMarker(State.Seen, State.header);
    view_.DrawPlayer(State.header, State.PlayerX, State.PlayerY, State.intFacing);
    view_.Present();
}

void fGame::DrawLitBombInItsBlink()
{
    if (State.bombFuse > 0 && State.bombBlink == 1) view_.DrawLitBomb(State.header, State.bombX, State.bombY);
}

// ----- undo and redo of steps -----

bool fGame::HintAllowed() const
{
    return StepsUsable() && !phases_.Busy() && run_.replayable && State.bombFuse <= 0 && !hud_.BombTimerOn();
}

bool fGame::StepsUsable() const
{
    return hud_.KeysReachGame() && State.blnPlaying != False16;
}

void fGame::UndoStep()
{
    phases_.Deliver([this] { return TakeBack(StepCommand::Undo); });
}

void fGame::RedoStep()
{
    phases_.Deliver([this] { return TakeBack(StepCommand::Redo); });
}

Phase fGame::TakeBack(StepCommand command)
{
    // Only on its own: at the event points of a set-up or a win, the steps are about to be dropped.
    if (phases_.Depth() > 1 || !StepsUsable()) co_return;
    if (command == StepCommand::Undo ? steps_.Undo() : steps_.Redo()) DrawStillFrame();
    StepsChanged();
}

void fGame::StepsChanged()
{
    if (stepsListener_) stepsListener_();
}

std::optional<int> fGame::StepCount() const
{
    if (!StepsUsable()) return std::nullopt;
    return static_cast<int>(steps_.KeptRunLength());
}

// ----- the level kept in play across a quit -----

std::optional<InPlayRun> fGame::PlayToKeep() const
{
    if (!StepsUsable() || !run_.replayable || !recordWins_) return std::nullopt;
    const std::filesystem::path file = run_.numbered ? State.header.LevelPath(State.intLevel) : customFile_;
    if (file.empty() || !StartedFrom(file)) return std::nullopt;
    const std::optional<std::string> checksum = LevelChecksum::OfFile(file);
    if (!checksum) return std::nullopt;
    InPlayRun run = steps_.KeptForQuit();
    if (run_.numbered) run.level = State.intLevel;
    else run.custom = customFile_;
    run.checksum = *checksum;
    run.helped = run_.helped;
    if (!phases_.Busy()) run.state = Fingerprint();
    return run;
}

void fGame::ContinuePlay(InPlayRun run, std::function<void(bool)> done)
{
    phases_.Deliver([this, run = std::move(run), done = std::move(done)]() mutable {
        return ContinuePhase(std::move(run), std::move(done));
    });
}

Phase fGame::ContinuePhase(InPlayRun run, std::function<void(bool)> done)
{
    bool read = false;
    if (run.level) {
        read = ReadLevelToPlay(*run.level);
    } else {
        ++levelsRead_;
        steps_.Clear();
        customFile_.clear();
        pack_.reset();
        std::string path = run.custom.string();
        read = State.header.LoadCustomMaze(path) == 0;
        if (read) {
            customFile_ = run.custom;
            State.intLevel = CustomLevel;
        }
    }
    if (read) co_await StartChosenLevel();
    // Keys handled at the set-up's event points, or a set-up that found no level, leave nothing to replay onto.
    if (!read || !StepsUsable() || !run_.replayable) {
        done(false);
        co_return;
    }
    // A kept run never reaches the exit: one that does no longer replays, and the rest of it is passed over.
    bool won = false;
    InPlayReplay::Play(run, {[this, &won](char letter) { won = won || ReplayLetter(letter); },
                             [this] { steps_.Undo(); }, [this] { steps_.Redo(); }});
    run_.helped = run.helped;
    DrawStillFrame();
    StepsChanged();
    done(!won && (run.state.empty() || run.state == Fingerprint()));
}

bool fGame::ReplayLetter(char letter)
{
    const std::optional<PlayInput> input = RunLetters::InputOf(letter);
    if (!input) return false;
    if (*input == PlayInput::Tick) {
        if (!hud_.BombTimerOn()) return false;
        if (State.bombFuse > 0) steps_.NoteTick();
        return SettleStep(*input);
    }
    steps_.BeginPress(letter);
    const bool wins = SettleStep(*input);
    steps_.EndPress();
    return wins;
}

bool fGame::SettleStep(PlayInput input)
{
    const LevelHeader& level = State.header.Header;
    const StepOutcome step = PlayStep::Step(game_.Maze, Position(), input, CellAt{level.ExitX, level.ExitY});
    ApplyQuietly(step.press);
    if (step.press.recentres && !CentreViewOnPlayer()) return false;
    if (!step.press.drawsFrame) return step.wins;
    if (step.frame.burns) State.bombFuse = step.frame.fuse;
    if (step.frame.blasted) {
        for (const CellWrite& write : step.frame.cleared) SetMaze(write.x, write.y, write.code);
        State.bombFuse = step.after.bombFuse;
        for (const HudEvent& event : step.frame.hud) ApplyHud(event);
    }
    return step.wins;
}

std::string fGame::Fingerprint() const
{
    std::string bytes;
    const auto add = [&bytes](std::int16_t value) {
        bytes.push_back(static_cast<char>(value & 0xFF));
        bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
    };
    for (const std::int16_t cell : game_.Maze.Cells()) add(cell);
    for (const std::int16_t cell : State.Seen.Cells()) add(cell);
    for (const std::int16_t value : {State.numBombs, State.PlayerX, State.PlayerY, State.intFacing, State.bombFuse,
                                     State.header.MapX, State.header.MapY})
        add(value);
    // The lit bomb's cell and blink, which a level keeps from the bomb of an earlier one, show only while it burns.
    if (State.bombFuse > 0 || hud_.BombTimerOn())
        for (const std::int16_t value : {State.bombX, State.bombY, State.bombBlink, std::int16_t{1}}) add(value);
    for (const std::int16_t held : State.HasKey) add(held);
    return LevelChecksum::Of(bytes);
}

Phase fGame::PlayToItsEnd(const char* fileName)
{
    if (!services_.sound.SoundsChecked()) co_return;
    co_await phases_.Hold(services_.sound.PlayWaveFile(AssetPath(fileName), WaveMode::Sync));
}

// ----- helpers -----

bool fGame::CentreViewOnPlayer()
{
    const std::optional<std::int16_t> mapX = OriginFor(State.PlayerX, PlayerPixelX);
    if (!mapX) return false;
    State.header.MapX = *mapX;
    const std::optional<std::int16_t> mapY = OriginFor(State.PlayerY, PlayerPixelY);
    if (!mapY) return false;
    State.header.MapY = *mapY;
    return true;
}

void fGame::RevealAround(int x, int y)
{
    for (int i = x - 1; i <= x + 1; ++i)
        for (int j = y - 1; j <= y + 1; ++j) SetSeen(i, j, True16);  // off-board cells are skipped
}

void fGame::PlayWave(const char* fileName)
{
    services_.sound.PlayWave(AssetPath(fileName));
}

void fGame::PlayWaveDirect(const char* fileName, WaveMode mode)
{
    if (services_.sound.SoundsChecked()) services_.sound.PlayWaveFile(AssetPath(fileName), mode);
}

std::filesystem::path fGame::AssetPath(const char* fileName) const
{
    return game_.Files.ReadPath(fileName);
}

}  // namespace corridane
