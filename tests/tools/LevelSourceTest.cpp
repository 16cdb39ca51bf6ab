// Tests of the designers' text form of a level.
#include "LevelFixture.h"

#include "maze/Maze.h"

namespace corridane {
namespace {

using LevelSourceTest = LevelFixture;

// With "at 10 20" the map's first character lands on (10, 20), so column c of map row r is cell
// (10 + c, 20 + r): the '$' in column 3 of row 0 is (13, 20), the '@' in column 1 is (11, 20) and
// the '>' in column 2 of row 1 is (12, 21).
TEST_F(LevelSourceTest, PlacesTheMapAtItsOriginAndLeavesTheRestOfTheBoardFloor)
{
    const LevelData level = Parse(
        "title A test\n"
        "; a comment\n"
        "floor #102030\n"
        "at 10 20\n"
        "wall # 75\n"
        "map\n"
        "#@.$\n"
        "# >*\n");
    // Both '#' characters sit in map column 0, and the wall line gives '#' the code 75.
    EXPECT_EQ(level.Cells.At(10, 20), 75);
    EXPECT_EQ(level.Cells.At(10, 21), 75);
    EXPECT_EQ(level.Cells.At(13, 20), CellCode::MoveableBox);
    EXPECT_EQ(level.Cells.At(13, 21), CellCode::Explosive);
    // The cells under '@', '>' and the blank are floor, and so is every cell outside the 4 by 2
    // map: (14, 20) is just right of it and (10, 22) just below it.
    for (const auto& [x, y] : {std::pair{11, 20}, {12, 20}, {11, 21}, {12, 21}, {0, 0}, {14, 20}, {10, 22}, {200, 200}})
        EXPECT_EQ(level.Cells.At(x, y), CellCode::Floor) << x << ", " << y;
    EXPECT_EQ(level.Header.EntranceX, 11);
    EXPECT_EQ(level.Header.EntranceY, 20);
    EXPECT_EQ(level.Header.ExitX, 12);
    EXPECT_EQ(level.Header.ExitY, 21);
    // "#102030" is stored with its three pairs reversed: 0x30 lands in the top byte and 0x10 in
    // the low byte, giving 0x302010.
    EXPECT_EQ(level.Header.lgMazeColor, 0x30 * 65536 + 0x20 * 256 + 0x10);  // blue, green, red
}

TEST_F(LevelSourceTest, EveryItemCharacterHasItsCellCode)
{
    // The map has no '@' or '>', so the entrance and exit come only from their own lines. With no
    // 'at' line the map row is read into row 0 from column 0.
    const LevelData level = Parse("floor #000000\nentrance 0 5\nexit 1 5\nmap\nBbRrGgYy$*^&\n");
    // The twelve characters take the codes 1000 to 12000, in steps of 1000, in the order they are
    // written.
    const std::int16_t expected[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000};
    for (int x = 0; x < 12; ++x) EXPECT_EQ(level.Cells.At(x, 0), expected[x]) << "column " << x;
    EXPECT_EQ(level.Header.EntranceX, 0);
    EXPECT_EQ(level.Header.ExitY, 5);
}

TEST_F(LevelSourceTest, ReportsTheFirstFaultWithItsLine)
{
    struct Case {
        const char* source;
        int line;
        const char* message;
    };
    // Board cells run from 0 to 200, so with "at 199 0" the third map character falls on x = 201.
    // '#' is only a map character once a wall line has defined it. Wall codes must be multiples of
    // 25 from 0 to 550.
    const Case cases[] = {
        {"floor #000000\nmap\n@>Q\n", 3, "unknown map character 'Q'"},
        {"floor #000000\ncolour 3\n", 2, "unknown keyword 'colour'"},
        {"floor #00000\n", 1, "expected 'floor #RRGGBB'"},
        {"floor #0000zz\n", 1, "expected 'floor #RRGGBB'"},
        {"floor #-1-1-1\n", 1, "expected 'floor #RRGGBB'"},
        {"map\n@>\n", 1, "no 'floor #RRGGBB' line"},
        {"floor #000000\nmap\n@.\n", 3, "no exit"},
        {"floor #000000\nmap\n>\n\n", 4, "no entrance"},
        {"floor #000000\nentrance 1 1\nmap\n@>\n", 4, "a second entrance (the first is on line 2)"},
        {"floor #000000\nmap\n@>@\n", 3, "a second entrance"},
        {"floor #000000\nexit 3 201\n", 2, "expected 'exit X Y' with X and Y from 0 to 200"},
        {"floor #000000\nat 199 0\nmap\n@>.#\n", 4, "unknown map character '#'"},
        {"floor #000000\nat 199 0\nwall # 0\nmap\n@>#\n", 5, "the map runs off the board at cell (201, 0)"},
        {"floor #000000\nat 0 200\nmap\n@>\n$\n", 5, "the map runs off the board at cell (0, 201)"},
        {"floor #000000\nwall # 30\n", 2, "wall code 30 is not one of 0, 25, ..., 550"},
        {"floor #000000\nwall # 575\n", 2, "wall code 575"},
        {"floor #000000\nwall $ 25\n", 2, "character '$' already has a meaning"},
        {"floor #000000\nwall # 25\nwall # 50\n", 3, "character '#' already has a meaning"},
        {"floor #000000\nwall ## 25\n", 2, "expected 'wall C CODE'"},
        {"floor #000000\nteaches keys walls\n", 2, "'teaches' takes only the words keys, boxes and bombs"},
        {"floor #000000\nteaches\nteaches bombs\n", 3, "a second 'teaches' line"},
    };
    // Each message is matched as a substring, so a case may give only the start of a longer
    // message, as "wall code 575" does.
    for (const Case& c : cases) {
        const LevelSourceResult result = LevelSource::Parse(c.source);
        EXPECT_FALSE(result.Level) << c.source;
        EXPECT_EQ(result.ErrorLine, c.line) << c.source;
        EXPECT_NE(result.Error.find(c.message), std::string::npos) << c.source << " gave: " << result.Error;
    }
}

// A quoted line is cut to its first 80 characters, with "..." added only when more followed. A
// byte outside printable ASCII is written as \x and two lowercase hex digits, and only the first
// such byte is quoted.
TEST_F(LevelSourceTest, AnErrorQuotesAtMostEightyCharactersOfItsLineAndNoControlBytes)
{
    const std::string eighty(80, 'k');
    struct Case {
        std::string source;
        std::string error;
    };
    // The keyword is the first word, so in "\x7f\tfloor" the tab ends it after the single byte
    // 0x7f.
    const Case cases[] = {
        {"floor #000000\n" + std::string(1'000'000, 'k') + " 1 2\n", "unknown keyword '" + eighty + "'..."},
        {"floor #000000\n" + eighty + "\n", "unknown keyword '" + eighty + "'"},
        {"floor #000000\nmap\n@>\x1b[2J\n", "unknown map character '\\x1b'"},
        {"floor #000000\nmap\n@>\xc3\xa9\n", "unknown map character '\\xc3'"},
        {"\x7f\tfloor\n", "unknown keyword '\\x7f'"},
        {"floor #000000\nwall @ 25\n", "character '@' already has a meaning"},
    };
    for (const Case& c : cases) {
        const LevelSourceResult result = LevelSource::Parse(c.source);
        EXPECT_FALSE(result.Level);
        // Unlike the cases above, the whole error text must match here, quotes and "..." included.
        EXPECT_EQ(result.Error, c.error);
    }
}

// No teaches line leaves Teaches empty, while a bare "teaches" gives a set with no names. Names
// come out as "keys boxes bombs" whatever order they are written in. Repeats collapse, and spaces
// or tabs separate the words.
TEST_F(LevelSourceTest, TheTeachesLineNamesItsMechanicsInAnyOrder)
{
    struct Case {
        const char* line;
        std::optional<std::string> names;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"teaches\n", ""},
        {"teaches bombs keys\n", "keys bombs"},
        {"teaches  boxes\tboxes\n", "boxes"},
    };
    for (const Case& c : cases) {
        const LevelSourceResult result = LevelSource::Parse(std::string("floor #000000\n") + c.line + "map\n@>\n");
        ASSERT_TRUE(result.Level) << c.line << result.Error;
        EXPECT_EQ(result.Teaches ? std::optional(result.Teaches->Names()) : std::nullopt, c.names) << c.line;
    }
}

// The space in row 0 and the empty second row are floor, "\r\n" ends a line like "\n", and in "
// >#" the exit lands at (2, 2). Wall code 0 is distinct from floor.
TEST_F(LevelSourceTest, MapBlanksAndShortRowsAreFloorAndWindowsLineEndsAreAccepted)
{
    const LevelData level = Parse("floor #000000\r\nwall # 0\r\nmap\r\n# @\r\n\r\n  >#\r\n");
    EXPECT_EQ(level.Cells.At(0, 0), 0);
    EXPECT_EQ(level.Cells.At(1, 0), CellCode::Floor);
    EXPECT_EQ(level.Cells.At(0, 1), CellCode::Floor);
    EXPECT_EQ(level.Cells.At(3, 2), 0);
    EXPECT_EQ(level.Header.ExitX, 2);
    EXPECT_EQ(level.Header.ExitY, 2);
}

}  // namespace
}  // namespace corridane

namespace corridane {
namespace {

// Compares the headers and then every cell of the board. Each code is raised to at least -1, so
// two different negative codes (such as -7 and -1) count as equal.
bool SameLevel(const LevelData& a, const LevelData& b)
{
    if (!(a.Header == b.Header)) return false;
    for (int y = 0; y < CellGrid::Size; ++y)
        for (int x = 0; x < CellGrid::Size; ++x)
            if (std::max<std::int16_t>(*a.Cells.At(x, y), -1) != std::max<std::int16_t>(*b.Cells.At(x, y), -1))
                return false;
    return true;
}

// Each level is written, read back and compared, covering three cases: an entrance moved onto a
// wall, an exit on the entrance cell, and an empty board whose exit sits on the last column, 200.
TEST_F(LevelSourceTest, AWrittenSourceReadsBackAsTheSameLevel)
{
    LevelData onAWall = Parse("floor #a0b1c2\nat 3 7\nwall # 0\nwall H 550\nmap\n#######\n#@.r.R>H\n#$*^&B#\n");
    onAWall.Header.EntranceX = 3;  // the entrance on a wall, the exit beside it: no marks, both as lines
    onAWall.Header.ExitX = 4;
    onAWall.Header.ExitY = 7;
    LevelData sameCell = Parse(RoomSource("#####\n#@.>#\n#####\n"));
    sameCell.Header.ExitX = sameCell.Header.EntranceX;
    sameCell.Cells.Set(22, 21, -7);  // any negative code is floor
    LevelData bare;                  // a board of floor alone
    bare.Header.ExitX = 200;
    for (const LevelData* level : {&onAWall, &sameCell, &bare}) {
        const LevelSourceText written = LevelSource::Write(*level);
        ASSERT_TRUE(written.Text) << written.Fault;
        LevelSourceResult read = LevelSource::Parse(*written.Text);
        ASSERT_TRUE(read.Level) << read.ErrorLine << ": " << read.Error << "\n" << *written.Text;
        EXPECT_TRUE(SameLevel(*read.Level, *level)) << *written.Text;
    }
    // The written form of a plain room gives the floor line, the 'at' origin and the wall line,
    // then the map rows.
    const std::string room = *LevelSource::Write(Parse(RoomSource("#####\n#@.>#\n#####\n"))).Text;
    EXPECT_EQ(room, "floor #000000\nat 20 20\nwall # 0\nmap\n#####\n#@.>#\n#####\n");
}

// Writing is refused for a cell code that no wall or item stands for, such as 30 (not a multiple
// of 25) or 13000 (above 12000). It is also refused for a position outside 0 to 200 and for a
// colour wider than 24 bits.
TEST_F(LevelSourceTest, WritingFailsOnWhatNoSourceCanSay)
{
    LevelData level = Parse(RoomSource("#####\n#@.>#\n#####\n"));
    struct Case {
        void (*spoil)(LevelData&);
        const char* fault;
    };
    const Case cases[] = {
        {[](LevelData& l) { l.Cells.Set(5, 6, 30); }, "cell (5, 6) holds the code 30"},
        {[](LevelData& l) { l.Cells.Set(0, 0, 13000); }, "cell (0, 0) holds the code 13000"},
        {[](LevelData& l) { l.Header.EntranceX = 201; }, "the entrance is off the board"},
        {[](LevelData& l) { l.Header.ExitY = -1; }, "the exit is off the board"},
        {[](LevelData& l) { l.Header.lgMazeColor = 0x1000000; }, "is no #RRGGBB"},
    };
    // Each case spoils a fresh copy of the same good level, so only one fault is present at a
    // time.
    for (const Case& c : cases) {
        LevelData spoilt = level;
        c.spoil(spoilt);
        const LevelSourceText written = LevelSource::Write(spoilt);
        EXPECT_FALSE(written.Text) << c.fault;
        EXPECT_NE(written.Fault.find(c.fault), std::string::npos) << written.Fault;
    }
}

// Spaces around the title are dropped and spaces inside it are kept. A source with no title line
// gives an empty title.
TEST_F(LevelSourceTest, TheTitleLineIsKeptForPeople)
{
    EXPECT_EQ(LevelSource::Parse("title  Two  words \n" + RoomSource("@>\n")).Title, "Two  words");
    EXPECT_EQ(LevelSource::Parse(RoomSource("@>\n")).Title, "");
}

}  // namespace
}  // namespace corridane
