// The reference the fast searches are tested against: every state of play met one key at a time.
#pragma once

#include "solver/LevelRules.h"

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corridane {

// A plain breadth-first search over every state reachable from the state keys leave, with all six keys
// offered in every state exactly as the game plays them (bumps and useless bombs included), then a backward
// marking of the states that can still win. No shortcut of the fast searches is taken, so it is slow and
// meant for small levels only.
class PlainSearch {
public:
    PlainSearch(const LevelData& level, std::string_view keys) : rules_(level), start_(rules_.After(keys)) {}

    // Meets every reachable state, at most cap of them; false when the cap stopped it or keys won.
    bool Explore(std::size_t cap)
    {
        if (!start_) return false;
        Add(*start_, 0);
        for (std::size_t i = 0; i < states_.size(); ++i) {
            for (const PlayInput input : Inputs) {
                const PlayState from = states_[i];
                const StepOutcome outcome = rules_.Outcome(from, input);
                const PlayState next = rules_.StateAfter(from, outcome);
                if (outcome.wins) {
                    wins_[i] = true;
                    if (!shortest_) shortest_ = depth_[i] + 1;
                    continue;
                }
                const std::size_t to = Add(next, depth_[i] + 1);
                edges_[i].push_back(to);
                if (states_.size() > cap) return false;
            }
        }
        return true;
    }

    // The length of a shortest winning key string, when there is one.
    std::optional<std::size_t> Shortest() const { return shortest_; }

    // Whether some reachable state has no win left.
    bool CanGetStuck() const
    {
        std::vector<bool> alive(wins_.begin(), wins_.end());
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t i = 0; i < states_.size(); ++i) {
                if (alive[i]) continue;
                for (const std::size_t to : edges_[i]) {
                    if (!alive[to]) continue;
                    alive[i] = changed = true;
                    break;
                }
            }
        }
        for (const bool a : alive)
            if (!a) return true;
        return false;
    }

    std::size_t States() const { return states_.size(); }

private:
    static constexpr std::array<PlayInput, 6> Inputs{PlayInput::Up,    PlayInput::Down,  PlayInput::Left,
                                                     PlayInput::Right, PlayInput::Space, PlayInput::Tick};

    std::size_t Add(const PlayState& state, std::size_t depth)
    {
        const auto [it, added] = ids_.try_emplace(*LevelRules::KeyOf(state), states_.size());
        if (added) {
            states_.push_back(state);
            depth_.push_back(depth);
            wins_.push_back(false);
            edges_.emplace_back();
        }
        return it->second;
    }

    LevelRules rules_;
    std::optional<PlayState> start_;
    std::vector<PlayState> states_;
    std::vector<std::size_t> depth_;
    std::vector<bool> wins_;
    std::vector<std::vector<std::size_t>> edges_;
    std::unordered_map<std::uint64_t, std::size_t> ids_;
    std::optional<std::size_t> shortest_;
};

}  // namespace corridane
