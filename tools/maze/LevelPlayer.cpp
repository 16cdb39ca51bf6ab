// Driving the game logic from a key string with services that show nothing and never wait.
#include "LevelPlayer.h"

#include "LevelFile.h"

#include "game/fGame.h"

#include "game/GameView.h"
#include "game/HeadlessServices.h"
#include "game/RunLetters.h"
#include "game/SpriteSheets.h"
#include "maze/LevelFileReader.h"
#include "maze/modMap.h"

#include <memory>
#include <sstream>

namespace corridane {
namespace {

constexpr std::string_view Blanks = " \t\r\n";

constexpr char TickKey = RunLetters::Tick;
constexpr char UndoKey = 'Z';
constexpr char RedoKey = 'Y';

// The letters that are no key code of the game's key handling.
bool IsOtherKey(char key)
{
    return key == TickKey || key == UndoKey || key == RedoKey;
}

const char* JsonBool(bool value)
{
    return value ? "true" : "false";
}

// The game view's pixel size for frames that are drawn; a counted frame has a view of no pixels, on
// which every drawing step is cut away at once while the logic runs exactly as it does in the window.
int ViewWidth(PlayFrames frames)
{
    return frames == PlayFrames::Drawn ? GameView::Width : 0;
}
int ViewHeight(PlayFrames frames)
{
    return frames == PlayFrames::Drawn ? GameView::Height : 0;
}

// Everything the game logic needs, made once for one play.
class Session {
public:
    explicit Session(PlayFrames frames)
        : game_(std::filesystem::current_path()), view_(ViewWidth(frames), ViewHeight(frames)),
          gameView_(view_, sheets_), logic_(game_, gameView_, services_.Services())
    {
        view_.SetPresentHook([this](const Surface&) { ++frames_; });
        services_.Sounds = true;
        services_.Music = true;
        logic_.Form_Load();
    }

    // Runs Load Custom Level with the dialog answering path; true when a level is in play afterwards.
    bool Start(const std::filesystem::path& path)
    {
        services_.FileToOpen = path.string();
        logic_.mmCustom_Click();
        return logic_.State.blnPlaying != False16;
    }

    void Feed(std::string_view keys)
    {
        for (const char key : keys) {
            if (key == TickKey) {
                if (logic_.Hud().BombTimerOn()) logic_.tmrBomb_Timer();
            } else if (key == UndoKey) {
                logic_.UndoStep();
            } else if (key == RedoKey) {
                logic_.RedoStep();
            } else if (const auto code = RunLetters::KeyCodeOf(key)) {
                logic_.Form_KeyDown(*code);
            }
        }
    }

    PlayReport Report(bool won) const
    {
        const GameState& state = logic_.State;
        PlayReport report;
        report.PlayerX = state.PlayerX;
        report.PlayerY = state.PlayerY;
        report.Facing = state.intFacing;
        for (std::size_t colour = 0; colour < report.Keys.size(); ++colour)
            report.Keys[colour] = state.HasKey[colour] != 0;
        report.Bombs = state.numBombs;
        report.BombX = state.bombX;
        report.BombY = state.bombY;
        report.BombFuse = state.bombFuse;
        report.Playing = state.blnPlaying != False16;
        report.Won = won;
        report.Level = state.intLevel;
        report.MapX = state.header.MapX;
        report.MapY = state.header.MapY;
        for (const std::int16_t seen : state.Seen.Cells()) report.Revealed += seen != 0 ? 1 : 0;
        report.Frames = frames_;
        for (const WaveRequest& wave : services_.WavesRequested) report.Sounds.push_back(wave.path.filename().string());
        for (const std::string& step : logic_.KeptSteps()) report.KeptRun += step;
        return report;
    }

    bool Playing() const { return logic_.State.blnPlaying != False16; }

    bool Save(const std::filesystem::path& path) const
    {
        return modMap::WriteLevelFile(path, game_.Maze, logic_.State.header.Header);
    }

private:
    modGame game_;
    HeadlessServices services_;
    Surface view_;
    SpriteSheets sheets_;
    GameView gameView_;
    fGame logic_;
    std::int64_t frames_ = 0;
};

}  // namespace

std::string PlayReport::ToJson() const
{
    std::ostringstream json;
    json << "{\"player\":[" << PlayerX << "," << PlayerY << "],\"facing\":" << Facing << ",\"keys\":[";
    for (std::size_t colour = 0; colour < Keys.size(); ++colour) json << (colour ? "," : "") << (Keys[colour] ? 1 : 0);
    json << "],\"bombs\":" << Bombs << ",\"bomb\":{\"x\":" << BombX << ",\"y\":" << BombY << ",\"fuse\":" << BombFuse
         << "},\"playing\":" << JsonBool(Playing) << ",\"won\":" << JsonBool(Won) << ",\"level\":" << Level
         << ",\"origin\":[" << MapX << "," << MapY << "],\"revealed\":" << Revealed << ",\"frames\":" << Frames
         << ",\"sounds\":[";
    for (std::size_t i = 0; i < Sounds.size(); ++i) json << (i ? "," : "") << "\"" << Sounds[i] << "\"";
    json << "]}";
    return json.str();
}

std::optional<char> LevelPlayer::FirstBadKey(std::string_view keys)
{
    for (const char key : keys) {
        if (!IsOtherKey(key) && !RunLetters::KeyCodeOf(key) && Blanks.find(key) == std::string_view::npos) return key;
    }
    return std::nullopt;
}

std::optional<PlayReport> LevelPlayer::Play(const std::filesystem::path& path, std::string_view keys,
                                            const std::optional<std::filesystem::path>& saveTo, std::string& error,
                                            PlayFrames frames)
{
    if (const auto bad = FirstBadKey(keys)) {
        error = std::string("bad key '") + *bad +
                "': use U D L R (arrows), B (Space), T (bomb timer tick), Z (undo), Y (redo)";
        return std::nullopt;
    }
    if (!LevelFileReader(path).IsOpen()) {
        error = LevelFile::Failure("open", path);
        return std::nullopt;
    }
    auto session = std::make_unique<Session>(frames);
    if (!session->Start(path)) {
        error = "cannot read " + path.string() + " as a level";
        return std::nullopt;
    }
    session->Feed(keys);
    // Only the win sequence ends play once a level has started; nothing in a key string starts another.
    PlayReport report = session->Report(!session->Playing());
    if (saveTo && !session->Save(*saveTo)) error = LevelFile::Failure("write", *saveTo);
    return report;
}

}  // namespace corridane
