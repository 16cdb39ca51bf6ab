// The editor's map kept between runs: what the end of a run writes, and what the next run's first opening
// makes of it.
#include "EditorFixture.h"
#include "editor/KeptEditorMap.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <new>

namespace corridane::editortest {
namespace {

namespace fs = std::filesystem;

class KeptMapTest : public EditorTest {
protected:
    // The next run of the program on the same folder: a grid, a history and an editor of its own.
    struct Run {
        explicit Run(const std::filesystem::path& folder, ScriptedEditorDialogs& dialogs)
            : game(folder), editor(game, SyntheticSheets(), dialogs, dialogs, history)
        {
        }
        modGame game;
        EditorHistory history;
        fEditMaze editor;
    };

    std::unique_ptr<Run> NextRun() { return std::make_unique<Run>(folder, dialogs); }
    fs::path KeptFile() const { return folder / KeptEditorMap::FileName; }

    static std::string ReadBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Keeps a painted map, as the end of a run does, and returns the file's bytes.
    std::string KeptBytes()
    {
        Open();
        editor.picMap_MouseDown(LeftButton, 0, Centre(7), Centre(3));
        editor.EndStep();
        EXPECT_TRUE(KeptEditorMap::Keep(game.Files, history));
        return ReadBytes(KeptFile());
    }

    // The next run's first opening finds no kept map: it reads level 1 and has nothing to undo.
    void ExpectAFreshRun(const char* what)
    {
        auto run = NextRun();
        run->editor.Form_Load();
        const auto opened = run->game.Maze.Cells();
        run->editor.Undo();
        EXPECT_TRUE(run->game.Maze.Cells() == opened) << what << ": nothing to undo";
        EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level1]") << what;
    }
};

TEST_F(KeptMapTest, TheNextRunsFirstOpeningIsOneStepThatUndoesToTheMapTheRunKept)
{
    LevelRows two;
    two.rows = {"K##", "#.#"};
    two.entranceX = 4;
    two.exitY = 6;
    two.colour = 0x224466;
    WriteLevel(2, two);
    WriteLevel(1, LevelRows{});
    Open();
    dialogs.inputAnswers = {"2"};
    editor.mnuLoad_Click();
    editor.picMap_MouseDown(LeftButton, 0, Centre(7), Centre(3));  // under way when the run ends
    const auto keptCells = game.Maze.Cells();
    editor.EndStep();
    ASSERT_TRUE(KeptEditorMap::Keep(game.Files, history));
    const auto level1 = CellGrid(-1).Cells();  // all floor

    auto run = NextRun();
    run->editor.Form_Load();
    EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level1]");
    EXPECT_TRUE(run->game.Maze.Cells() == level1) << "the first opening reads level 1 as always";
    run->editor.Undo();
    EXPECT_TRUE(run->game.Maze.Cells() == keptCells);
    EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level2]");
    EXPECT_EQ(run->editor.Header().Header.EntranceX, 4);
    EXPECT_EQ(run->editor.Header().Header.ExitY, 6);
    EXPECT_EQ(run->editor.SwatchColor(), 0x224466);
    run->editor.Undo();
    EXPECT_TRUE(run->game.Maze.Cells() == keptCells) << "nothing before the kept map";
    run->editor.Redo();
    EXPECT_TRUE(run->game.Maze.Cells() == level1);
    EXPECT_EQ(run->editor.Caption(), "Maze Editor [Level1]");

    // A run that never opens the editor keeps nothing and leaves the file as it was.
    const auto written = std::filesystem::last_write_time(KeptFile());
    auto idle = NextRun();
    EXPECT_TRUE(KeptEditorMap::Keep(idle->game.Files, idle->history));
    EXPECT_EQ(std::filesystem::last_write_time(KeptFile()), written);
}

// The end of a run keeps the designer's work that no save has written, and nothing else: a map as a load gave
// it or as a save wrote it never replaces the map an earlier run kept. The drawing is one cell painted on
// level 1; the earlier run's map is another.
TEST_F(KeptMapTest, TheEndOfARunKeepsOnlyWorkThatNoSaveHasWritten)
{
    LevelRows two;
    two.rows = {"K##"};
    WriteLevel(2, two);
    WriteLevel(1, LevelRows{});
    const std::string earlier = KeptBytes();  // (7, 3) painted
    ASSERT_TRUE(KeptEditorMap::Read(game.Files)->Level.Cells.At(7, 3) != CellCode::Floor);

    struct Case {
        const char* name;
        std::function<void(fEditMaze&)> session;  // after the run's first opening of the editor
        const char* keptCaption;                  // nothing when the earlier run's map stays
    };
    const auto draw = [](fEditMaze& editor) {
        editor.picMap_MouseDown(LeftButton, 0, Centre(4), Centre(4));
        editor.picMap_MouseUp();
    };
    const auto load = [this](fEditMaze& editor, const char* level) {
        dialogs.inputAnswers = {level};
        editor.mnuLoad_Click();
    };
    const Case cases[] = {
        {"the editor opened and closed", [](fEditMaze& editor) { editor.Form_Unload(); }, nullptr},
        {"level 2 loaded and left as it was", [&](fEditMaze& editor) { load(editor, "2"); }, nullptr},
        {"a drawing", draw, "Maze Editor [Level1]"},
        {"a drawing, then level 2 loaded over it",
         [&](fEditMaze& editor) {
             draw(editor);
             load(editor, "2");
         },
         "Maze Editor [Level1]"},
        {"a drawing, then a load that fails",
         [&](fEditMaze& editor) {
             draw(editor);
             load(editor, "9");
         },
         "Maze Editor [Level9]"},
        {"a drawing saved as level 3",
         [&](fEditMaze& editor) {
             draw(editor);
             dialogs.inputAnswers = {"3"};
             dialogs.yesNoAnswers = {true};
             editor.mnuSave_Click();
         },
         nullptr},
        {"a drawing saved, then undone and redone",
         [&](fEditMaze& editor) {
             draw(editor);
             dialogs.inputAnswers = {"3"};
             dialogs.yesNoAnswers = {true};
             editor.mnuSave_Click();
             editor.Undo();
             editor.Redo();
         },
         nullptr},
        {"a drawing undone",
         [&](fEditMaze& editor) {
             draw(editor);
             editor.Undo();
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(KeptFile(), std::ios::binary | std::ios::trunc) << earlier;
        auto run = NextRun();
        run->editor.Form_Load();
        c.session(run->editor);
        run->editor.EndStep();  // as the program's end does
        ASSERT_TRUE(KeptEditorMap::Keep(run->game.Files, run->history));

        const auto kept = KeptEditorMap::Read(run->game.Files);
        ASSERT_NE(kept, nullptr);
        if (c.keptCaption) {
            EXPECT_NE(kept->Level.Cells.At(4, 4), CellCode::Floor) << "the drawing";
            EXPECT_EQ(kept->Level.Cells.At(7, 3), CellCode::Floor) << "on level 1 as it was read";
            EXPECT_EQ(kept->Caption, c.keptCaption);
        } else {
            EXPECT_TRUE(ReadBytes(KeptFile()) == earlier) << "the earlier run's map was replaced";
        }
    }
}

// The program's end closes the editor first (its closing steps put a fresh header in place) and then keeps
// the map: the entrance, exit and floor colour kept are those the editor showed, not the fresh header's.
TEST_F(KeptMapTest, AMapKeptAfterTheEditorClosedHasTheHeaderItShowed)
{
    LevelRows two;
    two.rows = {"K##"};
    two.entranceX = 4;
    two.entranceY = 5;
    two.exitX = 6;
    two.exitY = 7;
    two.colour = 0x224466;
    WriteLevel(2, two);
    WriteLevel(1, LevelRows{});
    Open();
    dialogs.inputAnswers = {"2"};
    editor.mnuLoad_Click();
    editor.picMap_MouseDown(LeftButton, 0, Centre(7), Centre(3));
    const auto shownCells = game.Maze.Cells();
    editor.Form_Unload();
    game.Maze.Fill(9000);  // the game reads a level of its own meanwhile
    editor.EndStep();      // as the program's end does with the editor it still holds
    ASSERT_TRUE(KeptEditorMap::Keep(game.Files, history));

    const auto kept = KeptEditorMap::Read(game.Files);
    ASSERT_NE(kept, nullptr);
    const LevelHeader& header = kept->Level.Header;
    EXPECT_EQ(header.EntranceX, 4);
    EXPECT_EQ(header.EntranceY, 5);
    EXPECT_EQ(header.ExitX, 6);
    EXPECT_EQ(header.ExitY, 7);
    EXPECT_EQ(header.lgMazeColor, 0x224466);
    EXPECT_TRUE(kept->Level.Cells.Cells() == shownCells);
    EXPECT_EQ(kept->Caption, "Maze Editor [Level2]");
}

// A damaged file opens the editor as a fresh run would, and is moved aside whole (never lost to the map the
// run keeps at its end), each under a name of its own.
TEST_F(KeptMapTest, ADamagedFileIsIgnoredAndMovedAside)
{
    const std::string whole = KeptBytes();
    const std::pair<const char*, std::string> damages[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"a value out of range", "99999\r\n" + whole.substr(whole.find('\n') + 1)},
        {"empty", ""},
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        const auto& [what, bytes] = damages[i];
        std::ofstream(KeptFile(), std::ios::binary | std::ios::trunc) << bytes;
        ExpectAFreshRun(what);
        EXPECT_FALSE(fs::exists(KeptFile())) << what;
        const std::string aside = "editor-map.mze.damaged" + (i == 0 ? std::string() : "." + std::to_string(i + 1));
        EXPECT_EQ(ReadBytes(folder / aside), bytes) << what;
    }
    fs::create_directory(KeptFile());
    ExpectAFreshRun("a folder");
    EXPECT_TRUE(fs::is_directory(folder / "editor-map.mze.damaged.4"));
    ExpectAFreshRun("missing");
}

// Installed, the kept map is the player's: a file of that name among the shipped files is no kept map of theirs.
TEST_F(KeptMapTest, TheKeptMapIsReadFromThePlayersFolderOnly)
{
    const std::string map = KeptBytes();
    const fs::path player = folder / "data";
    const fs::path shipped = folder / "share";
    fs::create_directories(shipped);
    fs::rename(KeptFile(), shipped / KeptEditorMap::FileName);
    const ProgramFiles installed(player, shipped);
    EXPECT_EQ(KeptEditorMap::Read(installed), nullptr) << "the shipped decoy was read";
    EXPECT_EQ(ReadBytes(shipped / KeptEditorMap::FileName), map) << "the shipped file is left alone";

    fs::create_directories(player);
    std::ofstream(player / KeptEditorMap::FileName, std::ios::binary) << map;
    EXPECT_NE(KeptEditorMap::Read(installed), nullptr);
}

// Only what the format holds is read: the level's values and the caption's line. Whatever follows, here a hole
// of 64 GiB that the file system keeps as nothing, is never read: the map is read in a child process whose
// memory is bounded to 512 MiB more than it had, so reading on to the end fails there and nowhere else.
TEST_F(KeptMapTest, TextAfterTheCaptionIsNeverRead)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the bound leaves";
#endif
    const std::string map = KeptBytes();
    ASSERT_TRUE(map.ends_with("Maze Editor [Level1]\r\n"));
    std::ofstream(KeptFile(), std::ios::binary | std::ios::app) << "Maze Editor [Level9]\r\nmore text\r\n";
    ASSERT_EQ(::truncate(KeptFile().c_str(), off_t{64} << 30), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t bound = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (512u << 20);
        const rlimit memory{bound, bound};
        if (pages == 0 || ::setrlimit(RLIMIT_AS, &memory) != 0) std::_Exit(2);
        try {
            const auto kept = KeptEditorMap::Read(game.Files);
            std::_Exit(kept && kept->Caption == "Maze Editor [Level1]" ? 0 : 1);
        } catch (const std::bad_alloc&) {
            std::_Exit(3);
        }
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the child ended with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status))
        << " (1: no map or another caption, 3: out of memory)";

    // A caption line longer than any caption is none.
    std::ofstream(KeptFile(), std::ios::binary | std::ios::trunc)
        << map.substr(0, map.size() - 2) << std::string(KeptEditorMap::MostCaptionBytes, 'x') << "]\r\n";
    const auto uncaptioned = KeptEditorMap::Read(game.Files);
    ASSERT_NE(uncaptioned, nullptr);
    EXPECT_EQ(uncaptioned->Caption, "");
}

// editor-map.mze as a symbolic link is never read through, and keeping the map replaces the link itself: what
// the link names, in or out of the folder, is left as it was.
TEST_F(KeptMapTest, ASymbolicLinkInThePlaceOfTheKeptMapIsReplacedNeverFollowed)
{
    const std::string map = KeptBytes();
    const fs::path outside = folder / "elsewhere";
    fs::create_directory(outside);
    std::ofstream(outside / "map.mze", std::ios::binary) << map;
    for (const fs::path& target : {outside / "map.mze", outside / "made-by-keeping.mze"}) {
        SCOPED_TRACE(target.filename().string());
        fs::remove(KeptFile());
        fs::create_symlink(target, KeptFile());
        EXPECT_EQ(KeptEditorMap::Read(game.Files), nullptr) << "read through the link";
        EXPECT_TRUE(fs::is_symlink(KeptFile())) << "a link is no damaged map to move aside";
        ASSERT_TRUE(KeptEditorMap::Keep(game.Files, history));
        EXPECT_FALSE(fs::is_symlink(KeptFile()));
        EXPECT_EQ(ReadBytes(KeptFile()), map);
    }
    EXPECT_EQ(ReadBytes(outside / "map.mze"), map);
    EXPECT_FALSE(fs::exists(outside / "made-by-keeping.mze"));
}

}  // namespace
}  // namespace corridane::editortest
