// Fuzz target: the pack file reader on any text, and its writer on what it reads.
#include "FuzzTarget.h"

#include "solver/PackFile.h"

#include <algorithm>
#include <string_view>

// Either the text is refused with a line and a message, or it yields a pack whose written text
// must read back with the same header and the same levels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corridane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PackReadResult result = PackFile::Parse(text);
    if (!result.Pack) {
        // The line count is the number of newlines plus one, so empty text has one line and a
        // trailing newline adds an empty last line: "a\nb\n" counts 3.
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        Require(result.ErrorLine >= 1 && result.ErrorLine <= lines, "an error names a line of the pack");
        Require(!result.Error.empty(), "an error says what is wrong");
        return 0;
    }
    const LevelPack& pack = *result.Pack;
    Require(!pack.Levels.empty() && pack.Levels.size() <= PackFile::MostLevels, "a pack holds 1 to 200 levels");
    // Levels are compared by index below, so the writer must keep their order; only the title,
    // solution and source of each are checked.
    const PackReadResult again = PackFile::Parse(PackFile::Text(pack));
    Require(again.Pack.has_value(), "a pack read is written as a text that reads back");
    Require(again.Pack->Name == pack.Name && again.Pack->Author == pack.Author &&
                again.Pack->Description == pack.Description && again.Pack->Levels.size() == pack.Levels.size(),
            "the written header reads back the same");
    for (std::size_t i = 0; i < pack.Levels.size(); ++i) {
        Require(again.Pack->Levels[i].Title == pack.Levels[i].Title, "each title reads back the same");
        Require(again.Pack->Levels[i].Solution == pack.Levels[i].Solution, "each solution reads back the same");
        Require(again.Pack->Levels[i].Source == pack.Levels[i].Source, "each source reads back the same");
    }
    return 0;
}
