// The one reader and writer of pack files (NAME.corridane-pack): a header, then levels with their solutions.
#pragma once

#include "solver/LevelPack.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// What reading a pack gave: the pack, or the first fault, with its 1-based line and the reason.
struct PackReadResult {
    std::optional<LevelPack> Pack;
    std::int64_t ErrorLine = 0;  // 0 when the fault is not on a line: a file that cannot be read at all
    std::string Error;
};

// A pack is UTF-8 text, read line by line (a '\r' before a line's end is dropped). Outside a level's
// source, blank lines and lines starting with ';' are ignored. Every other line is a keyword, one blank and
// its value, which runs to the end of the line and may not be empty:
//   Pack NAME            first; NAME names the installed folder: at most 64 bytes, no '/' or '\',
//                        not starting with '.', no blank at either end
//   Author WHO           required
//   Licence L, Version V, Description D
//                        optional; each header keyword at most once, all before the first level
//   Title T              starts a level; the lines after it, up to its 'Solution' line, are the level in
//                        the level source syntax (LevelSource), whose faults are given on the pack's lines
//   Solution LETTERS     ends the level: its winning run, one or more of U D L R B T with nothing between
// A pack holds 1 to MostLevels levels. No value holds a control character.
class PackFile {
public:
    static constexpr std::size_t MostLevels = 200;
    static constexpr std::size_t MostNameBytes = 64;
    // Far above any real pack (200 full boards with their solutions), so a hostile file is refused at once.
    static constexpr std::size_t MostBytes = std::size_t{64} << 20;
    // How a pack file's name ends.
    static constexpr std::string_view Extension = ".corridane-pack";

    // Reads a whole pack text. Fails on the first line that breaks the rules above, or on a pack that ends
    // too early (no header, a level without its 'Solution', no level at all).
    static PackReadResult Parse(std::string_view text);

    // Reads the pack file at path: as Parse, or a failure on line 0 for a file that is missing, is not a
    // regular file, cannot be read or holds more than MostBytes.
    static PackReadResult Read(const std::filesystem::path& path);

    // The text of pack, which Parse reads back as the same pack (the levels' Line aside) when every field
    // keeps the rules above: the header, then each level's title, source and solution, a blank line between.
    static std::string Text(const LevelPack& pack);

    // Writes pack to path, atomically, after reading its text back: returns nothing when written, or why
    // not (the fault Parse finds in the text, with its line there, or a write that failed), and then
    // nothing is written.
    static std::optional<std::string> Write(const LevelPack& pack, const std::filesystem::path& path);
};

}  // namespace corridane
