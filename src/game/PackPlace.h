// Where a level of an installed pack stands: the pack's name and the level's number in it.
#pragma once

#include <cstdint>
#include <string>

namespace corridane {

struct PackPlace {
    std::string pack;         // the pack's name, which also names its folder
    std::int16_t number = 1;  // from 1, in the pack's order

    bool operator==(const PackPlace&) const = default;
};

}  // namespace corridane
