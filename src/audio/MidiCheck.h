// The check a piece of music passes before the mixer gets it, so that a damaged file plays nothing.
#pragma once

#include <cstdint>
#include <span>

namespace corridane {

// The most tracks the synthesiser's player takes.
inline constexpr int kMostMidiTracks = 128;

// Whether bytes hold a standard MIDI file that the synthesiser can play to its end and loop:
// - a header chunk "MThd" of format 0 (one track) or 1, timed in ticks per quarter note (not SMPTE);
// - after it, complete chunks only: exactly as many track chunks "MTrk" as the header announces, at most
//   kMostMidiTracks, and other chunks with a four-letter ASCII name, which are skipped;
// - in every track, complete events only (delta times of at most four bytes, data bytes below 0x80,
//   running status only after a channel message), every tempo above zero, and an end of track as the
//   last event;
// - at least one note that sounds (a note-on with a velocity above 0);
// - a positive length: some track ends after tick 0.
bool IsPlayableMidi(std::span<const std::uint8_t> bytes);

}  // namespace corridane
