// Parsing the designers' text form of a level.
#include "solver/LevelSource.h"

#include "maze/Maze.h"

#include <array>
#include <charconv>
#include <map>
#include <sstream>
#include <vector>

namespace corridane {
namespace {

// The two marks read as floor, as the table below maps them, and also place the entrance or the
// exit on the cell they stand on.
constexpr char EntranceMark = '@';
constexpr char ExitMark = '>';
// A wall line accepts only codes from 0 to this one in steps of WallCodeStep, and the writer draws
// the tile of code WallCodeStep * i with the i-th of WallCharacters.
constexpr std::int16_t HighestWallCode = CellCode::ShadowTile;
constexpr int WallCodeStep = 25;
constexpr std::size_t LongestQuote = 80;  // characters of a line an error message repeats

// The characters every source understands; wall lines may add more but never redefine these.
const std::map<char, std::int16_t>& BuiltInCharacters()
{
    // Built once on first use; a std::map, so CharacterOf walks it in character order and the
    // first character with a code is the one written.
    static const std::map<char, std::int16_t> characters{
        {'.', CellCode::Floor},       {' ', CellCode::Floor},      {EntranceMark, CellCode::Floor},
        {ExitMark, CellCode::Floor},  {'B', CellCode::BlueDoor},   {'b', CellCode::BlueKey},
        {'R', CellCode::RedDoor},     {'r', CellCode::RedKey},     {'G', CellCode::GreenDoor},
        {'g', CellCode::GreenKey},    {'Y', CellCode::YellowDoor}, {'y', CellCode::YellowKey},
        {'$', CellCode::MoveableBox}, {'*', CellCode::Explosive},  {'^', CellCode::Plate},
        {'&', CellCode::PlateAlt},
    };
    return characters;
}

// Text from a line for an error message, in single quotes: at most LongestQuote characters of it ("..."
// follows when it was longer), bytes outside printable ASCII written as \xNN so that nothing from the
// source can act on the terminal.
std::string Quote(std::string_view text)
{
    // Each byte outside 0x20 to 0x7e becomes four characters: a tab in "a\tb" is written as \x09,
    // giving 'a\x09b'.
    std::string quoted = "'";
    for (const char c : text.substr(0, LongestQuote)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            quoted += c;
            continue;
        }
        constexpr std::string_view HexDigits = "0123456789abcdef";
        quoted.append("\\x").append(1, HexDigits[byte >> 4]).append(1, HexDigits[byte & 0xf]);
    }
    quoted += "'";
    // The dots go after the closing quote, so they never read as part of the line.
    if (text.size() > LongestQuote) quoted += "...";
    return quoted;
}

// Splits on spaces and tabs only, with no empty words: a blank line gives none, and "at  3\t4"
// gives at, 3 and 4.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", pos);
        if (start == std::string_view::npos) break;
        // find_first_of gives npos for the last word, which min turns into the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        pos = end;
    }
    return words;
}

// The whole word must be a number: an empty word, trailing characters, a leading plus or a value
// beyond int all give nothing; a minus sign is read in base 10.
std::optional<int> ToInt(std::string_view word, int base = 10)
{
    int value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (ec != std::errc{} || ptr != word.data() + word.size()) return std::nullopt;
    return value;
}

// "#RRGGBB" as the game's colour value, blue * 65536 + green * 256 + red.
std::optional<std::int32_t> ToColour(std::string_view word)
{
    // The digits are checked before parsing because from_chars would take a minus sign in a
    // two-character channel such as "-f". With "#FF8000" the channels are 255, 128 and 0, giving 0
    // * 65536 + 128 * 256 + 255 = 33023.
    constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";
    if (word.size() != 7 || word[0] != '#' || word.find_first_not_of(HexDigits, 1) != std::string_view::npos)
        return std::nullopt;
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const auto channel = ToInt(word.substr(1 + 2 * i, 2), 16);
        if (!channel) return std::nullopt;
        rgb[i] = *channel;
    }
    return rgb[2] * 65536 + rgb[1] * 256 + rgb[0];
}

// All blanks, or empty text, give an empty view.
std::string_view WithoutOuterBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

class Parser {
public:
    // Lines end at '\n' with one '\r' before it dropped, so files with either line ending read
    // alike. A final '\n' adds no empty line, and the loop stops at the first error. Empty text
    // reaches Finish and fails for want of a floor line.
    LevelSourceResult Run(std::string_view text)
    {
        std::size_t pos = 0;
        while (pos < text.size() && error_.empty()) {
            const std::size_t end = std::min(text.find('\n', pos), text.size());
            std::string_view line = text.substr(pos, end - pos);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNumber_;
            // After the map keyword every line is a map row, blank ones included: each still moves
            // the next row down one cell.
            if (inMap_) MapRow(line);
            else HeaderLine(line);
            if (end == text.size()) break;
            pos = end + 1;
        }
        // Finish runs only after every line has been read, so a marker drawn in the map counts
        // before the checks for a missing entrance or exit.
        if (error_.empty()) Finish();
        LevelSourceResult result;
        // A failed parse returns no level, only the first error and its line.
        if (error_.empty()) {
            result.Level = std::move(level_);
            result.Teaches = teaches_;
            result.Title = title_;
        } else {
            result.ErrorLine = errorLine_;
            result.Error = error_;
        }
        return result;
    }

private:
    // Only the first failure is kept, so a later call can never overwrite the message the user
    // sees.
    void Fail(std::string message, std::int64_t line)
    {
        if (!error_.empty()) return;
        error_ = std::move(message);
        errorLine_ = line;
    }
    void Fail(std::string message) { Fail(std::move(message), lineNumber_); }

    // Takes the keyword plus exactly two integers, and leaves x and y untouched when they do not
    // parse.
    bool ReadCell(const std::vector<std::string_view>& words, int& x, int& y)
    {
        if (words.size() != 3) return false;
        const auto a = ToInt(words[1]);
        const auto b = ToInt(words[2]);
        if (!a || !b) return false;
        x = *a;
        y = *b;
        return true;
    }

    // Header lines before the map: a blank line or one whose first word starts with ';' is
    // skipped.
    void HeaderLine(std::string_view line)
    {
        const auto words = Words(line);
        if (words.empty() || words[0].front() == ';') return;
        const std::string_view keyword = words[0];
        if (keyword == "title") {
            // The title is the raw rest of the line after the keyword, spacing inside kept, so it
            // is not rebuilt from Words. The first "title" in the line is the keyword itself,
            // since only blanks come before it.
            title_ = WithoutOuterBlanks(line.substr(line.find("title") + 5));
            return;
        }
        if (keyword == "map") {
            if (words.size() != 1) Fail("'map' takes nothing after it");
            inMap_ = true;
        } else if (keyword == "floor") {
            const auto colour = words.size() == 2 ? ToColour(words[1]) : std::nullopt;
            if (!colour) return Fail("expected 'floor #RRGGBB'");
            level_.Header.lgMazeColor = *colour;
            hasFloor_ = true;
        } else if (keyword == "at") {
            // Sets the board cell that the map's first row and column stand on; a later 'at' line
            // before the map replaces it without error.
            if (!ReadCell(words, originX_, originY_) || !CellGrid::OnBoard(originX_, originY_))
                Fail("expected 'at X Y' with X and Y from 0 to 200");
        } else if (keyword == "entrance" || keyword == "exit") {
            // The same checks serve both keywords through this reference; a place already given,
            // by a line or by a map mark, is refused.
            Place& place = keyword == "entrance" ? entrance_ : exit_;
            if (!ReadCell(words, place.x, place.y) || !CellGrid::OnBoard(place.x, place.y))
                return Fail("expected '" + std::string(keyword) + " X Y' with X and Y from 0 to 200");
            if (place.given) return Fail("a second " + std::string(keyword));
            place.given = true;
            place.line = lineNumber_;
        } else if (keyword == "wall") {
            WallLine(words);
        } else if (keyword == "teaches") {
            TeachesLine(words);
        } else {
            Fail("unknown keyword " + Quote(keyword));
        }
    }

    // Takes one character that is neither built in nor already given a wall, and a code that is a
    // multiple of WallCodeStep from 0 to HighestWallCode; 30 or 575 are refused.
    void WallLine(const std::vector<std::string_view>& words)
    {
        const auto code = words.size() == 3 && words[1].size() == 1 ? ToInt(words[2]) : std::nullopt;
        if (!code) return Fail("expected 'wall C CODE' with one character C");
        if (*code < 0 || *code > HighestWallCode || *code % WallCodeStep != 0)
            return Fail("wall code " + std::to_string(*code) + " is not one of 0, 25, ..., 550");
        const char c = words[1].front();
        if (BuiltInCharacters().contains(c) || walls_.contains(c))
            return Fail("character " + Quote(words[1]) + " already has a meaning");
        walls_[c] = static_cast<std::int16_t>(*code);
    }

    // A 'teaches' line with no words is accepted and holds an empty set, which still differs from
    // having no such line.
    void TeachesLine(const std::vector<std::string_view>& words)
    {
        if (teaches_) return Fail("a second 'teaches' line");
        Mechanics taught;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto mechanic = Mechanics::Named(words[i]);
            if (!mechanic) return Fail("'teaches' takes only the words keys, boxes and bombs");
            taught.Add(*mechanic);
        }
        teaches_ = taught;
    }

    // Built-in characters are looked up first, though WallLine never lets a wall take one of them.
    std::optional<std::int16_t> CodeOf(char c) const
    {
        if (const auto it = BuiltInCharacters().find(c); it != BuiltInCharacters().end()) return it->second;
        if (const auto it = walls_.find(c); it != walls_.end()) return it->second;
        return std::nullopt;
    }

    // Rows count from originY_ and columns from originX_, both on the board, so only the upper
    // edge can be passed.
    void MapRow(std::string_view row)
    {
        // 64 bits: no count of rows or columns in a source of any size can overflow them.
        const std::int64_t y = originY_ + mapRow_++;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const char c = row[column];
            const auto code = CodeOf(c);
            if (!code) return Fail("unknown map character " + Quote(row.substr(column, 1)));
            const std::int64_t x = originX_ + static_cast<std::int64_t>(column);
            // Plain floor sets nothing and is never checked against the edge, so blanks or dots
            // may run past the board without error.
            if (*code == CellCode::Floor && c != EntranceMark && c != ExitMark) continue;
            if (x >= CellGrid::Size || y >= CellGrid::Size)
                return Fail("the map runs off the board at cell " + Cell(x, y));
            const int boardX = static_cast<int>(x), boardY = static_cast<int>(y);
            level_.Cells.Set(boardX, boardY, *code);
            // A mark's cell was just set to floor; Mark then refuses a second entrance or exit,
            // naming the line of the first.
            if (c == EntranceMark) Mark(entrance_, "entrance", boardX, boardY);
            if (c == ExitMark) Mark(exit_, "exit", boardX, boardY);
        }
    }

    struct Place {
        bool given = false;
        int x = 0, y = 0;
        std::int64_t line = 0;
    };

    void Mark(Place& place, const std::string& name, int x, int y)
    {
        // place.line is the line of whichever came first, an 'entrance' line or a map mark.
        if (place.given) return Fail("a second " + name + " (the first is on line " + std::to_string(place.line) + ")");
        place = {true, x, y, lineNumber_};
    }

    void Finish()
    {
        if (!hasFloor_) return Fail("no 'floor #RRGGBB' line", 1);
        if (!entrance_.given) return Fail("no entrance: put '@' in the map or an 'entrance X Y' line", lineNumber_);
        if (!exit_.given) return Fail("no exit: put '>' in the map or an 'exit X Y' line", lineNumber_);
        // The narrowing casts hold, since every place given was checked to be on the board.
        level_.Header.EntranceX = static_cast<std::int16_t>(entrance_.x);
        level_.Header.EntranceY = static_cast<std::int16_t>(entrance_.y);
        level_.Header.ExitX = static_cast<std::int16_t>(exit_.x);
        level_.Header.ExitY = static_cast<std::int16_t>(exit_.y);
    }

    // "(x, y)", built by appending: GCC 12 warns wrongly about "literal" + std::string at -O3.
    static std::string Cell(std::int64_t x, std::int64_t y)
    {
        std::string text = "(";
        text.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
        return text;
    }

    LevelData level_;
    std::string title_;
    std::map<char, std::int16_t> walls_;
    std::optional<Mechanics> teaches_;
    Place entrance_, exit_;
    bool hasFloor_ = false;
    bool inMap_ = false;
    int originX_ = 0, originY_ = 0;
    std::int64_t mapRow_ = 0;
    std::int64_t lineNumber_ = 0;
    std::int64_t errorLine_ = 0;
    std::string error_;
};

// The characters a written source draws the wall tiles with, the tile of code 25 * i with the i-th.
constexpr std::string_view WallCharacters = "#%=+|-~:!?0123456789ACD";
static_assert(WallCharacters.size() == HighestWallCode / WallCodeStep + 1);

// The character that draws code in a written source, or nothing when none does.
std::optional<char> CharacterOf(std::int16_t code)
{
    // Any negative code is drawn as '.', so every negative code reads back as floor. The built-in
    // search skips Floor, so neither ' ', '@' nor '>' is ever written for it.
    if (code < 0) return '.';
    if (code <= HighestWallCode && code % WallCodeStep == 0) return WallCharacters[code / WallCodeStep];
    for (const auto& [c, builtIn] : BuiltInCharacters())
        if (builtIn == code && builtIn != CellCode::Floor) return c;
    return std::nullopt;
}

// A level being written as a source: the characters of its board, then the lines that say them.
class SourceWriter {
public:
    // Holds a reference: the level must outlive the writer.
    explicit SourceWriter(const LevelData& level) : level_(level) {}

    // Writes floor, at, any entrance or exit lines, the wall legend and then the map, so each wall
    // character is defined before the map uses it.
    LevelSourceText Run()
    {
        const auto& header = level_.Header;
        if (header.lgMazeColor < 0 || header.lgMazeColor > 0xFFFFFF)
            return Failed("the floor colour " + std::to_string(header.lgMazeColor) + " is no #RRGGBB");
        if (!CellGrid::OnBoard(header.EntranceX, header.EntranceY)) return Failed("the entrance is off the board");
        if (!CellGrid::OnBoard(header.ExitX, header.ExitY)) return Failed("the exit is off the board");
        if (!DrawBoard()) return Failed(fault_);
        // When entrance and exit share a cell, one mark would hide the other, so both are written
        // as lines.
        const bool apart = header.EntranceX != header.ExitX || header.EntranceY != header.ExitY;
        const bool entranceMarked = apart && Mark(header.EntranceX, header.EntranceY, EntranceMark);
        const bool exitMarked = apart && Mark(header.ExitX, header.ExitY, ExitMark);
        std::string text = "floor " + Colour(header.lgMazeColor) + "\n";
        // The origin is the top-left corner of what was drawn; with nothing drawn, left_ and top_
        // stay 0 and bottom_ is -1, so "at 0 0" is followed by no rows.
        text += "at " + std::to_string(left_) + " " + std::to_string(top_) + "\n";
        if (!entranceMarked) text += Place("entrance", header.EntranceX, header.EntranceY);
        if (!exitMarked) text += Place("exit", header.ExitX, header.ExitY);
        for (std::size_t i = 0; i < WallCharacters.size(); ++i)
            if (wallsUsed_[i])
                text += "wall " + std::string(1, WallCharacters[i]) + " " + std::to_string(i * WallCodeStep) + "\n";
        text += "map\n";
        for (int y = top_; y <= bottom_; ++y) {
            std::string& row = rows_[static_cast<std::size_t>(y)];
            // Each row loses the columns left of the origin and its trailing dots. An all-dot row
            // gives npos + 1 = 0 and is written empty, which still keeps the rows below in place.
            row.erase(0, std::min<std::size_t>(row.size(), static_cast<std::size_t>(left_)));
            text += row.substr(0, row.find_last_not_of('.') + 1) + "\n";
        }
        return {text, {}};
    }

private:
    static LevelSourceText Failed(std::string fault) { return {std::nullopt, std::move(fault)}; }

    // Red comes from the low byte, the reverse of ToColour: 33023 is written "#ff8000".
    static std::string Colour(std::int32_t value)
    {
        constexpr std::string_view HexDigits = "0123456789abcdef";
        std::string text = "#";
        for (const int channel : {value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF})
            text.append(1, HexDigits[channel >> 4]).append(1, HexDigits[channel & 0xF]);
        return text;
    }

    static std::string Place(std::string_view keyword, int x, int y)
    {
        return std::string(keyword) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    }

    // Draws every cell into rows_, noting the wall tiles used and the corners of what is not floor.
    bool DrawBoard()
    {
        // Indexed rows_[y][x], every cell starting as floor.
        rows_.assign(CellGrid::Size, std::string(CellGrid::Size, '.'));
        for (int y = 0; y < CellGrid::Size; ++y) {
            for (int x = 0; x < CellGrid::Size; ++x) {
                const std::int16_t code = *level_.Cells.At(x, y);
                const auto c = CharacterOf(code);
                if (!c) {
                    fault_ = "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") holds the code " +
                             std::to_string(code) + ", which no source character draws";
                    return false;
                }
                // Records the wall codes in use so that Run writes a legend line for each and no
                // others.
                if (code >= 0 && code <= HighestWallCode)
                    wallsUsed_[static_cast<std::size_t>(code / WallCodeStep)] = true;
                // Floor leaves the corners alone, so the map covers only cells that are not floor
                // and the two marks.
                if (*c != '.') Use(x, y, *c);
            }
        }
        return true;
    }

    // Puts mark on (x, y) when it is floor; false when it is not.
    bool Mark(int x, int y, char mark)
    {
        // A cell is floor here when its code is negative, matching how CharacterOf draws it.
        if (*level_.Cells.At(x, y) >= 0) return false;
        Use(x, y, mark);
        return true;
    }

    // The first call sets the corners and later calls widen them. No right edge is kept, because
    // Run trims each row's trailing dots.
    void Use(int x, int y, char c)
    {
        rows_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = c;
        left_ = used_ ? std::min(left_, x) : x;
        top_ = used_ ? std::min(top_, y) : y;
        bottom_ = used_ ? std::max(bottom_, y) : y;
        used_ = true;
    }

    const LevelData& level_;
    std::vector<std::string> rows_;
    std::array<bool, WallCharacters.size()> wallsUsed_{};
    bool used_ = false;
    int left_ = 0, top_ = 0, bottom_ = -1;  // no rows while nothing is drawn
    std::string fault_;
};

}  // namespace

// A fresh writer for each call, so no state is carried from one level to the next.
LevelSourceText LevelSource::Write(const LevelData& level)
{
    return SourceWriter(level).Run();
}

// A fresh parser for each text, so line numbers and wall characters start anew.
LevelSourceResult LevelSource::Parse(std::string_view text)
{
    return Parser().Run(text);
}

}  // namespace corridane
