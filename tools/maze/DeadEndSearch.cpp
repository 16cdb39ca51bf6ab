// A breadth-first walk through every reachable state of play, then a backward pass from the wins.
#include "DeadEndSearch.h"

#include "LevelRules.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace corridane {
namespace {

// Memory is measured only on ids that are multiples of this, id 0 included, and once more on each
// way out.
constexpr std::size_t MemoryCheckEvery = 4096;
// An estimated per-node cost of the hash map beyond its key and value: two pointers.
constexpr std::size_t EntryOverhead = 2 * sizeof(void*);

class Search {
public:
    Search(const LevelData& level, const SearchLimits& limits) : limits_(limits), rules_(level) {}

    DeadEndResult Run()
    {
        DeadEndResult result;
        // With no entrance there is nothing to win, so the result is proved and Keys is an empty
        // string: unwinnable before any key is pressed.
        if (rules_.Entrance() < 0) {
            result.Complete = true;
            result.Keys.emplace();
            return result;
        }
        // Standing on the exit, the first key press wins whatever it is.
        if (rules_.Entrance() == rules_.Exit()) {
            result.Complete = true;
            return result;
        }
        // The start becomes id 0 with a dummy parent and key; KeysTo stops at id 0, so neither is
        // ever read.
        Meet(rules_.Start(), 0, '\0');
        // firstEdge_ holds one more entry than the states finished, so state id's edges lie in
        // [firstEdge_[id], firstEdge_[id + 1]).
        firstEdge_.push_back(0);
        // states_ itself is the queue: Meet appends new states behind id, so ids run in
        // breadth-first order.
        for (std::uint32_t id = 0; id < states_.size(); ++id) {
            if (id % MemoryCheckEvery == 0) result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
            if (result.PeakBytes > limits_.MaxBytes) return Stopped(result, SearchStop::Memory);
            for (const PlayMove& move : rules_.Moves(states_[id])) {
                // A winning key leads to no state, so it adds no edge and only marks its state.
                if (move.Wins) {
                    wins_[id] = true;
                    continue;
                }
                const auto to = Meet(move.To, id, move.Key);
                // Meet failed because the world table is full; the edges of this state stay
                // partial, and overflow_ stops the search just below.
                if (!to) break;
                edges_.push_back(*to);
            }
            firstEdge_.push_back(static_cast<std::uint32_t>(edges_.size()));
            if (overflow_) return Stopped(result, SearchStop::Memory);
            if (states_.size() > limits_.MaxStates) return Stopped(result, SearchStop::States);
        }
        result.States = states_.size();
        result.Complete = true;
        const std::vector<bool> alive = CanStillWin();
        result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
        // Ids follow breadth-first order, so the first state that cannot win is one with the
        // fewest keys from the start.
        const auto dead = std::find(alive.begin(), alive.end(), false);
        if (dead != alive.end()) result.Keys = KeysTo(static_cast<std::uint32_t>(dead - alive.begin()));
        return result;
    }

private:
    DeadEndResult& Stopped(DeadEndResult& result, SearchStop why) const
    {
        result.PeakBytes = std::max(result.PeakBytes, MemoryUsed());
        // States can pass MaxStates within a single expansion, so the count reported is clipped.
        result.States = std::min(states_.size(), limits_.MaxStates);
        result.Stop = why;
        return result;
    }

    std::size_t MemoryUsed() const
    {
        // An estimate built from capacities: vector<bool> packs its bits, hence the division by 8,
        // and moves_ holds one byte per state.
        return states_.capacity() * sizeof(PlayState) + parents_.capacity() * sizeof(std::uint32_t) +
               moves_.capacity() + wins_.capacity() / 8 + edges_.capacity() * sizeof(std::uint32_t) +
               firstEdge_.capacity() * sizeof(std::uint32_t) +
               ids_.size() * (sizeof(std::pair<const std::uint64_t, std::uint32_t>) + EntryOverhead) +
               ids_.bucket_count() * sizeof(void*) + rules_.MemoryUsed();
    }

    // The number of state, adding it when it is new; nothing when the world table is full.
    std::optional<std::uint32_t> Meet(const PlayState& state, std::uint32_t parent, char move)
    {
        const auto key = LevelRules::KeyOf(state);
        if (!key) {
            overflow_ = true;
            return std::nullopt;
        }
        // The next id is offered; when the key is known, try_emplace keeps the old id and nothing
        // is pushed, so states_, parents_, moves_ and wins_ stay the same length.
        const auto [it, added] = ids_.try_emplace(*key, static_cast<std::uint32_t>(states_.size()));
        if (added) {
            states_.push_back(state);
            parents_.push_back(parent);
            moves_.push_back(move);
            wins_.push_back(false);
        }
        return it->second;
    }

    // Which states can still reach a win: those with a winning key, and backwards along every edge.
    std::vector<bool> CanStillWin() const
    {
        const std::size_t count = states_.size();
        // Builds the reverse edges by counting sort. For example, edges 0→1, 0→2 and 1→2 give
        // counts [0,0,1,2], and the prefix sums [0,0,1,3] put state 2's sources in from[1..3).
        std::vector<std::uint32_t> firstIn(count + 1, 0);
        for (const std::uint32_t to : edges_) ++firstIn[to + 1];
        std::partial_sum(firstIn.begin(), firstIn.end(), firstIn.begin());
        std::vector<std::uint32_t> from(edges_.size());
        // fill holds a write cursor for each target, starting at that target's offset.
        std::vector<std::uint32_t> fill(firstIn.begin(), firstIn.end() - 1);
        for (std::uint32_t id = 0; id < count; ++id)
            for (std::uint32_t e = firstEdge_[id]; e < firstEdge_[id + 1]; ++e) from[fill[edges_[e]]++] = id;
        // The walk starts from the winning states; each state is marked before it is pushed, so it
        // is pushed at most once.
        std::vector<bool> alive(wins_);
        std::vector<std::uint32_t> frontier;
        for (std::uint32_t id = 0; id < count; ++id)
            if (alive[id]) frontier.push_back(id);
        while (!frontier.empty()) {
            const std::uint32_t id = frontier.back();
            frontier.pop_back();
            for (std::uint32_t e = firstIn[id]; e < firstIn[id + 1]; ++e) {
                if (alive[from[e]]) continue;
                alive[from[e]] = true;
                frontier.push_back(from[e]);
            }
        }
        return alive;
    }

    std::string KeysTo(std::uint32_t id) const
    {
        std::string reversed;
        // Follows parents back to id 0; the root's dummy key is never taken.
        for (; id != 0; id = parents_[id]) reversed.push_back(moves_[id]);
        return {reversed.rbegin(), reversed.rend()};
    }

    SearchLimits limits_;
    LevelRules rules_;
    std::vector<PlayState> states_;
    // parents_, moves_ and wins_ run parallel to states_ and are indexed by state id.
    std::vector<std::uint32_t> parents_;
    std::vector<char> moves_;
    std::vector<bool> wins_;
    std::vector<std::uint32_t> edges_;       // the states each state leads to, state after state
    std::vector<std::uint32_t> firstEdge_;   // where each state's edges begin in edges_
    // Maps each state's key from LevelRules::KeyOf to its id.
    std::unordered_map<std::uint64_t, std::uint32_t> ids_;
    bool overflow_ = false;
};

}  // namespace

DeadEndResult DeadEndSearch::Find(const LevelData& level, const SearchLimits& limits)
{
    // Each call builds a fresh Search, so no state is carried from one level to the next.
    return Search(level, limits).Run();
}

}  // namespace corridane
