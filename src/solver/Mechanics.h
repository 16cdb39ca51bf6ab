// The three mechanics a level can ask of the player (keys and doors, boxes, bombs), as a small set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corridane {

enum class Mechanic : std::uint8_t {
    Keys,   // opening a door with its key
    Boxes,  // pushing a box
    Bombs,  // laying a bomb
};

class Mechanics {
public:
    // Every mechanic, in the order they are named and listed.
    static constexpr std::array<Mechanic, 3> All{Mechanic::Keys, Mechanic::Boxes, Mechanic::Bombs};

    // "keys", "boxes", "bombs".
    static std::string_view NameOf(Mechanic mechanic);
    // The mechanic called name, or nothing.
    static std::optional<Mechanic> Named(std::string_view name);

    bool Has(Mechanic mechanic) const { return (bits_ & Bit(mechanic)) != 0; }
    void Add(Mechanic mechanic) { bits_ = static_cast<std::uint8_t>(bits_ | Bit(mechanic)); }
    bool Empty() const { return bits_ == 0; }
    // The number of mechanics in the set.
    int Count() const;
    // The names of the mechanics in the set, in the order of All, separated by single blanks.
    std::string Names() const;

    bool operator==(const Mechanics&) const = default;

private:
    static constexpr std::uint8_t Bit(Mechanic mechanic)
    {
        return static_cast<std::uint8_t>(1u << static_cast<int>(mechanic));
    }

    std::uint8_t bits_ = 0;
};

}  // namespace corridane
