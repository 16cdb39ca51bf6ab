// The solver's lower bound on the keys left: shortest ways to the exit in a looser game, where keys are
// fetched before the doors they open and nothing else stands in the way.
#include "solver/ExitBound.h"

#include <bit>

namespace corridane {

ExitBound::ExitBound(const LevelRules& rules, const ExitBound& sharing)
    : rules_(rules), exit_(rules.Exit()), measured_(sharing.measured_)
{
}

ExitBound::ExitBound(const LevelRules& rules)
    : rules_(rules), exit_(rules.Exit()), measured_(std::make_shared<Measured>())
{
    auto& dense = measured_->dense;
    auto& cells = measured_->cells;
    auto& itemOf = measured_->itemOf;
    auto& items = measured_->items;
    auto& neighbours = measured_->next;
    dense.assign(CellGrid::CellCount, NoTable);
    itemOf.assign(CellGrid::CellCount, -1);
    if (exit_ < 0) return;
    // Only the cells from which the exit can be reached with every door open are numbered: from any other
    // the exit is out of reach whatever play does.
    const LevelWorld loaded;
    const auto number = [&](int cell) {
        dense[static_cast<std::size_t>(cell)] = static_cast<std::uint32_t>(cells.size());
        cells.push_back(cell);
        const PlayRules::ItemKind kind = PlayRules::ItemOf(rules.CodeAt(loaded, cell)).kind;
        if (kind == PlayRules::ItemKind::Key || kind == PlayRules::ItemKind::Door) {
            itemOf[static_cast<std::size_t>(cell)] = static_cast<int>(items.size());
            items.push_back(cell);
        }
    };
    number(exit_);
    for (std::size_t next = 0; next < cells.size(); ++next)
        for (const auto& direction : LevelRules::Directions) {
            const int cell = LevelRules::Neighbour(cells[next], direction);
            if (cell >= 0 && dense[static_cast<std::size_t>(cell)] == NoTable && !rules.IsPermanentBlock(cell))
                number(cell);
        }
    neighbours.resize(cells.size());
    for (std::size_t at = 0; at < cells.size(); ++at)
        for (std::size_t d = 0; d < LevelRules::Directions.size(); ++d) {
            const int cell = LevelRules::Neighbour(cells[at], LevelRules::Directions[d]);
            neighbours[at][d] = cell < 0 ? NoTable : dense[static_cast<std::size_t>(cell)];
        }
    // With every door open, every key is needless: the plain walking distance.
    measured_->plain = Measure(std::vector<bool>(items.size(), false)).distances;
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
    const auto& cells = measured_->cells;
    const auto& dense = measured_->dense;
    const auto& items = measured_->items;
    const auto& neighbours = measured_->next;
    const LevelWorld loaded;
    const std::size_t n = cells.size();
    // Per open cell: the colour of a key or a closed door on it, -1 for none.
    std::vector<std::int8_t> keyOn(n, -1), doorOn(n, -1);
    Table table;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!present[i]) continue;
        const PlayRules::Item item = PlayRules::ItemOf(rules_.CodeAt(loaded, items[i]));
        const std::size_t at = dense[static_cast<std::size_t>(items[i])];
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
        for (const std::uint32_t beside : neighbours[at])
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
    const std::uint32_t exit = dense[static_cast<std::size_t>(exit_)];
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
        for (const std::uint32_t beside : neighbours[at])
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
    Measured& shared = *measured_;
    const auto& items = shared.items;
    const auto& itemOf = shared.itemOf;
    std::vector<bool> present(items.size(), true);
    for (const std::uint32_t change : rules_.WorldAt(world).Changes)
        if (const int item = itemOf[change >> 1]; item >= 0) present[static_cast<std::size_t>(item)] = false;
    std::string signature(present.size(), '\0');
    for (std::size_t i = 0; i < present.size(); ++i) signature[i] = present[i] ? '1' : '0';
    if (const auto found = shared.tableIds.find(signature); found != shared.tableIds.end())
        return known = found->second;
    if (shared.tableBytes >= TableBudget) return known = Plain;
    Table table = Measure(present);
    shared.tableBytes += table.distances.capacity() * sizeof(std::uint16_t) + signature.capacity();
    const auto id = static_cast<std::uint32_t>(shared.tables.size());
    shared.tables.push_back(std::move(table));
    shared.tableIds.emplace(std::move(signature), id);
    return known = id;
}

std::uint32_t ExitBound::Of(const PlayState& state)
{
    const Measured& shared = *measured_;
    const std::uint32_t at = shared.dense[state.Cell];
    if (at == NoTable) return Unreachable;
    const std::uint32_t id = TableOf(state.World);
    std::uint16_t distance = Far;
    if (id == Plain) {
        distance = shared.plain[at];
    } else {
        const Table& table = shared.tables[id];
        const std::size_t layer = LayerOf(rules_.WorldAt(state.World).Keys, table.colours);
        distance = table.distances[layer * shared.cells.size() + at];
    }
    return distance == Far ? Unreachable : distance;
}

std::size_t ExitBound::MemoryUsed() const
{
    const Measured& shared = *measured_;
    return (shared.dense.capacity() + worldTables_.capacity()) * sizeof(std::uint32_t) +
           (shared.cells.capacity() + shared.itemOf.capacity() + shared.items.capacity()) * sizeof(int) +
           shared.next.capacity() * sizeof(shared.next[0]) + shared.plain.capacity() * sizeof(std::uint16_t) +
           shared.tableBytes;
}

}  // namespace corridane
