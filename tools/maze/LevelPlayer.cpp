// Driving the game logic from a key string with services that show nothing and never wait.
#include "LevelPlayer.h"

#include "LevelFile.h"

#include "game/HeadlessGame.h"
#include "game/RunFeed.h"
#include "maze/LevelFileReader.h"
#include "maze/modMap.h"
#include "rules/RunLetters.h"

#include <memory>
#include <sstream>

namespace corridane {
namespace {

// These are the only extra characters FirstBadKey lets through. Feed does not skip them: it hands
// them to RunFeed::Feed like any other letter.
constexpr std::string_view Blanks = " \t\r\n";

// Session::Feed handles these two itself, so they never reach RunFeed.
constexpr char UndoKey = 'Z';
constexpr char RedoKey = 'Y';

// The letters of a run and the tool's own commands: undo and redo.
bool IsKnownKey(char key)
{
    // A key counts when RunLetters maps it to an input or it is one of the tool's two commands.
    return RunLetters::InputOf(key) || key == UndoKey || key == RedoKey;
}

const char* JsonBool(bool value)
{
    return value ? "true" : "false";
}

// One play of a level file: the game without a window, and the frames it presented.
class Session {
public:
    // The hook is set before Form_Load, so every frame presented from then on adds to frames_. The
    // lambda captures this, so a Session must stay where it was built; Play keeps it behind a
    // unique_ptr. Sounds and Music are switched on before the level starts.
    explicit Session(PlayFrames frames) : play_(std::filesystem::current_path(), frames)
    {
        play_.view.SetPresentHook([this](const Surface&) { ++frames_; });
        play_.services.Sounds = true;
        play_.services.Music = true;
        play_.logic.Form_Load();
    }

    // Runs Load Custom Level with the dialog answering path; true when a level is in play afterwards.
    bool Start(const std::filesystem::path& path)
    {
        // This answers the open dialog that mmCustom_Click asks, so the game's own load path reads
        // the file.
        play_.services.FileToOpen = path.string();
        play_.logic.mmCustom_Click();
        // blnPlaying is a 16-bit flag, so any value other than False16 counts as playing.
        return play_.logic.State.blnPlaying != False16;
    }

    void Feed(std::string_view keys)
    {
        for (const char key : keys) {
            if (key == UndoKey) {
                play_.logic.UndoStep();
            } else if (key == RedoKey) {
                play_.logic.RedoStep();
            } else {
                // Every other character, blanks included, goes to the game's key handling and bomb
                // timer through RunFeed.
                RunFeed::Feed(play_.logic, key);
            }
        }
    }

    PlayReport Report(bool won) const
    {
        const GameState& state = play_.logic.State;
        PlayReport report;
        report.PlayerX = state.PlayerX;
        report.PlayerY = state.PlayerY;
        report.Facing = state.intFacing;
        // One flag per colour is copied, in the order of PlayReport::Keys; any nonzero HasKey
        // counts as held.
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
        // Revealed counts every nonzero cell of the fog grid.
        for (const std::int16_t seen : state.Seen.Cells()) report.Revealed += seen != 0 ? 1 : 0;
        report.Frames = frames_;
        // Only file names are kept, in the order they were requested, with repeats kept.
        for (const WaveRequest& wave : play_.services.WavesRequested)
            report.Sounds.push_back(wave.path.filename().string());
        report.KeptSteps = play_.logic.KeptSteps();
        return report;
    }

    bool Playing() const { return play_.logic.State.blnPlaying != False16; }

    bool Save(const std::filesystem::path& path) const
    {
        // This writes the game's grid as it stands after play, with the current header, not the
        // file as it was loaded.
        return modMap::WriteLevelFile(path, play_.game.Maze, play_.logic.State.header.Header);
    }

private:
    HeadlessGame play_;
    std::int64_t frames_ = 0;
};

}  // namespace

std::string PlayReport::ToJson() const
{
    std::ostringstream json;
    json << "{\"player\":[" << PlayerX << "," << PlayerY << "],\"facing\":" << Facing << ",\"keys\":[";
    // Keys are written as 1 or 0, not as JSON booleans.
    for (std::size_t colour = 0; colour < Keys.size(); ++colour) json << (colour ? "," : "") << (Keys[colour] ? 1 : 0);
    json << "],\"bombs\":" << Bombs << ",\"bomb\":{\"x\":" << BombX << ",\"y\":" << BombY << ",\"fuse\":" << BombFuse
         << "},\"playing\":" << JsonBool(Playing) << ",\"won\":" << JsonBool(Won) << ",\"level\":" << Level
         << ",\"origin\":[" << MapX << "," << MapY << "],\"revealed\":" << Revealed << ",\"frames\":" << Frames
         << ",\"sounds\":[";
    for (std::size_t i = 0; i < Sounds.size(); ++i) json << (i ? "," : "") << "\"" << Sounds[i] << "\"";
    json << "]}";
    return json.str();
}

// The steps are joined with no separator, in the order the game kept them.
std::string PlayReport::KeptRun() const
{
    std::string run;
    for (const std::string& step : KeptSteps) run += step;
    return run;
}

// Only the first bad character is returned, even when there are several.
std::optional<char> LevelPlayer::FirstBadKey(std::string_view keys)
{
    for (const char key : keys) {
        if (!IsKnownKey(key) && Blanks.find(key) == std::string_view::npos) return key;
    }
    return std::nullopt;
}

std::optional<PlayReport> LevelPlayer::Play(const std::filesystem::path& path, std::string_view keys,
                                            const std::optional<std::filesystem::path>& saveTo, std::string& error,
                                            PlayFrames frames)
{
    // The keys are checked first, so a bad key string fails before the file is touched or a game
    // is built.
    if (const auto bad = FirstBadKey(keys)) {
        error = std::string("bad key '") + *bad +
                "': use U D L R (arrows), B (Space), T (bomb timer tick), Z (undo), Y (redo)";
        return std::nullopt;
    }
    // This check only confirms the file opens; whether it holds a level is left to the game's own
    // loader in Start.
    if (!LevelFileReader(path).IsOpen()) {
        error = LevelFile::Failure("open", path);
        return std::nullopt;
    }
    // The session lives on the heap so its address stays fixed for the present hook that captured
    // it.
    auto session = std::make_unique<Session>(frames);
    if (!session->Start(path)) {
        error = "cannot read " + path.string() + " as a level";
        return std::nullopt;
    }
    session->Feed(keys);
    // Only the win sequence ends play once a level has started; nothing in a key string starts another.
    PlayReport report = session->Report(!session->Playing());
    // A failed save sets error but the report is still returned, so a caller must check error even
    // when a report comes back.
    if (saveTo && !session->Save(*saveTo)) error = LevelFile::Failure("write", *saveTo);
    return report;
}

}  // namespace corridane
