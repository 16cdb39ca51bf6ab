// The check a piece of music must pass before the mixer gets it: well-formed, with a note, of positive length.
#include "TestFiles.h"
#include "audio/MidiCheck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace corridane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes left by value and appends right, so the builders below read as concatenation.
Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// A chunk is its four-letter type, its body length as a 32-bit big-endian number, then the body: a
// 6-byte body gets 00 00 00 06.
Bytes Chunk(const char* type, const Bytes& body)
{
    Bytes chunk(type, type + 4);
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<std::uint8_t>(body.size() >> shift));
    return chunk + body;
}

// Format and track count go out as 16-bit big-endian values whose high byte is always 0, so both
// must stay below 256; division keeps both bytes, 480 giving 01 E0.
Bytes Header(int format, int tracks, int division)
{
    return Chunk("MThd", {0, static_cast<std::uint8_t>(format), 0, static_cast<std::uint8_t>(tracks),
                          static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division)});
}

// All events go into one MTrk chunk, its length computed by Chunk.
Bytes Track(std::initializer_list<Bytes> events)
{
    Bytes body;
    for (const Bytes& event : events) body = body + event;
    return Chunk("MTrk", body);
}

// Seeded, so each case gets the same bytes on every run.
Bytes Random(std::size_t count, unsigned seed)
{
    std::mt19937 engine(seed);
    Bytes bytes(count);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(engine());
    return bytes;
}

// A times of zero or less gives no events.
Bytes Repeat(const Bytes& event, int times)
{
    Bytes events;
    for (int i = 0; i < times; ++i) events = events + event;
    return events;
}

// kOneNote followed by a foreign chunk that brings the file to size bytes.
Bytes OneNotePaddedTo(std::size_t size);

// A track of count events lasting one second at the default tempo and 96 ticks per quarter: a note, then
// repeated notes at the same tick under running status, a note off at tick 192, the end.
Bytes OneSecondOf(int count);

// Events, each with its delta time in front.
const Bytes kNoteOn{0x00, 0x90, 60, 100};
// Delta 0x60 is 96 ticks, one quarter note after the note-on with the 96-tick division used here.
const Bytes kNoteOff{0x60, 0x80, 60, 0};
const Bytes kEnd{0x00, 0xFF, 0x2F, 0x00};
// Ends the track 96 ticks after the previous event, so a case using it is not rejected for zero
// length.
const Bytes kLaterEnd{0x60, 0xFF, 0x2F, 0x00};
// Half a second long at the default tempo of 500000 µs per quarter: note on at tick 0, off at tick
// 96.
const Bytes kOneNote = Header(0, 1, 96) + Track({kNoteOn, kNoteOff, kEnd});
// It has no status byte, so a piece where no channel event comes just before it must be rejected.
const Bytes kRepeatedNote{0x00, 61, 100};  // under the running status of a note-on
// A set-tempo meta event: FF 51 03 and three bytes of microseconds per quarter, so 07 A1 20 is
// 500000 and 00 00 01 is 1.
Bytes Tempo(std::uint8_t high, std::uint8_t middle, std::uint8_t low)
{
    return {0x00, 0xFF, 0x51, 0x03, high, middle, low};
}

// Subtracts the 8 bytes of the padding chunk's own head so the result is exactly size bytes; size
// must be at least kOneNote.size() + 8.
Bytes OneNotePaddedTo(std::size_t size)
{
    constexpr std::size_t chunkHead = 8;
    return kOneNote + Chunk("XFIH", Bytes(size - kOneNote.size() - chunkHead, 0));
}

Bytes OneSecondOf(int count)
{
    // count events in all: the note-on, count - 3 repeats, the note-off and the end; the
    // note-off's delta 81 40 is the variable-length number 192, two quarters, one second at the
    // default tempo.
    return Header(0, 1, 96) + Track({kNoteOn, Repeat(kRepeatedNote, count - 3), {0x81, 0x40, 60, 0}, kEnd});
}

// playable is what IsPlayableMidi is expected to answer for bytes.
struct MidiCase {
    const char* name;
    Bytes bytes;
    bool playable;
};

void PrintTo(const MidiCase& midiCase, std::ostream* out)
{
    *out << midiCase.name;
}

class MidiCheck : public testing::TestWithParam<MidiCase> {};

TEST_P(MidiCheck, AcceptsOnlyAPlayablePiece)
{
    EXPECT_EQ(IsPlayableMidi(GetParam().bytes), GetParam().playable);
}

// Most damaged cases change one thing in a playable piece: ZeroLength ends its only note at tick
// 0, OverlongDeltaTime gives a delta of five bytes where four is the most, SmpteTiming sets the
// top bit of the division, and ChunkLongerThanTheFile announces 256 body bytes with only 12
// present. TheMostEventsInATrack holds 2 + 2 × ((kMostEventsPerTrack − 2) / 2) events, exactly the
// bound when it is even, and the next case adds one.
INSTANTIATE_TEST_SUITE_P(
    Pieces, MidiCheck,
    testing::Values(
        MidiCase{"OneNote", kOneNote, true},
        MidiCase{"TwoTracksRunningStatusAndAForeignChunk",
                 Header(1, 2, 480) + Track({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, kLaterEnd}) +
                     Chunk("XFIH", {1, 2, 3}) + Track({kNoteOn, {0x60, 60, 0}, kEnd}),
                 true},
        MidiCase{"Empty", {}, false}, MidiCase{"HeaderOnly", Header(0, 1, 96), false},
        MidiCase{"Truncated", Bytes(kOneNote.begin(), kOneNote.end() - 1), false},
        MidiCase{"RandomBytes", Random(4000, 1), false},
        MidiCase{"HeaderThenJunk", Header(1, 6, 480) + Random(4000, 2), false},
        MidiCase{"NoNote", Header(0, 1, 96) + Track({{0x00, 0xFF, 0x03, 0x01, 'A'}, kLaterEnd}), false},
        MidiCase{"OnlySilentNotes", Header(0, 1, 96) + Track({{0x00, 0x90, 60, 0}, kLaterEnd}), false},
        MidiCase{"ZeroLength", Header(0, 1, 96) + Track({kNoteOn, {0x00, 0x80, 60, 0}, kEnd}), false},
        MidiCase{"ZeroTempo", Header(0, 1, 96) + Track({{0x00, 0xFF, 0x51, 0x03, 0, 0, 0}, kNoteOn, kNoteOff, kEnd}),
                 false},
        MidiCase{"FormatTwo", Header(2, 1, 96) + Track({kNoteOn, kNoteOff, kEnd}), false},
        MidiCase{"FormatZeroWithTwoTracks",
                 Header(0, 2, 96) + Track({kNoteOn, kNoteOff, kEnd}) + Track({kNoteOn, kNoteOff, kEnd}), false},
        MidiCase{"SmpteTiming", Header(0, 1, 0xE728) + Track({kNoteOn, kNoteOff, kEnd}), false},
        MidiCase{"ZeroTicksPerQuarter", Header(0, 1, 0) + Track({kNoteOn, kNoteOff, kEnd}), false},
        MidiCase{"FewerTracksThanAnnounced", Header(1, 2, 96) + Track({kNoteOn, kNoteOff, kEnd}), false},
        MidiCase{"NoEndOfTrack", Header(0, 1, 96) + Track({kNoteOn, kNoteOff}), false},
        MidiCase{"EventAfterEndOfTrack", Header(0, 1, 96) + Track({kNoteOn, kLaterEnd, kNoteOff}), false},
        MidiCase{"DataWithoutAStatus", Header(0, 1, 96) + Track({{0x00, 60, 100}, kNoteOff, kEnd}), false},
        MidiCase{"RunningStatusAfterAMetaEvent",
                 Header(0, 1, 96) + Track({kNoteOn, {0x00, 0xFF, 0x01, 0x00}, {0x60, 60, 0}, kEnd}), false},
        MidiCase{"StatusInsideANote", Header(0, 1, 96) + Track({{0x00, 0x90, 60, 0x90}, kNoteOff, kEnd}), false},
        MidiCase{"OverlongDeltaTime",
                 Header(0, 1, 96) + Track({kNoteOn, {0x81, 0x80, 0x80, 0x80, 0x00, 0x80, 60, 0}, kEnd}), false},
        MidiCase{"ChunkLongerThanTheFile",
                 Header(0, 1, 96) + Bytes{'M', 'T', 'r', 'k', 0, 0, 1, 0} + kNoteOn + kNoteOff + kEnd, false},
        MidiCase{"MoreTracksThanAnnounced",
                 Header(1, 1, 96) + Track({kNoteOn, kNoteOff, kEnd}) + Track({kNoteOn, kNoteOff, kEnd}), false},
        MidiCase{"ProgramChangeAndChannelPressureTakeOneDataByte",
                 Header(0, 1, 96) + Track({{0x00, 0xC0, 0x05}, {0x00, 0xD0, 0x40}, kNoteOn, kNoteOff, kEnd}), true},
        MidiCase{"TheMostTracks",
                 Header(1, kMostMidiTracks, 96) + Repeat(Track({kNoteOn, kNoteOff, kEnd}), kMostMidiTracks), true},
        MidiCase{"OneTrackTooMany",
                 Header(1, kMostMidiTracks + 1, 96) + Repeat(Track({kNoteOn, kNoteOff, kEnd}), kMostMidiTracks + 1),
                 false},
        // Pieces that are well formed but would cost the synthesiser more than background music may.
        MidiCase{"AtTheSizeBound", OneNotePaddedTo(kMostMidiBytes), true},
        MidiCase{"PastTheSizeBound", OneNotePaddedTo(kMostMidiBytes + 1), false},
        MidiCase{"TheMostEventsInATrack",
                 Header(0, 1, 96) +
                     Track({kNoteOn, Repeat({0x60, 60, 0, 0x00, 60, 100}, (kMostEventsPerTrack - 2) / 2), kEnd}),
                 true},
        MidiCase{"OneEventTooManyInATrack",
                 Header(0, 1, 96) + Track({kNoteOn,
                                           Repeat({0x60, 60, 0, 0x00, 60, 100}, (kMostEventsPerTrack - 2) / 2),
                                           {0x60, 60, 0},
                                           kEnd}),
                 false},
        MidiCase{"TheMostEventsInASecond", OneSecondOf(kMostEventsPerSecond), true},
        MidiCase{"OneEventTooManyInASecond", OneSecondOf(kMostEventsPerSecond + 1), false},
        MidiCase{"TempoChangesLoopingInOneTick",
                 Header(0, 1, 96) + Track({kNoteOn, Repeat(Tempo(0x07, 0xA1, 0x20), 5000), {0x01, 0x80, 60, 0}, kEnd}),
                 false},
        // Tempo changes of several tracks take effect in time order, whichever track holds them: a quick tempo
        // from tick 10 in the first track, after a slow one from tick 0 in the second, leaves the piece about
        // 5 ms long, too short for its 56 events; the same tempos the other way round make it last a second.
        MidiCase{"QuickTempoOfTheFirstTrackAfterTheSecondTracks",
                 Header(1, 2, 96) +
                     Track({{0x0A, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x01},
                            kNoteOn,
                            Repeat(kRepeatedNote, 50),
                            {0x81, 0x36, 0x80, 60, 0},
                            kEnd}) +
                     Track({Tempo(0x00, 0xC3, 0x50), kEnd}),
                 false},
        MidiCase{"SlowTempoOfTheFirstTrackAfterTheSecondTracks",
                 Header(1, 2, 96) +
                     Track({{0x0A, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
                            kNoteOn,
                            Repeat(kRepeatedNote, 50),
                            {0x81, 0x36, 0x80, 60, 0},
                            kEnd}) +
                     Track({Tempo(0x00, 0x00, 0x01), kEnd}),
                 true},
        MidiCase{"TempoOfAMicrosecondPerQuarter",
                 Header(0, 1, 96) + Track({Tempo(0, 0, 1), kNoteOn,
                                           Repeat({0x60, 0x80, 60, 0, 0x00, 0x90, 60, 100}, 20), kNoteOff, kEnd}),
                 false}),
    [](const testing::TestParamInfo<MidiCase>& info) { return info.param.name; });

// The explore.mid shipped with the game must pass the same check; an empty read means it could not
// be read and stops the test first.
TEST(MidiCheckOfTheGame, CommittedPieceIsPlayable)
{
    const std::string piece = ReadBytes(std::filesystem::path(CORRIDANE_ASSETS_DIR) / "explore.mid");
    ASSERT_FALSE(piece.empty());
    EXPECT_TRUE(IsPlayableMidi(Bytes(piece.begin(), piece.end())));
}

}  // namespace
}  // namespace corridane
