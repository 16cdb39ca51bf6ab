// Fuzz target: the level source parser of the level tool on any text.
#include "FuzzTarget.h"

#include "solver/LevelSource.h"

#include <algorithm>
#include <string_view>

namespace corridane {
namespace {

// The longest error message: its fixed words and a quote of 80 characters of the line, each written as
// at most four characters (\xNN).
constexpr std::size_t LongestError = 100 + 4 * 80;

}  // namespace
}  // namespace corridane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corridane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelSourceResult result = LevelSource::Parse(text);
    if (result.Level) {
        const LevelData& level = *result.Level;
        Require(result.Error.empty(), "a parsed level has no error");
        Require(CellGrid::OnBoard(level.Header.EntranceX, level.Header.EntranceY), "the entrance lies on the board");
        Require(CellGrid::OnBoard(level.Header.ExitX, level.Header.ExitY), "the exit lies on the board");
        const std::int32_t colour = level.Header.lgMazeColor;
        Require(colour >= 0 && colour <= 0xFFFFFF, "the floor colour is three bytes");
        return 0;
    }
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    Require(result.ErrorLine >= 1 && result.ErrorLine <= lines, "an error names a line of the source");
    Require(!result.Error.empty() && result.Error.size() <= LongestError, "an error says what is wrong, briefly");
    return 0;
}
