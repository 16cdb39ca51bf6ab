// The pad's buttons, their commands and the repeat of a held direction.
#include "game/PadCommands.h"

#include <algorithm>
#include <cstdlib>

namespace corridane {

namespace {

constexpr unsigned Directions = PadLeft | PadUp | PadRight | PadDown;

}  // namespace

const std::array<PadBinding, 10>& PadCommands::Bindings()
{
    using enum KeyCommand;
    // Each command carries the key that gives it on the keyboard, so that a window runs it as that key.
    static constexpr std::array<PadBinding, 10> bindings = {{
        {PadLeft, "D-pad left", {Step, BoundKey::Left}},
        {PadUp, "D-pad up", {Step, BoundKey::Up}},
        {PadRight, "D-pad right", {Step, BoundKey::Right}},
        {PadDown, "D-pad down", {Step, BoundKey::Down}},
        {PadA, "A", {LayBomb, BoundKey::Space}},
        {PadB, "B", {UndoStep, BoundKey::Backspace}},
        {PadY, "Y", {RedoStep, BoundKey::Y}},
        {PadX, "X", {Hint, BoundKey::F1}},
        {PadStart, "Start", {Restart, BoundKey::R}},
        {PadBack, "Back", {LevelList, BoundKey::F2}},
    }};
    return bindings;
}

unsigned PadCommands::StickDirection(int x, int y)
{
    if (std::max(std::abs(x), std::abs(y)) < StickThreshold) return 0;
    if (std::abs(x) >= std::abs(y)) return x < 0 ? PadLeft : PadRight;
    return y < 0 ? PadUp : PadDown;
}

PadCommands::PadCommands(std::chrono::milliseconds repeatInterval)
    : repeatInterval_(std::max(repeatInterval, std::chrono::milliseconds{1}))
{
}

std::vector<PadCommand> PadCommands::Read(unsigned held, std::chrono::milliseconds now)
{
    std::vector<PadCommand> commands;
    const unsigned pressed = held & ~held_;
    held_ = held;
    for (const PadBinding& binding : Bindings()) {
        if (!(pressed & binding.button)) continue;
        commands.push_back(binding.given);
        if (binding.button & Directions) {
            repeating_ = binding.button;
            nextRepeat_ = now + RepeatDelay;
        }
    }
    if (!(held & repeating_)) {
        repeating_ = 0;
    } else if (!(pressed & repeating_) && now >= nextRepeat_) {
        const auto binding = std::ranges::find(Bindings(), repeating_, &PadBinding::button);
        commands.push_back(binding->given);
        // Repeats keep their pace across reads; after a stall the next one is a whole interval away.
        nextRepeat_ += repeatInterval_;
        if (nextRepeat_ <= now) nextRepeat_ = now + repeatInterval_;
    }
    return commands;
}

}  // namespace corridane
