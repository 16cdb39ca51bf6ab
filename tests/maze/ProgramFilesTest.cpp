// Tests of where the program reads and writes its files, beside the executable or installed.
#include "maze/ProgramFiles.h"
#include "maze/modMap.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <string>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// SetUp builds an install prefix with a bin folder that is never created, a shipped folder holding
// title.pic and an empty custom folder, and a player's folder that does not exist yet.
class ProgramFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = MakeTemporaryFolder("corridane-files");
        ASSERT_FALSE(root.empty());
        bin = root / "prefix" / "bin";
        shipped = root / "prefix" / "share" / "corridane";
        player = root / "home" / ".local" / "share" / "corridane";
        fs::create_directories(shipped / "custom");
        Touch(shipped / "title.pic");
    }
    void TearDown() override { fs::remove_all(root); }

    static void Touch(const fs::path& path, const std::string& text = "x") { std::ofstream(path) << text; }

    // A level file whose first cell is code.
    static void WriteLevel(const fs::path& path, int code)
    {
        std::string text = std::to_string(code) + "\r\n";
        for (int i = 1; i < modMap::ValueCount; ++i) text += "0\r\n";
        Touch(path, text);
    }

    fs::path root;
    fs::path bin;
    fs::path shipped;
    fs::path player;
};

TEST_F(ProgramFilesTest, AFolderHoldingTheGamesFilesIsUsedAloneElseThePlayersOverTheShipped)
{
    // The shipped folder holds title.pic, so it becomes the only read folder and also receives
    // writes. The bin folder holds nothing, so reads try the player's folder first and then the
    // third argument.
    const ProgramFiles beside = ProgramFiles::ForExecutable(shipped, player, root / "elsewhere");
    EXPECT_EQ(beside.ReadFolders(), std::vector<fs::path>{shipped});
    EXPECT_EQ(beside.WritePath("Maze1.mze"), shipped / "Maze1.mze");
    EXPECT_FALSE(fs::exists(player)) << "nothing is made in the player's folder";

    const ProgramFiles installed = ProgramFiles::ForExecutable(bin, player, shipped);
    EXPECT_EQ(installed.ReadFolders(), (std::vector<fs::path>{player, shipped}));
}

TEST_F(ProgramFilesTest, InstalledFilesAreReadFromThePlayerFirstAndWrittenOnlyThere)
{
    const ProgramFiles files(player, shipped);
    // The player's folder has no title.pic yet, so the shipped copy is returned.
    EXPECT_EQ(files.ReadPath("title.pic"), shipped / "title.pic");
    EXPECT_EQ(files.ReadPath("missing.wav"), shipped / "missing.wav") << "a missing file is looked for where it ships";
    EXPECT_EQ(files.CustomFolder(), shipped / "custom");

    // The first WritePath call creates the player's folder.
    EXPECT_EQ(files.WritePath("Maze3.mze"), player / "Maze3.mze");
    EXPECT_TRUE(fs::is_directory(player)) << "the player's folder is made for the first write";
    Touch(player / "title.pic");
    EXPECT_EQ(files.ReadPath("title.pic"), player / "title.pic");
    EXPECT_EQ(files.CustomSaveFolder(), player / "custom");
    EXPECT_TRUE(fs::is_directory(player / "custom")) << "the player's custom folder is made for a save";
    // CustomFolder switches to the player's custom folder only once that folder holds a file.
    EXPECT_EQ(files.CustomFolder(), shipped / "custom") << "the player's custom folder is still empty";
    Touch(player / "custom" / "Mine.mze");
    EXPECT_EQ(files.CustomFolder(), player / "custom");
}

TEST_F(ProgramFilesTest, NumberedLevelsComeFromBothFoldersAndSavesGoToThePlayers)
{
    WriteLevel(shipped / "Maze1.mze", 11);
    WriteLevel(shipped / "Maze3.mze", 31);
    // The game is built directly on player and shipped folders, so loads check both and saves go
    // to the player's folder.
    modGame game{ProgramFiles(player, shipped)};
    modMap header(game);

    std::int16_t level = 3;
    ASSERT_EQ(header.LoadMaze(level), 0);
    EXPECT_EQ(game.Maze.At(0, 0), 31);
    game.Maze.Set(0, 0, 32);
    ASSERT_EQ(header.SaveMaze(level), 0);
    level = 7;
    ASSERT_EQ(header.SaveMaze(level), 0);

    EXPECT_TRUE(fs::exists(player / "Maze3.mze"));
    EXPECT_TRUE(fs::exists(player / "Maze7.mze"));
    EXPECT_FALSE(fs::exists(shipped / "Maze7.mze")) << "nothing is written where the game is installed";
    game.Maze.Set(0, 0, 0);
    level = 3;
    // The player's Maze3.mze now shadows the shipped one.
    ASSERT_EQ(header.LoadMaze(level), 0);
    EXPECT_EQ(game.Maze.At(0, 0), 32) << "the player's level 3 is the one played";

    // Level 3 exists in both folders and is listed once for each. The list is sorted because its
    // order across folders is not checked.
    std::vector<std::int16_t> levels = header.NumberedLevels();
    std::ranges::sort(levels);
    EXPECT_EQ(levels, (std::vector<std::int16_t>{1, 3, 3, 7}));
}

}  // namespace
}  // namespace corridane
