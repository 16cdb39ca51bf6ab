// Names of the mechanics and the text of a set of them.
#include "solver/Mechanics.h"

#include <algorithm>

namespace corridane {

// Names are the lowercase words a teaches line uses; NameOf and Named turn a mechanic into its
// name and a name into its mechanic.
std::string_view Mechanics::NameOf(Mechanic mechanic)
{
    switch (mechanic) {
    case Mechanic::Keys: return "keys";
    case Mechanic::Boxes: return "boxes";
    case Mechanic::Bombs: return "bombs";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

std::optional<Mechanic> Mechanics::Named(std::string_view name)
{
    // A linear search over All, so names match exactly and case-sensitively: "Keys" gives nothing.
    const auto it = std::find_if(All.begin(), All.end(), [name](Mechanic m) { return NameOf(m) == name; });
    if (it == All.end()) return std::nullopt;
    return *it;
}

int Mechanics::Count() const
{
    return static_cast<int>(std::count_if(All.begin(), All.end(), [this](Mechanic m) { return Has(m); }));
}

std::string Mechanics::Names() const
{
    std::string names;
    for (const Mechanic mechanic : All) {
        if (!Has(mechanic)) continue;
        // A blank goes before every name but the first, so a set of Keys and Bombs gives "keys
        // bombs" and the empty set an empty string.
        if (!names.empty()) names += ' ';
        names += NameOf(mechanic);
    }
    return names;
}

}  // namespace corridane
