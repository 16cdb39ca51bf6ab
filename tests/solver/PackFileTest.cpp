// Tests of the pack file's one reader and its writer: a good pack read whole, each kind of broken pack refused
// at its line, and a written pack read back the same.
#include "LevelFixture.h"

#include "solver/PackFile.h"

#include <filesystem>

namespace corridane {
namespace {

const std::string PackRoom = RoomSource("#####\n#@.>#\n#####\n");  // won by "RR"
const std::string PackHeader = "Pack Tiny\nAuthor Ann Example\n";

// One level block: its Title, the seven lines PackRoom spans, then its Solution, so nine lines.
// The 201-level case below counts on that.
std::string PackLevelText(const std::string& title, const std::string& solution = "RR")
{
    return "Title " + title + "\n" + PackRoom + "Solution " + solution + "\n";
}

using PackFileTest = LevelFixture;

TEST_F(PackFileTest, ReadsTheHeaderAndEachLevelWithItsLine)
{
    // A byte order mark, a leading comment, CRLF line ends, padding spaces, and blank or comment
    // lines between levels must all be accepted. The padded Pack value comes back trimmed to "Tiny
    // Rooms".
    const std::string text =
        "\xEF\xBB\xBF; a comment before the header\r\n"
        "Pack  Tiny Rooms  \r\nAuthor Ann Example\r\nLicence CC0-1.0\r\nVersion 2\r\n"
        "Description Two rooms, één sentence.\r\n\r\n"
        "Title The First\r\n" +
        PackRoom + "Solution RR\r\n\r\n; between levels\r\nTitle Second\n" + PackRoom + "Solution TRR\n";
    const PackReadResult read = PackFile::Parse(text);
    ASSERT_TRUE(read.Pack) << read.ErrorLine << ": " << read.Error;
    const LevelPack& pack = *read.Pack;
    EXPECT_EQ(pack.Name, "Tiny Rooms");
    EXPECT_EQ(pack.Author, "Ann Example");
    EXPECT_EQ(pack.Licence, "CC0-1.0");
    EXPECT_EQ(pack.Version, "2");
    EXPECT_EQ(pack.Description, "Two rooms, één sentence.");
    ASSERT_EQ(pack.Levels.size(), 2u);
    EXPECT_EQ(pack.Levels[0].Title, "The First");
    EXPECT_EQ(pack.Levels[0].Line, 8);
    EXPECT_EQ(pack.Levels[0].Solution, "RR");
    EXPECT_EQ(pack.Levels[0].Source, PackRoom);
    EXPECT_EQ(pack.Levels[1].Line, 19);
    EXPECT_EQ(pack.Levels[1].Solution, "TRR");
    const LevelData room = Parse(PackRoom);
    for (const PackLevel& level : pack.Levels) {
        // Both levels hold the same room, so each parsed level must match the room parsed alone.
        // With the room's top left at board cell (20, 20), these are its corner wall and the cell
        // marked '@'.
        EXPECT_EQ(level.Level.Header, room.Header);
        EXPECT_EQ(level.Level.Cells.At(21, 21), room.Cells.At(21, 21));
        EXPECT_EQ(level.Level.Cells.At(20, 20), room.Cells.At(20, 20));
    }
}

TEST_F(PackFileTest, RefusesABrokenPackAtItsLineWithTheReason)
{
    std::string twoHundredAndOne = PackHeader;
    for (int i = 1; i <= 201; ++i) twoHundredAndOne += PackLevelText("Room " + std::to_string(i));
    struct Case {
        std::string text;
        std::int64_t line;
        std::string reason;
    };
    const Case cases[] = {
        {"", 1, "starts with its 'Pack' line"},
        {"Author Ann\nPack Tiny\n", 1, "starts with its 'Pack' line"},
        {"Pack\nAuthor Ann\n", 1, "'Pack' needs a value"},
        {"Pack a/b\nAuthor Ann\n", 1, "'/'"},
        {"Pack ..\nAuthor Ann\n", 1, "starts with '.'"},
        {"Pack " + std::string(65, 'n') + "\n", 1, "longer than 64 bytes"},
        {PackHeader + "Author Bob\n", 3, "a second 'Author' line"},
        {PackHeader + "License MIT\n", 3, "unknown keyword 'License'"},
        {PackHeader + "Description tab\there\n", 3, "control character"},
        {"Pack Tiny\n" + PackLevelText("A"), 2, "no 'Author' line"},
        {PackHeader + "\n", 3, "holds no level"},
        {PackHeader + "Title\n" + PackRoom + "Solution RR\n", 3, "'Title' needs a value"},
        {PackHeader + "Title Caf\xE9\n" + PackRoom + "Solution RR\n", 3, "not UTF-8"},
        {PackHeader + "Title A\n" + PackRoom, 3, "no 'Solution' line"},
        {PackHeader + "Title A\n" + PackRoom + PackLevelText("B"), 11, "the level of line 3 has no 'Solution'"},
        {PackHeader + PackLevelText("A", "RX"), 11, "only the letters U D L R B T"},
        {PackHeader + PackLevelText("A", "R R"), 11, "only the letters U D L R B T"},
        {PackHeader + "Title A\nfloor #000000\nmap\n@.%>\nSolution RRR\n", 6, "unknown map character '%'"},
        {PackHeader + "Title A\nmap\n@.>\nSolution RR\n", 4, "no 'floor #RRGGBB' line"},
        {PackHeader + PackLevelText("A") + "Author Bob\n", 12, "expected 'Title' or the end"},
        {PackHeader + PackLevelText("A") + "#####\n", 12, "expected 'Title' or the end"},
        {twoHundredAndOne, 2 + 200 * 9 + 1, "at most 200 levels"},
    };
    for (const Case& c : cases) {
        const PackReadResult read = PackFile::Parse(c.text);
        // Each case must give no pack, the listed line, and an error whose text contains the
        // reason.
        EXPECT_FALSE(read.Pack) << c.reason;
        EXPECT_EQ(read.ErrorLine, c.line) << c.reason << ": " << read.Error;
        EXPECT_NE(read.Error.find(c.reason), std::string::npos) << read.Error;
    }
}

TEST_F(PackFileTest, AWrittenPackReadsBackTheSame)
{
    LevelPack pack;
    pack.Name = "Round Trip";
    pack.Author = "Ann Example";
    pack.Description = "One room.";
    // The fields go in order Title, Source, Level, Solution, Line. The Line given here is 0 and is
    // not compared after reading.
    pack.Levels.push_back({"Only", PackRoom, Parse(PackRoom), "RR", 0});
    // This source starts with a comment, lacks its last line end and carries an empty Level.
    // Reading it back adds the line end and gives a Level parsed from the source, equal to the
    // first room's.
    pack.Levels.push_back({"Again", "; no final line end\n" + PackRoom.substr(0, PackRoom.size() - 1), {}, "TRR", 0});
    const auto path = folder / "round.corridane-pack";
    // Write returns no message when it succeeds.
    ASSERT_EQ(PackFile::Write(pack, path), std::nullopt);
    const PackReadResult read = PackFile::Read(path);
    ASSERT_TRUE(read.Pack) << read.ErrorLine << ": " << read.Error;
    EXPECT_EQ(read.Pack->Name, pack.Name);
    EXPECT_EQ(read.Pack->Author, pack.Author);
    // A Licence that was never set reads back empty.
    EXPECT_EQ(read.Pack->Licence, "");
    EXPECT_EQ(read.Pack->Description, pack.Description);
    ASSERT_EQ(read.Pack->Levels.size(), 2u);
    EXPECT_EQ(read.Pack->Levels[0].Source, PackRoom);
    EXPECT_EQ(read.Pack->Levels[1].Source, "; no final line end\n" + PackRoom);
    EXPECT_EQ(read.Pack->Levels[1].Title, "Again");
    EXPECT_EQ(read.Pack->Levels[1].Solution, "TRR");
    EXPECT_EQ(read.Pack->Levels[1].Level.Header, pack.Levels[0].Level.Header);
}

TEST_F(PackFileTest, WritesNothingThatTheReaderWouldRefuse)
{
    LevelPack pack;
    pack.Name = "a/b";
    pack.Author = "Ann";
    pack.Levels.push_back({"Only", PackRoom, {}, "RR", 0});
    const auto path = folder / "bad.corridane-pack";
    // Write refuses a name the reader would refuse, using the reader's wording and line number.
    const auto badName = PackFile::Write(pack, path);
    ASSERT_TRUE(badName);
    EXPECT_NE(badName->find("line 1: the pack's name holds '/'"), std::string::npos) << *badName;
    pack.Name = "Fine";
    // With the name fixed, an empty Solution is refused in turn.
    pack.Levels[0].Solution = "";
    const auto noSolution = PackFile::Write(pack, path);
    ASSERT_TRUE(noSolution);
    EXPECT_NE(noSolution->find("no 'Solution' line"), std::string::npos) << *noSolution;
    // Neither refusal leaves a file at the path.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PackFileTest, AFileThatCannotBeReadFailsOnNoLine)
{
    // A folder with a pack's name, which reading must refuse.
    std::filesystem::create_directory(folder / "folder.corridane-pack");
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    const Case cases[] = {{folder / "missing.corridane-pack", "no such file"},
                          {folder / "folder.corridane-pack", "it is a folder"}};
    for (const Case& c : cases) {
        const PackReadResult read = PackFile::Read(c.path);
        EXPECT_FALSE(read.Pack);
        EXPECT_EQ(read.ErrorLine, 0);
        EXPECT_EQ(read.Error, "cannot read " + c.path.string() + ": " + c.reason);
    }
}

}  // namespace
}  // namespace corridane
