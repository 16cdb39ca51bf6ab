// A damaged explore.mid on the real SDL mixer with FluidSynth (dummy driver): the level starts, nothing
// spins, stopping the music returns and standard error stays quiet. Each level is played by
// level_music_probe in a process of its own, so a hang is a failure and not a test that never ends.
#include "ChildProcess.h"
#include "GameFixture.h"
#include "TestFiles.h"
#include "audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

namespace corridane {
namespace {

using namespace std::chrono_literals;

// The share of one core the process may use while the level plays: a spinning mixer thread takes a
// whole core, FluidSynth playing the real piece a few per cent.
constexpr double kMostCpuShare = 0.25;
// A probe that has not ended by then hangs: a normal run takes about a second.
constexpr auto kProbeDeadline = 20s;

std::string RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine());
    return bytes;
}

struct MusicFile {
    const char* name;
    std::function<std::string(const std::string& intact)> make;
    bool plays;
};

void PrintTo(const MusicFile& file, std::ostream* out)
{
    *out << file.name;
}

class DamagedMusic : public testing::TestWithParam<MusicFile> {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(kDefaultSoundFont)) GTEST_SKIP() << "no General MIDI soundfont installed";
        gametest::WriteLevel(folder.Path() / "Maze1.mze", {"S."});
        const std::string intact = ReadBytes(std::filesystem::path(CORRIDANE_ASSETS_DIR) / "explore.mid");
        ASSERT_FALSE(intact.empty());
        WriteBytes(folder.Path() / "explore.mid", GetParam().make(intact));
    }

    TempFolder folder;
};

TEST_P(DamagedMusic, LevelStartsWithoutSpinningAndTheStopReturnsQuietly)
{
    const ChildOutcome outcome = RunProgram({CORRIDANE_LEVEL_MUSIC_PROBE, folder.Path().string()}, kProbeDeadline);

    ASSERT_TRUE(outcome.finished && outcome.exitCode == 0)
        << "the level hung or failed after these stages:\n"
        << outcome.output << "standard error held " << outcome.stderrLines << " lines";
    std::istringstream stages(outcome.output);
    std::string started, music, cpuWord, stopped;
    double cpuShare = 1;
    stages >> started >> music >> cpuWord >> cpuShare >> stopped;
    EXPECT_EQ(started, "started");
    EXPECT_EQ(music, GetParam().plays ? "music" : "silent");
    EXPECT_LT(cpuShare, kMostCpuShare) << "share of a core used while the level played";
    EXPECT_EQ(stopped, "stopped");
    EXPECT_LE(outcome.stderrLines, 1u) << "standard error began with:\n" << outcome.stderrStart;
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, DamagedMusic,
    testing::Values(
        MusicFile{"Intact", [](const std::string& intact) { return intact; }, true},
        MusicFile{"Empty", [](const std::string&) { return std::string(); }, false},
        MusicFile{"Truncated", [](const std::string& intact) { return intact.substr(0, intact.size() / 3); }, false},
        MusicFile{"RandomBytes", [](const std::string&) { return RandomBytes(4000, 1); }, false},
        MusicFile{"HeaderThenJunk",
                  [](const std::string& intact) { return intact.substr(0, 14) + RandomBytes(4000, 2); }, false}),
    [](const testing::TestParamInfo<MusicFile>& info) { return info.param.name; });

}  // namespace
}  // namespace corridane
