// Reading a 16-bit whole number from text that a person typed into an input box.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corridane {

// Parses text such as " 12 ", "-3", "+7" or "2.5" into a signed 16-bit number. Blanks (spaces, tabs)
// around the number are allowed, then an optional sign, digits and an optional fraction after a '.',
// which is rounded to the nearest whole number with halves to the even neighbour (decided exactly on the
// decimal digits, not on a binary approximation). Returns nothing for empty text, text that is not such a
// number, or a result outside -32768..32767.
std::optional<std::int16_t> ParseInt16(std::string_view text);

}  // namespace corridane
