// Whether a text is a run of key letters.
#include "rules/RunLetters.h"

#include <algorithm>

namespace corridane {

bool RunLetters::IsRun(std::string_view run)
{
    return std::ranges::all_of(run, [](char letter) { return InputOf(letter).has_value(); });
}

}  // namespace corridane
