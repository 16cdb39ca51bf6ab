// The check a piece of music passes before the mixer gets it, so that a damaged file plays nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace corridane {

// The most tracks the synthesiser's player takes.
inline constexpr int kMostMidiTracks = 128;
// Bounds that keep a piece cheap to play: the synthesiser's player handles every event of a piece each time
// it plays it, and the piece loops for as long as a level lasts. The committed piece is under 5 KB, with
// under 600 events in its largest track and under 20 events a second.
inline constexpr std::size_t kMostMidiBytes = 256 * 1024;
inline constexpr int kMostEventsPerTrack = 16384;
inline constexpr int kMostEventsPerSecond = 1000;

// Whether bytes hold a standard MIDI file that the synthesiser can play to its end and loop:
// - a header chunk "MThd" of format 0 (one track) or 1, timed in ticks per quarter note (not SMPTE);
// - after it, complete chunks only: exactly as many track chunks "MTrk" as the header announces, at most
//   kMostMidiTracks, and other chunks with a four-letter ASCII name, which are skipped;
// - in every track, complete events only (delta times of at most four bytes, data bytes below 0x80,
//   running status only after a channel message), every tempo above zero, and an end of track as the
//   last event;
// - at least one note that sounds (a note-on with a velocity above 0);
// - a positive length: some track ends after tick 0;
// - cheap to play: at most kMostMidiBytes in all, at most kMostEventsPerTrack events in a track, and at most
//   kMostEventsPerSecond events on average over the time the piece plays at its tempos.
bool IsPlayableMidi(std::span<const std::uint8_t> bytes);

}  // namespace corridane
