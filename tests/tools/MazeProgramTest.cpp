// Tests of the built corridane-maze program and of the level files the build puts beside it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path Program = CORRIDANE_MAZE_PROGRAM;

struct ProgramRun {
    int status;
    std::string out;
};

// Runs the shell command and gives its exit status and standard output.
ProgramRun RunCommand(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pipe ? ::pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the program with arguments (already quoted for the shell), its error output sent to the void and its
// standard input, when given, the output of the shell command input.
ProgramRun RunProgram(const std::string& arguments, const std::string& input = "")
{
    return RunCommand((input.empty() ? "" : input + " | ") + "'" + Program.string() + "' " + arguments +
                      " 2>/dev/null");
}

TEST(MazeProgramTest, EveryBuiltLevelIsCleanBesideTheProgram)
{
    const fs::path folder = Program.parent_path();
    for (int n = 1; n <= 24; ++n) {
        const fs::path level = folder / ("Maze" + std::to_string(n) + ".mze");
        EXPECT_EQ(RunProgram("check '" + level.string() + "'").status, 0) << level;
    }
    for (const char* sample : {"Courtyard", "Sampler"})
        EXPECT_EQ(RunProgram("check '" + (folder / "custom" / (std::string(sample) + ".mze")).string() + "'").status, 0)
            << sample;
}

TEST(MazeProgramTest, ExitStatusesReachTheShell)
{
    EXPECT_EQ(RunProgram("").status, 2);
    EXPECT_EQ(RunProgram("play '" + (Program.parent_path() / "Maze1.mze").string() + "' RX").status, 2);
    const ProgramRun solved = RunProgram("solve '" + (Program.parent_path() / "Maze5.mze").string() + "'");
    EXPECT_EQ(solved.status, 0);
    EXPECT_FALSE(solved.out.empty());
}

TEST(MazeProgramTest, PlayReadsAMillionKeysFromStandardInput)
{
    const std::string level = "'" + (Program.parent_path() / "Maze1.mze").string() + "'";
    // Every key an arrow, so every key draws one frame after the level's start.
    const ProgramRun piped = RunProgram("play " + level + " --keys-file -", "head -c 1000000 /dev/zero | tr '\\0' U");
    EXPECT_EQ(piped.status, 0);
    EXPECT_NE(piped.out.find("\"frames\":1000001,"), std::string::npos) << piped.out;
    const ProgramRun few = RunProgram("play " + level + " --keys-file -", "printf 'RR\\nDD'");
    EXPECT_EQ(few.out, RunProgram("play " + level + " RRDD").out);
}

TEST(MazeProgramTest, AnalyzePrintsOneLineOfJsonAndSaysWhenItsBoundStoppedIt)
{
    const std::string level = "'" + (Program.parent_path() / "Maze2.mze").string() + "'";
    const ProgramRun analyzed = RunProgram("analyze " + level + " --json");
    EXPECT_EQ(analyzed.status, 0);
    EXPECT_EQ(analyzed.out.rfind("{\"solved\":true,\"par\":", 0), 0u) << analyzed.out;
    EXPECT_NE(analyzed.out.find("\"needs\":[\"keys\"]"), std::string::npos) << analyzed.out;
    EXPECT_EQ(analyzed.out.find('\n'), analyzed.out.size() - 1) << analyzed.out;

    const ProgramRun bounded = RunProgram("analyze " + level + " --max-states 3");
    EXPECT_EQ(bounded.status, 1);
    EXPECT_NE(bounded.out.find("a search stopped at its bound"), std::string::npos) << bounded.out;
    EXPECT_NE(bounded.out.find("needs: not known (the search stopped at its limit)\n"), std::string::npos)
        << bounded.out;
    EXPECT_EQ(RunProgram("analyze " + level + " --max-states").status, 2);
    EXPECT_EQ(RunProgram("analyze " + level + " --fast").status, 2);
}

TEST(MazeProgramTest, SearchesStopAtTheirMemoryBoundWithAPlainMessage)
{
    // Level 21's search needs far more than a bound of 4 MiB.
    const std::string level = "'" + (Program.parent_path() / "Maze21.mze").string() + "'";
    const ProgramRun solved = RunProgram("solve " + level + " --max-memory 4M");
    EXPECT_EQ(solved.status, 1);
    EXPECT_NE(solved.out.find("search stopped at the memory bound of 4 MiB after "), std::string::npos) << solved.out;
    const ProgramRun analyzed = RunProgram("analyze " + level + " --max-memory 4096K");
    EXPECT_EQ(analyzed.status, 1);
    EXPECT_NE(analyzed.out.find("par: unknown, no solution within "), std::string::npos) << analyzed.out;
    EXPECT_NE(analyzed.out.find("states, the memory bound was reached"), std::string::npos) << analyzed.out;
    for (const char* bad : {"0", "12Q", "M", "-5M"})
        EXPECT_EQ(RunProgram("solve " + level + " --max-memory " + bad).status, 2) << bad;
}

// Another program holds the output level with a shared lock (as `flock -s` does), and the level has two
// names, so it is rewritten in place: build gives up after its wait of 2 s with the message and status of a
// failed write, and the old level stays whole. Were it to wait for the lock, the 20 s limit would end it.
TEST(MazeProgramTest, BuildRefusesAnOutputLevelThatAnotherProgramKeepsLocked)
{
    std::string pattern = (fs::temp_directory_path() / "corridane-locked-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path source = folder / "level.lvl", out = folder / "out.mze";
    std::ofstream(source) << "floor #000000\nwall # 0\nmap\n#####\n#@.>#\n#####\n";
    std::ofstream(out) << "an old level\r\n";
    fs::create_hard_link(out, folder / "other-name.mze");
    const int held = ::open(out.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_SH), 0);

    const ProgramRun built =
        RunCommand("timeout 20 '" + Program.string() + "' build '" + source.string() + "' '" + out.string() + "' 2>&1");
    ::close(held);
    EXPECT_EQ(built.status, 2);
    EXPECT_EQ(built.out, "corridane-maze: cannot write " + out.string() + "\n");
    std::ifstream kept(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an old level\r\n");
    fs::remove_all(folder);
}

TEST(MazeProgramTest, TheBuiltPackDeeperHoldsTwelveLevelsWhoseSolutionsWinAtPar)
{
    const fs::path pack = Program.parent_path() / "packs" / "Deeper" / "Deeper.corridane-pack";
    const ProgramRun check = RunProgram("pack check '" + pack.string() + "'");
    EXPECT_EQ(check.status, 0) << check.out;
    std::istringstream lines(check.out);
    int levels = 0;
    for (std::string line; std::getline(lines, line);) {
        ++levels;
        EXPECT_EQ(line.find("{\"level\": " + std::to_string(levels) + ", \"title\": "), 0u) << line;
        EXPECT_NE(line.find("\"wins\": true"), std::string::npos) << line;
        const std::size_t keys = line.find("\"keys\": ");
        const std::size_t par = line.find(", \"par\": ");
        ASSERT_NE(par, std::string::npos) << line;
        EXPECT_EQ(line.substr(keys + 8, par - keys - 8) + "}", line.substr(par + 9)) << "not won at par: " << line;
    }
    EXPECT_EQ(levels, 12);
}

}  // namespace
