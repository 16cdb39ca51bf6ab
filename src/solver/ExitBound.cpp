// The solver's lower bound on the keys left: shortest ways to the exit in a looser game, where keys are
// fetched before the doors they open and nothing else stands in the way.
#include "solver/ExitBound.h"

#include <bit>

namespace corridane {

ExitBound::ExitBound(const LevelRules& rules)
    : rules_(rules), exit_(rules.Exit()), dense_(CellGrid::CellCount, NoTable), itemOf_(CellGrid::CellCount, -1)
{
    if (exit_ < 0) return;
    // Only the cells from which the exit can be reached with every door open are numbered: from any other
    // the exit is out of reach whatever play does.
    const LevelWorld loaded;
    const auto number = [&](int cell) {
        dense_[static_cast<std::size_t>(cell)] = static_cast<std::uint32_t>(cells_.size());
        cells_.push_back(cell);
        const PlayRules::ItemKind kind = PlayRules::ItemOf(rules.CodeAt(loaded, cell)).kind;
        if (kind == PlayRules::ItemKind::Key || kind == PlayRules::ItemKind::Door) {
            itemOf_[static_cast<std::size_t>(cell)] = static_cast<int>(items_.size());
            items_.push_back(cell);
        }
    };
    number(exit_);
    for (std::size_t next = 0; next < cells_.size(); ++next)
        for (const auto& direction : LevelRules::Directions) {
            const int cell = LevelRules::Neighbour(cells_[next], direction);
            if (cell >= 0 && dense_[static_cast<std::size_t>(cell)] == NoTable && !rules.IsPermanentBlock(cell))
                number(cell);
        }
    next_.resize(cells_.size());
    for (std::size_t at = 0; at < cells_.size(); ++at)
        for (std::size_t d = 0; d < LevelRules::Directions.size(); ++d) {
            const int cell = LevelRules::Neighbour(cells_[at], LevelRules::Directions[d]);
            next_[at][d] = cell < 0 ? NoTable : dense_[static_cast<std::size_t>(cell)];
        }
    // With every door open, every key is needless: the plain walking distance.
    plain_ = Measure(std::vector<bool>(items_.size(), false)).distances;
}

std::size_t ExitBound::LayerOf(std::uint8_t keys, std::uint8_t colours)
{
    std::size_t layer = 0;
    int bit = 0;
    for (int colour = 0; colour < 4; ++colour) {
        if (!((colours >> colour) & 1)) continue;
        if ((keys >> colour) & 1) layer |= std::size_t{1} << bit;
        ++bit;
    }
    return layer;
}

ExitBound::Table ExitBound::Measure(const std::vector<bool>& present) const
{
    const LevelWorld loaded;
    const std::size_t n = cells_.size();
    // Per open cell: the colour of a key or a closed door on it, -1 for none.
    std::vector<std::int8_t> keyOn(n, -1), doorOn(n, -1);
    Table table;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!present[i]) continue;
        const PlayRules::Item item = PlayRules::ItemOf(rules_.CodeAt(loaded, items_[i]));
        const std::size_t at = dense_[static_cast<std::size_t>(items_[i])];
        if (item.kind == PlayRules::ItemKind::Door) {
            doorOn[at] = static_cast<std::int8_t>(item.colour);
            table.colours = static_cast<std::uint8_t>(table.colours | (1u << item.colour));
        } else {
            keyOn[at] = static_cast<std::int8_t>(item.colour);
        }
    }
    const std::size_t layers = std::size_t{1} << std::popcount(table.colours);
    std::vector<std::uint8_t> keysOfLayer(layers);
    for (std::uint8_t keys = 0; keys < 16; ++keys)
        if ((keys & ~table.colours) == 0) keysOfLayer[LayerOf(keys, table.colours)] = keys;
    table.distances.assign(layers * n, Far);

    // Which colours of keys lie beside each open cell, to be taken from there.
    std::vector<std::uint8_t> keysBeside(n, 0);
    for (std::size_t at = 0; at < n; ++at) {
        if (keyOn[at] < 0 || !((table.colours >> keyOn[at]) & 1)) continue;
        for (const std::uint32_t beside : next_[at])
            if (beside != NoTable) keysBeside[beside] |= static_cast<std::uint8_t>(1u << keyOn[at]);
    }

    // Backwards from the exit. A key is taken from beside it, as in play, for one key press: its colour is
    // then held. A cell holding a key of a closed door's colour is walked into only once that colour is held,
    // and a closed door only by a holder of its colour.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> frontier;  // layer, open cell
    frontier.reserve(layers * n);
    // The colour a cell asks to be held before it is walked into, or -1.
    std::vector<std::int8_t> needs(n, -1);
    for (std::size_t at = 0; at < n; ++at)
        needs[at] = doorOn[at] >= 0                                          ? doorOn[at]
                    : (keyOn[at] >= 0 && ((table.colours >> keyOn[at]) & 1)) ? keyOn[at]
                                                                             : -1;
    const auto reach = [&](std::size_t layer, std::uint32_t at, std::uint16_t distance) {
        std::uint16_t& reached = table.distances[layer * n + at];
        if (reached != Far) return;
        reached = distance;
        frontier.emplace_back(static_cast<std::uint32_t>(layer), at);
    };
    const std::uint32_t exit = dense_[static_cast<std::size_t>(exit_)];
    for (std::size_t layer = 0; layer < layers; ++layer) reach(layer, exit, 0);
    for (std::size_t next = 0; next < frontier.size(); ++next) {
        const auto [layer, at] = frontier[next];
        const auto distance = static_cast<std::uint16_t>(table.distances[layer * n + at] + 1);
        const std::uint8_t held = keysOfLayer[layer];
        if (const auto takeable = static_cast<std::uint8_t>(keysBeside[at] & held))
            for (int colour = 0; colour < 4; ++colour)
                if ((takeable >> colour) & 1)
                    reach(LayerOf(static_cast<std::uint8_t>(held & ~(1u << colour)), table.colours), at, distance);
        if (needs[at] >= 0 && !((held >> needs[at]) & 1)) continue;
        for (const std::uint32_t beside : next_[at])
            if (beside != NoTable) reach(layer, beside, distance);
    }
    return table;
}

std::uint32_t ExitBound::TableOf(std::uint32_t world)
{
    if (world >= worldTables_.size())
        worldTables_.resize(std::max<std::size_t>(world + 1, worldTables_.size() * 2), NoTable);
    std::uint32_t& known = worldTables_[world];
    if (known != NoTable) return known;
    std::vector<bool> present(items_.size(), true);
    for (const std::uint32_t change : rules_.WorldAt(world).Changes)
        if (const int item = itemOf_[change >> 1]; item >= 0) present[static_cast<std::size_t>(item)] = false;
    std::string signature(present.size(), '\0');
    for (std::size_t i = 0; i < present.size(); ++i) signature[i] = present[i] ? '1' : '0';
    if (const auto found = tableIds_.find(signature); found != tableIds_.end()) return known = found->second;
    if (tableBytes_ >= TableBudget) return known = Plain;
    Table table = Measure(present);
    tableBytes_ += table.distances.capacity() * sizeof(std::uint16_t) + signature.capacity();
    const auto id = static_cast<std::uint32_t>(tables_.size());
    tables_.push_back(std::move(table));
    tableIds_.emplace(std::move(signature), id);
    return known = id;
}

std::uint32_t ExitBound::Of(const PlayState& state)
{
    const std::uint32_t at = dense_[state.Cell];
    if (at == NoTable) return Unreachable;
    const std::uint32_t id = TableOf(state.World);
    std::uint16_t distance = Far;
    if (id == Plain) {
        distance = plain_[at];
    } else {
        const Table& table = tables_[id];
        const std::size_t layer = LayerOf(rules_.WorldAt(state.World).Keys, table.colours);
        distance = table.distances[layer * cells_.size() + at];
    }
    return distance == Far ? Unreachable : distance;
}

std::size_t ExitBound::MemoryUsed() const
{
    return (dense_.capacity() + worldTables_.capacity()) * sizeof(std::uint32_t) +
           (cells_.capacity() + itemOf_.capacity() + items_.capacity()) * sizeof(int) +
           plain_.capacity() * sizeof(std::uint16_t) + tableBytes_;
}

}  // namespace corridane
