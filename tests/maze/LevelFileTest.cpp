// Tests of reading and writing level files through the maze header.
#include "maze/modMap.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder, which TearDown removes. The fixture's game is built
// from an empty path, so tests that save numbered levels first point game.Files at the folder.
class LevelFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = MakeTemporaryFolder("corridane-maze");
        // A fatal failure in SetUp skips the test body, so no test runs without a folder to work
        // in.
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string ReadBytes(const fs::path& path)
    {
        // Binary mode keeps each CR LF pair as written, so tests can compare the file byte for
        // byte with ToFileText.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteBytes(const fs::path& path, const std::string& bytes)
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the next line reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Splits only on CR LF pairs, so a bare LF stays inside a line. For "a\r\nb\r\n" the loop
        // yields {"a", "b"} and ends with start at 6, the text size.
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
            lines.push_back(text.substr(start, end - start));
        // Bytes after the last CR LF fail this check instead of forming a final line, so every
        // written value must end with CR LF.
        EXPECT_EQ(start, text.size()) << "text after the last CR LF";
        return lines;
    }
    // A level file whose values are the given ones followed by count - given.size() zeros.
    static std::string LevelText(const std::vector<std::string>& values, int count = modMap::ValueCount)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += (i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : "0") + "\r\n";
        return text;
    }
    // Marks every cell and field with values no file here contains, to see what a read changed.
    void FillSentinels(modMap& map)
    {
        game.Maze.Fill(7);
        map.Header.EntranceX = map.Header.EntranceY = map.Header.ExitX = map.Header.ExitY = 77;
        map.Header.lgMazeColor = 777;
        map.MapX = 31;
        map.MapY = -41;
    }
    static void ExpectHeader(const modMap& map, int entranceX, int entranceY, int exitX, int exitY, int colour)
    {
        EXPECT_EQ(map.Header.EntranceX, entranceX);
        EXPECT_EQ(map.Header.EntranceY, entranceY);
        EXPECT_EQ(map.Header.ExitX, exitX);
        EXPECT_EQ(map.Header.ExitY, exitY);
        EXPECT_EQ(map.Header.lgMazeColor, colour);
    }
    // Only file names are kept, so results compare directly with bare names such as "Maze4.mze".
    std::vector<fs::path> FolderEntries() const
    {
        std::vector<fs::path> entries;
        for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path().filename());
        return entries;
    }

    fs::path folder;
    modGame game{fs::path{}};
};

// Cells map to file lines by index x * 201 + y, so cell (0, 1) is index 1 and cell (1, 0) is index
// 201. The 40401 cells are followed by five header fields in the order entrance X, entrance Y,
// exit X, exit Y, colour, which makes 40406 lines.
TEST_F(LevelFileTest, SavedLevelReadsBackIntoAFreshHeaderUnchanged)
{
    game.Files = ProgramFiles(folder);
    game.Maze.Fill(-1);
    game.Maze.Set(0, 1, 1000);
    game.Maze.Set(1, 0, 25);
    game.Maze.Set(200, 200, -32768);
    modMap writer(game);
    writer.Header.EntranceX = writer.Header.EntranceY = 5;
    writer.Header.ExitX = writer.Header.ExitY = 10;
    writer.Header.lgMazeColor = 255;
    std::string path = (folder / "round").string();
    ASSERT_EQ(writer.SaveCustomMaze(path), 0);

    const auto lines = Lines(ReadBytes(path));
    ASSERT_EQ(lines.size(), 40406u);
    EXPECT_EQ(lines.front(), "-1");
    EXPECT_EQ(lines[1], "1000") << "cell (0, 1) is on line 2";
    EXPECT_EQ(lines[201], "25") << "cell (1, 0) is on line 202";
    EXPECT_EQ(lines[40400], "-32768");
    EXPECT_EQ((std::vector<std::string>(lines.end() - 5, lines.end())),
              (std::vector<std::string>{"5", "5", "10", "10", "255"}));

    modMap reader(game);
    FillSentinels(reader);
    ASSERT_EQ(reader.LoadCustomMaze(path), 0);
    ExpectHeader(reader, 5, 5, 10, 10, 255);
    // MapX and MapY are not stored in the file, so a load leaves the sentinels 31 and -41 in
    // place.
    EXPECT_EQ(reader.MapX, 31);
    EXPECT_EQ(reader.MapY, -41);
    EXPECT_EQ(game.Maze.At(0, 1), 1000);
    EXPECT_EQ(game.Maze.At(1, 0), 25);
    EXPECT_EQ(game.Maze.At(200, 200), -32768);
    EXPECT_EQ(game.Maze.At(100, 100), -1);
    EXPECT_EQ(ReadBytes(path), writer.ToFileText()) << "writing what was read gives the same bytes";
}

TEST_F(LevelFileTest, ExtremeFieldValuesAreWrittenInPlainDecimal)
{
    game.Files = ProgramFiles(folder);
    modMap map(game);
    map.Header.EntranceX = -32768;
    map.Header.ExitY = 32767;
    // The values -32768 and 32767 are the int16 limits, and -2147483647 - 1 is the lowest int32.
    // That value is written as a sum because the literal 2147483648 does not fit in int.
    map.Header.lgMazeColor = -2147483647 - 1;
    const auto lines = Lines(map.ToFileText());
    EXPECT_EQ(lines[0], "0");
    EXPECT_EQ(lines[40401], "-32768");
    EXPECT_EQ(lines[40404], "32767");
    EXPECT_EQ(lines[40405], "-2147483648");
    // SaveMaze and LoadMaze take the level number as an int16_t variable.
    std::int16_t level = 1;
    ASSERT_EQ(map.SaveMaze(level), 0);
    modMap reader(game);
    ASSERT_EQ(reader.LoadMaze(level), 0);
    ExpectHeader(reader, -32768, 0, 0, 32767, -2147483647 - 1);
}

// Only a lowercase ".mze" ending counts as already present, so "LEVEL.MZE" gains a second suffix.
// The path string is changed in place to the name actually written.
TEST_F(LevelFileTest, SaveCustomMazeEndsThePathWithMzeCaseSensitively)
{
    game.Files = ProgramFiles(folder);
    const std::pair<std::string, std::string> cases[] = {
        {"level", "level.mze"},
        {"level.mze", "level.mze"},
        {"LEVEL.MZE", "LEVEL.MZE.mze"},
        {"ab", "ab.mze"},
    };
    for (const auto& [given, expected] : cases) {
        std::string path = (folder / given).string();
        modMap map(game);
        ASSERT_EQ(map.SaveCustomMaze(path), 0) << given;
        EXPECT_EQ(path, (folder / expected).string());
        EXPECT_TRUE(fs::is_regular_file(folder / expected)) << expected;
    }
    // A relative name shorter than the suffix itself is saved into the current folder.
    std::string shortPath = "ab";
    const fs::path cwd = fs::current_path();
    fs::current_path(folder);
    modMap map(game);
    EXPECT_EQ(map.SaveCustomMaze(shortPath), 0);
    // The working folder is restored before TearDown removes the temporary folder that is current
    // here.
    fs::current_path(cwd);
    EXPECT_EQ(shortPath, "ab.mze");
}

TEST_F(LevelFileTest, NumberedLevelsLiveInTheProgramFolder)
{
    game.Files = ProgramFiles(folder);
    modMap map(game);
    EXPECT_EQ(map.LevelPath(3), folder / "Maze3.mze");
    EXPECT_EQ(map.LevelPath(0), folder / "Maze0.mze");
    // A negative level keeps its minus sign in the file name.
    EXPECT_EQ(map.LevelPath(-1), folder / "Maze-1.mze");

    WriteBytes(folder / "Maze-2.mze", LevelText({"42"}));
    std::int16_t level = -2;
    ASSERT_EQ(map.LoadMaze(level), 0);
    EXPECT_EQ(level, -2) << "the level number is only read";
    EXPECT_EQ(game.Maze.At(0, 0), 42);
    std::string custom = (folder / "Maze-2.mze").string();
    // A path that already ends in ".mze" comes back unchanged from LoadCustomMaze.
    EXPECT_EQ(map.LoadCustomMaze(custom), 0);
    EXPECT_EQ(custom, (folder / "Maze-2.mze").string());
}

TEST_F(LevelFileTest, TruncatedFileKeepsTheValuesReadBeforeTheEnd)
{
    // The 1000 values fill cells in index order. Columns x 0 to 3 take 4 * 201 = 804 values, and
    // column 4 takes the remaining 196 for y 0 to 195. The read returns 1, and the header keeps
    // its sentinels.
    std::vector<std::string> values(1000, "-5");
    const fs::path path = folder / "short.mze";
    WriteBytes(path, LevelText(values, 1000));
    modMap map(game);
    FillSentinels(map);
    std::string name = path.string();
    EXPECT_EQ(map.LoadCustomMaze(name), 1);
    for (int x = 0; x <= 200; ++x)
        for (int y = 0; y <= 200; ++y) {
            const bool read = x < 4 || (x == 4 && y < 196);
            ASSERT_EQ(game.Maze.At(x, y), read ? -5 : 7) << x << "," << y;
        }
    ExpectHeader(map, 77, 77, 77, 77, 777);

    WriteBytes(path, LevelText({"3"}));
    // A complete file written over the same path loads with 0 straight after the failed read.
    EXPECT_EQ(map.LoadCustomMaze(name), 0) << "the failed read left no file open or locked";
}

TEST_F(LevelFileTest, BadValuesStopTheReadWhereTheyStand)
{
    // Each file has good values up to the bad one at index 5 (a cell) or in a header field.
    struct Case {
        const char* what;
        int index;
        std::string bad;
    };
    // Index 5 is cell (0, 5). CellCount + 2 is the exit X field and CellCount + 4 is the colour,
    // so all cells are read before those two fail.
    const Case cases[] = {
        {"cell above 32767", 5, "40000"},
        {"cell below -32768", 5, "-32769"},
        {"letters", 5, "abc"},
        {"digits then letters", 5, "12abc"},
        {"fraction", 5, "1.5"},
        {"plus sign", 5, "+5"},
        {"double minus", 5, "--1"},
        {"lone minus", 5, "-"},
        {"tab before", 5, "\t3"},
        {"empty between commas", 5, ","},
        {"a million digits", 5, std::string(1000000, '9')},
        {"binary", 5, std::string("\x01\xff\x00\x7f", 4)},
        {"coordinate 32768", CellGrid::CellCount + 2, "32768"},
        {"colour above 32 bits", CellGrid::CellCount + 4, "2147483648"},
    };
    for (const Case& c : cases) {
        // The bad value is preceded by c.index copies of -3, and LevelText pads with zeros after
        // it.
        std::vector<std::string> values(static_cast<std::size_t>(c.index), "-3");
        values.push_back(c.bad);
        const fs::path path = folder / "bad.mze";
        WriteBytes(path, LevelText(values));
        modMap map(game);
        FillSentinels(map);
        std::string name = path.string();
        EXPECT_EQ(map.LoadCustomMaze(name), 1) << c.what;
        if (c.index == 5) {
            EXPECT_EQ(game.Maze.At(0, 4), -3) << c.what;
            EXPECT_EQ(game.Maze.At(0, 5), 7) << c.what << ": the bad cell keeps its value";
            EXPECT_EQ(game.Maze.At(200, 200), 7) << c.what;
            ExpectHeader(map, 77, 77, 77, 77, 777);
        } else {
            // Every cell and the entrance fields were read as -3 before the bad header value,
            // while the colour after it keeps its sentinel.
            EXPECT_EQ(game.Maze.At(200, 200), -3) << c.what;
            EXPECT_EQ(map.Header.EntranceX, -3) << c.what << ": fields before the bad one are stored";
            EXPECT_EQ(map.Header.lgMazeColor, 777) << c.what;
        }
        EXPECT_EQ(map.MapX, 31) << c.what;
    }
}

TEST_F(LevelFileTest, UnopenableOrEmptyFilesChangeNothing)
{
    // Each of the four names fails before any value is stored: a missing file, a folder with a
    // level's name, zero bytes, and only blanks and line ends.
    fs::create_directory(folder / "folder.mze");
    WriteBytes(folder / "empty.mze", "");
    WriteBytes(folder / "blanks.mze", " \r\n\r\n   ");
    for (const char* name : {"missing.mze", "folder.mze", "empty.mze", "blanks.mze"}) {
        modMap map(game);
        FillSentinels(map);
        std::string path = (folder / name).string();
        EXPECT_EQ(map.LoadCustomMaze(path), 1) << name;
        EXPECT_EQ(game.Maze.At(0, 0), 7) << name;
        ExpectHeader(map, 77, 77, 77, 77, 777);
    }
}

// The level tool names the line of a broken file from what this read reports, so the count and the line
// must be those of the value that failed, wherever it stands.
TEST_F(LevelFileTest, ReadingIntoAnyGridAndHeaderTellsWhereItStopped)
{
    constexpr int Cells = CellGrid::CellCount;
    const LevelHeader untouched{77, 77, 77, 77, 777};
    const std::vector<std::string> allCells(Cells, "-1");
    // The helper builds a file of every cell as -1 followed by the given header values, with no
    // zero padding because count equals values.size().
    auto then = [&allCells](std::vector<std::string> header) {
        std::vector<std::string> values = allCells;
        values.insert(values.end(), header.begin(), header.end());
        return LevelText(values, static_cast<int>(values.size()));
    };
    struct Case {
        const char* what;
        std::string text;
        int valuesRead;
        std::int64_t line;
        LevelHeader header;
    };
    const Case cases[] = {
        {"a bad cell after plain lines", LevelText(std::vector<std::string>(1000, "-1"), 1000) + "12x\r\n", 1000, 1001,
         untouched},
        {"blanks, bare line feeds and a bad value", "-1\n\n-1 7\r\nq\r\n", 3, 4, untouched},
        {"the file ends", "-1\r\n-1\r\n", 2, 3, untouched},
        {"a bad exit", then({"1", "2", "x"}), Cells + 2, Cells + 3, {1, 2, 77, 77, 777}},
        {"a colour beyond 32 bits", then({"1", "2", "3", "4", "2147483648"}), Cells + 4, Cells + 5, {1, 2, 3, 4, 777}},
        {"a whole level", then({"1", "2", "3", "4", "255"}), modMap::ValueCount, Cells + 6, {1, 2, 3, 4, 255}},
    };
    const fs::path path = folder / "level.mze";
    for (const Case& c : cases) {
        WriteBytes(path, c.text);
        CellGrid grid(7);
        LevelHeader header = untouched;
        // ReadLevelFile is static and fills the grid and header it is given. FileRead reports
        // whether the file opened, how many values were stored, and the line where reading
        // stopped.
        const modMap::FileRead read = modMap::ReadLevelFile(path, grid, header);
        EXPECT_TRUE(read.Opened) << c.what;
        EXPECT_EQ(read.ValuesRead, c.valuesRead) << c.what;
        EXPECT_EQ(read.Line, c.line) << c.what;
        EXPECT_EQ(read.Complete(), c.valuesRead == modMap::ValueCount) << c.what;
        EXPECT_EQ(grid.At(0, 0), -1) << c.what;
        // Cell (200, 200) is the last cell, so it changes from 7 only when every cell was read.
        EXPECT_EQ(grid.At(200, 200), c.valuesRead >= Cells ? -1 : 7) << c.what;
        EXPECT_TRUE(header == c.header) << c.what;
    }

    CellGrid grid(7);
    LevelHeader header = untouched;
    // A missing file reports Opened as false and writes nothing into the grid or header.
    const modMap::FileRead missing = modMap::ReadLevelFile(folder / "missing.mze", grid, header);
    EXPECT_FALSE(missing.Opened);
    EXPECT_EQ(missing.ValuesRead, 0);
    EXPECT_EQ(grid.At(0, 0), 7);
    EXPECT_TRUE(header == untouched);
}

TEST_F(LevelFileTest, ReaderToleratesLayoutTheWriterNeverProduces)
{
    // Leading blanks and bare line feeds, commas between values, and trailing text after the colour.
    std::string text = "  \n\n 11, 12,13\n";
    // The loop supplies every value from index 3 through the colour, all as -1. The "9" and
    // everything after it are therefore surplus, and the load succeeds without reading them.
    for (int i = 3; i < modMap::ValueCount; ++i) text += "-1\n";
    text += "9\r\nthis is never read\r\n\x01\x02";
    WriteBytes(folder / "loose.mze", text);
    modMap map(game);
    std::string path = (folder / "loose.mze").string();
    ASSERT_EQ(map.LoadCustomMaze(path), 0);
    EXPECT_EQ(game.Maze.At(0, 0), 11);
    EXPECT_EQ(game.Maze.At(0, 1), 12);
    EXPECT_EQ(game.Maze.At(0, 2), 13);
    ExpectHeader(map, -1, -1, -1, -1, -1);
}

TEST_F(LevelFileTest, LargeFileWithMixedLayoutsReadsEveryValue)
{
    // Padding of varying width makes the file several read buffers long, so values and line ends fall
    // across buffer boundaries in every position.
    std::string text;
    std::vector<std::int16_t> expected;
    for (int i = 0; i < CellGrid::CellCount; ++i) {
        // Because 7919 is odd, the values spread over the whole int16 range. For example, i = 0
        // gives -32768 and i = 1 gives -24849, and the largest product, about 320 million, still
        // fits in int.
        const int value = (i * 7919) % 65536 - 32768;
        expected.push_back(static_cast<std::int16_t>(value));
        // Each value gets 0 to 22 leading spaces. Every third value, where i % 3 is 0, ends with a
        // bare LF, and the rest end with CR LF.
        text += std::string(static_cast<std::size_t>(i % 23), ' ') + std::to_string(value) + (i % 3 ? "\r\n" : "\n");
    }
    // The colour is the lowest int32 and has no line end after it, so the read must accept a value
    // that ends the file.
    text += "1\r\n2\r\n3\r\n4\r\n-2147483648";
    // The text must exceed 2 * 256 * 1024 = 524288 bytes.
    ASSERT_GT(text.size(), 2u * 256 * 1024);
    WriteBytes(folder / "large.mze", text);
    modMap map(game);
    std::string path = (folder / "large.mze").string();
    ASSERT_EQ(map.LoadCustomMaze(path), 0);
    // Cells() order must match the file order of the values.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), game.Maze.Cells().begin()));
    ExpectHeader(map, 1, 2, 3, 4, -2147483647 - 1);
}

TEST_F(LevelFileTest, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    game.Files = ProgramFiles(folder);
    modMap map(game);
    std::int16_t level = 4;
    const std::string old = "the old level\r\n";
    WriteBytes(map.LevelPath(level), old);

    // A file size limit makes the write fail part way, as a full disk would.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, writing past the limit makes the write fail with an error instead
        // of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // A limit of 1000 bytes is far below the size of a 40406-line level file, so the save
        // fails part way.
        const rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // _Exit skips the test framework's and static cleanup in the copied process. The exit
        // status is the value SaveMaze returned.
        std::_Exit(map.SaveMaze(level));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "the failed save reports failure";
    EXPECT_EQ(ReadBytes(map.LevelPath(level)), old);
    // Only the old Maze4.mze remains, so the failed save left no partial or extra file.
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"Maze4.mze"});

    // A folder in the way and a missing folder fail too, leaving nothing behind.
    fs::create_directory(folder / "Maze5.mze");
    level = 5;
    EXPECT_EQ(map.SaveMaze(level), 1);
    EXPECT_TRUE(fs::is_directory(folder / "Maze5.mze"));
    std::string missing = (folder / "no" / "such.mze").string();
    EXPECT_EQ(map.SaveCustomMaze(missing), 1);
    // The two entries are Maze4.mze and the Maze5.mze folder, so nothing was created for either
    // failed save.
    EXPECT_EQ(FolderEntries().size(), 2u);

    level = 4;
    // Without the limit, the same save succeeds and replaces the old text with the full level.
    ASSERT_EQ(map.SaveMaze(level), 0);
    EXPECT_EQ(ReadBytes(map.LevelPath(level)), map.ToFileText());
}

}  // namespace
}  // namespace corridane
