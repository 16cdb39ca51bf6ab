// Reading a 16-bit whole number from typed text, with exact half-even rounding of a fraction.
#include "platform/NumberParse.h"

#include <algorithm>
#include <cstdint>

namespace corridane {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Where the fraction lies against one half: below, exactly, or above.
enum class Half { Below, Exactly, Above };

Half CompareFractionWithHalf(std::string_view fractionDigits)
{
    if (fractionDigits.empty() || fractionDigits.front() < '5') return Half::Below;
    if (fractionDigits.front() > '5') return Half::Above;
    for (char c : fractionDigits.substr(1))
        if (c != '0') return Half::Above;
    return Half::Exactly;
}

}  // namespace

std::optional<std::int16_t> ParseInt16(std::string_view text)
{
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;

    // Magnitudes beyond this cannot come back into range, so accumulation stops growing there.
    constexpr std::int64_t cap = 100000;
    std::int64_t magnitude = 0;
    for (char c : whole) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = std::min(cap, magnitude * 10 + (c - '0'));
    }
    for (char c : fraction)
        if (!IsDigit(c)) return std::nullopt;

    switch (CompareFractionWithHalf(fraction)) {
    case Half::Below: break;
    case Half::Above: ++magnitude; break;
    case Half::Exactly: magnitude += magnitude % 2; break;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace corridane
