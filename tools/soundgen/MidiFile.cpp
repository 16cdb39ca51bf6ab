// Building and writing a standard MIDI file of format 1.
#include "MidiFile.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace corridane {

namespace {

// These values rank events that share a tick when a track is encoded: a note-off ending one note
// comes before a note-on starting the next, and the end of the track comes last.
enum EventOrder { kNoteOffOrder, kControlOrder, kNoteOnOrder, kEndOrder };

std::uint8_t Byte(int value)
{
    // Keeps only the low eight bits; it is used where no range check is made.
    return static_cast<std::uint8_t>(value & 0xFF);
}

std::uint8_t DataByte(int value)
{
    // Data bytes must have their top bit clear, so a value outside 0 to 127 throws instead of
    // being masked.
    if (value < 0 || value > 127) throw std::out_of_range("MIDI data byte out of range");
    return static_cast<std::uint8_t>(value);
}

std::uint8_t Status(int kind, int channel)
{
    if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
    // kind is the status's high nibble: 0x90 (note-on) with channel 9 gives 0x99.
    return static_cast<std::uint8_t>(kind | channel);
}

void AppendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Seven bits to a byte, taken low group first and then reversed, with the top bit set on all
    // but the last byte: 200 gives 0x81 0x48, and 0 gives the single byte 0x00.
    std::vector<std::uint8_t> groups{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) groups.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    out.insert(out.end(), groups.rbegin(), groups.rend());
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i) out.push_back(Byte(static_cast<int>(value >> (8 * i))));
}

std::vector<std::uint8_t> MetaEvent(int type, const std::vector<std::uint8_t>& data)
{
    // A meta event is 0xFF, its type, a variable-length count of the data bytes, then the data.
    std::vector<std::uint8_t> bytes{0xFF, Byte(type)};
    AppendVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

}  // namespace

int MidiFile::AddTrack(const std::string& name)
{
    tracks_.emplace_back();
    const int track = static_cast<int>(tracks_.size()) - 1;
    // Each new track starts with a track-name meta event (type 0x03) at tick 0.
    Add(track, 0, kControlOrder, MetaEvent(0x03, std::vector<std::uint8_t>(name.begin(), name.end())));
    return track;
}

void MidiFile::SetTempo(int track, std::uint32_t tick, int beatsPerMinute)
{
    std::vector<std::uint8_t> data;
    // The tempo meta holds microseconds per quarter note in three bytes: 84 gives 60000000 / 84 =
    // 714285.
    AppendBigEndian(data, static_cast<std::uint32_t>(60'000'000 / beatsPerMinute), 3);
    Add(track, tick, kControlOrder, MetaEvent(0x51, data));
}

void MidiFile::SetTimeSignature(int track, std::uint32_t tick, int beatsPerBar, int beatUnit)
{
    int unitPower = 0;
    while ((1 << unitPower) < beatUnit) ++unitPower;
    Add(track, tick, kControlOrder, MetaEvent(0x58, {Byte(beatsPerBar), Byte(unitPower), 24, 8}));
}

void MidiFile::SetProgram(int track, std::uint32_t tick, int channel, int program)
{
    Add(track, tick, kControlOrder, {Status(0xC0, channel), DataByte(program)});
}

void MidiFile::SetController(int track, std::uint32_t tick, int channel, int controller, int value)
{
    Add(track, tick, kControlOrder, {Status(0xB0, channel), DataByte(controller), DataByte(value)});
}

void MidiFile::AddNote(int track, std::uint32_t tick, std::uint32_t length, int channel, int note, int velocity)
{
    Add(track, tick, kNoteOnOrder, {Status(0x90, channel), DataByte(note), DataByte(velocity)});
    // The note-off is status 0x80 with velocity 0, queued at tick + length.
    Add(track, tick + length, kNoteOffOrder, {Status(0x80, channel), DataByte(note), 0});
}

void MidiFile::EndTrack(int track, std::uint32_t tick)
{
    const Track& target = tracks_.at(static_cast<std::size_t>(track));
    // Refuses an end earlier than any event already added. Once ended is set, Add throws, so the
    // end stays the track's last event.
    if (std::ranges::any_of(target.events, [tick](const Event& event) { return event.tick > tick; }))
        throw std::logic_error("track ended before its last event");
    Add(track, tick, kEndOrder, MetaEvent(0x2F, {}));
    tracks_.at(static_cast<std::size_t>(track)).ended = true;
}

bool MidiFile::Write(const std::filesystem::path& path) const
{
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    // Header chunk: length 6, then format, track count and ticks per quarter, all big-endian.
    AppendBigEndian(file, 6, 4);
    AppendBigEndian(file, 1, 2);  // format 1: tracks played together
    AppendBigEndian(file, static_cast<std::uint32_t>(tracks_.size()), 2);
    AppendBigEndian(file, kTicksPerQuarter, 2);
    for (const Track& track : tracks_) {
        const std::vector<std::uint8_t> body = EncodeTrack(track);
        file.insert(file.end(), {'M', 'T', 'r', 'k'});
        AppendBigEndian(file, static_cast<std::uint32_t>(body.size()), 4);
        file.insert(file.end(), body.begin(), body.end());
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    // close flushes the file, so the stream state after it reflects failures to open, write or
    // flush.
    return static_cast<bool>(out);
}

void MidiFile::Add(int track, std::uint32_t tick, int order, std::vector<std::uint8_t> bytes)
{
    Track& target = tracks_.at(static_cast<std::size_t>(track));
    if (target.ended) throw std::logic_error("event added after the end of its track");
    target.events.push_back(Event{tick, order, std::move(bytes)});
}

std::vector<std::uint8_t> MidiFile::EncodeTrack(const Track& track)
{
    std::vector<Event> events = track.events;
    // stable_sort keeps events with equal tick and order in the order they were added.
    std::ranges::stable_sort(
        events, [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    if (!track.ended) throw std::logic_error("track written without its end");
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& event : events) {
        // Each event is written with its delta from the previous event's tick.
        AppendVariableLength(body, event.tick - now);
        now = event.tick;
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    return body;
}

}  // namespace corridane
