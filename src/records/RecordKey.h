// Which level a record belongs to: a numbered level, or a level of an installed pack.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

// A numbered level (pack empty) or level number of the pack named pack, numbered from 1. A number converts to
// the key of its numbered level. Keys order the numbered levels first, then the packs by name and number.
struct RecordKey {
    std::string pack;
    std::int16_t level = 0;

    // Not explicit: a level number is the key of its numbered level wherever a key is asked for.
    RecordKey(std::int16_t numbered) : level(numbered) {}
    RecordKey(std::string packName, std::int16_t number) : pack(std::move(packName)), level(number) {}

    // The name of its group in records.ini: "Level3" for a numbered level, "Pack NAME 3" for a pack's.
    std::string GroupName() const;
    // The key whose group is called name, written exactly as GroupName writes it; nothing for any other name.
    static std::optional<RecordKey> OfGroup(std::string_view name);

    auto operator<=>(const RecordKey&) const = default;
    bool operator==(const RecordKey&) const = default;
};

}  // namespace corridane
