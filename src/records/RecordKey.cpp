// The names of the records' groups: LevelN for the numbered levels, Pack NAME N for the levels of packs.
#include "records/RecordKey.h"

#include <charconv>
#include <climits>

namespace corridane {
namespace {

constexpr std::string_view LevelPrefix = "Level";
constexpr std::string_view PackPrefix = "Pack ";

// A level number written as the game writes numbers (so that no level has two names), from min up.
std::optional<std::int16_t> Number(std::string_view text, int min)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > INT16_MAX ||
        text != std::to_string(value))
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

}  // namespace

std::string RecordKey::GroupName() const
{
    if (pack.empty()) return std::string(LevelPrefix) + std::to_string(level);
    return std::string(PackPrefix) + pack + " " + std::to_string(level);
}

std::optional<RecordKey> RecordKey::OfGroup(std::string_view name)
{
    if (name.starts_with(PackPrefix)) {
        const std::string_view rest = name.substr(PackPrefix.size());
        const std::size_t blank = rest.rfind(' ');
        if (blank == std::string_view::npos || blank == 0) return std::nullopt;
        const std::optional<std::int16_t> number = Number(rest.substr(blank + 1), 1);
        if (!number) return std::nullopt;
        return RecordKey(std::string(rest.substr(0, blank)), *number);
    }
    if (!name.starts_with(LevelPrefix)) return std::nullopt;
    const std::optional<std::int16_t> level = Number(name.substr(LevelPrefix.size()), INT16_MIN);
    if (!level) return std::nullopt;
    return RecordKey(*level);
}

}  // namespace corridane
