// Playing a run on a level file without a window, to know that it wins.
#pragma once

#include <filesystem>
#include <string_view>

namespace corridane {

class RunCheck {
public:
    // Whether run (letters of RunLetters) wins the level file at path when it is started as Load Custom
    // Level starts it and the letters are fed one by one, as the level tool's play command does. Nothing is
    // drawn, heard or written.
    static bool Wins(const std::filesystem::path& path, std::string_view run);
};

}  // namespace corridane
