// Fuzz target: the check that music passes before the mixer gets it, on any bytes.
#include "FuzzTarget.h"

#include "audio/MidiCheck.h"

#include <algorithm>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace corridane;
    const std::span<const std::uint8_t> bytes(data, size);
    if (!IsPlayableMidi(bytes)) return 0;

    // What the check lets through is a standard MIDI file within the size the synthesiser is given.
    static constexpr std::uint8_t headerChunk[] = {'M', 'T', 'h', 'd'};
    Require(size <= kMostMidiBytes, "an accepted piece is within the size bound");
    Require(size >= 14 && std::equal(data, data + 4, headerChunk), "an accepted piece starts with its header chunk");
    // A piece cut short by its last byte ends inside a chunk, so it is never playable.
    Require(!IsPlayableMidi(bytes.first(size - 1)), "a piece cut short is refused");
    return 0;
}
