// The level tool program the tests run: the one the build put beside the running test program.
#pragma once

#include <filesystem>

namespace corridane::test {

// The path of corridane-maze in the running test program's own folder: bin/ for the plain tests, bin-sanitized/
// for their sanitized twins.
inline std::filesystem::path LevelToolProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "corridane-maze";
}

}  // namespace corridane::test
