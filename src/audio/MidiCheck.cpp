// The check a piece of music passes before the mixer gets it, so that a damaged file plays nothing.
#include "audio/MidiCheck.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace corridane {

namespace {

constexpr std::uint8_t kMetaEvent = 0xFF;
constexpr std::uint8_t kSysEx = 0xF0;
constexpr std::uint8_t kSysExContinued = 0xF7;
constexpr std::uint8_t kEndOfTrack = 0x2F;
constexpr std::uint8_t kTempo = 0x51;
constexpr std::uint8_t kNoteOn = 0x90;
constexpr int kMostVariableLengthBytes = 4;
constexpr int kNoStatus = 0;  // no running status: every status byte is 0x80 or above

constexpr std::uint32_t kDefaultMicrosecondsPerQuarter = 500000;
constexpr double kMicrosecondsPerSecond = 1e6;

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsecondsPerQuarter;
};

// What a track holds, once read without fault.
struct TrackSummary {
    std::uint64_t endTick = 0;
    bool soundingNote = false;
    int events = 0;
    std::vector<TempoChange> tempos;
};

// Reads bytes front to back; every read fails rather than run past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ == bytes_.size(); }

    std::optional<std::uint8_t> Byte()
    {
        if (AtEnd()) return std::nullopt;
        return bytes_[at_++];
    }

    std::optional<std::uint32_t> BigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const auto byte = Byte();
            if (!byte) return std::nullopt;
            value = value << 8 | *byte;
        }
        return value;
    }

    std::optional<std::uint32_t> VariableLength()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < kMostVariableLengthBytes; ++i) {
            const auto byte = Byte();
            if (!byte) return std::nullopt;
            value = value << 7 | (*byte & 0x7Fu);
            if ((*byte & 0x80) == 0) return value;
        }
        return std::nullopt;
    }

    std::optional<std::span<const std::uint8_t>> Take(std::uint32_t count)
    {
        if (count > bytes_.size() - at_) return std::nullopt;
        const auto taken = bytes_.subspan(at_, count);
        at_ += count;
        return taken;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

struct Chunk {
    std::span<const std::uint8_t> type;
    std::span<const std::uint8_t> body;
};

std::optional<Chunk> ReadChunk(ByteReader& file)
{
    const auto type = file.Take(4);
    if (!type) return std::nullopt;
    const auto length = file.BigEndian(4);
    if (!length) return std::nullopt;
    const auto body = file.Take(*length);
    if (!body) return std::nullopt;
    return Chunk{*type, *body};
}

bool TypeIs(std::span<const std::uint8_t> type, const char* name)
{
    return std::equal(type.begin(), type.end(), name);
}

bool IsAsciiName(std::span<const std::uint8_t> type)
{
    return std::ranges::all_of(type, [](std::uint8_t c) { return c >= 0x20 && c < 0x7F; });
}

// The number of data bytes after a channel message's status, by the status's upper half.
int ChannelDataBytes(std::uint8_t status)
{
    const int kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads a meta event after its status byte; a tempo joins summary's tempo changes at the track's current tick.
bool ReadMetaEvent(ByteReader& track, bool& ended, TrackSummary& summary)
{
    const auto type = track.Byte();
    const auto length = track.VariableLength();
    if (!type || *type >= 0x80 || !length) return false;
    const auto data = track.Take(*length);
    if (!data) return false;
    if (*type == kEndOfTrack) {
        ended = true;
        return *length == 0 && track.AtEnd();  // the end of track is the last event
    }
    if (*type != kTempo) return true;
    if (*length != 3) return false;
    const std::uint32_t tempo = (*data)[0] << 16 | (*data)[1] << 8 | (*data)[2];
    summary.tempos.push_back({summary.endTick, tempo});
    return tempo > 0;
}

// Reads the rest of a channel message whose first data byte is already read.
bool ReadChannelMessage(ByteReader& track, std::uint8_t status, std::uint8_t firstData, bool& soundingNote)
{
    if (firstData >= 0x80) return false;
    std::uint8_t secondData = 0;
    if (ChannelDataBytes(status) == 2) {
        const auto byte = track.Byte();
        if (!byte || *byte >= 0x80) return false;
        secondData = *byte;
    }
    if ((status & 0xF0) == kNoteOn && secondData > 0) soundingNote = true;
    return true;
}

std::optional<TrackSummary> ReadTrack(std::span<const std::uint8_t> body)
{
    ByteReader track(body);
    TrackSummary summary;
    int runningStatus = kNoStatus;
    bool ended = false;
    while (!ended) {
        const auto delta = track.VariableLength();
        const auto first = track.Byte();
        if (!delta || !first) return std::nullopt;  // the track stops without an end of track
        if (++summary.events > kMostEventsPerTrack) return std::nullopt;
        summary.endTick += *delta;
        if (*first == kMetaEvent || *first == kSysEx || *first == kSysExContinued) {
            runningStatus = kNoStatus;  // meta and system exclusive events cancel the running status
            if (*first == kMetaEvent) {
                if (!ReadMetaEvent(track, ended, summary)) return std::nullopt;
                continue;
            }
            const auto length = track.VariableLength();
            if (!length || !track.Take(*length)) return std::nullopt;
        } else if (*first >= 0xF0) {
            return std::nullopt;  // system messages that have no place in a file
        } else {
            std::optional<std::uint8_t> firstData = first;
            if (*first >= 0x80) {
                runningStatus = *first;
                firstData = track.Byte();
            }
            if (runningStatus == kNoStatus || !firstData ||
                !ReadChannelMessage(track, static_cast<std::uint8_t>(runningStatus), *firstData, summary.soundingNote))
                return std::nullopt;
        }
    }
    return summary;
}

struct Header {
    int format;
    int tracks;
    int division;
};

std::optional<Header> ReadHeader(ByteReader& file)
{
    const auto chunk = ReadChunk(file);
    if (!chunk || !TypeIs(chunk->type, "MThd") || chunk->body.size() < 6) return std::nullopt;
    ByteReader body(chunk->body);
    const Header header{static_cast<int>(*body.BigEndian(2)), static_cast<int>(*body.BigEndian(2)),
                        static_cast<int>(*body.BigEndian(2))};
    const bool formatPlays = header.format == 1 || (header.format == 0 && header.tracks == 1);
    const bool ticksPerQuarter = header.division > 0 && header.division < 0x8000;
    if (!formatPlays || !ticksPerQuarter || header.tracks < 1 || header.tracks > kMostMidiTracks) return std::nullopt;
    return header;
}

// How long a piece of length ticks plays, in microseconds, at the tempo changes of all its tracks.
double PlayingMicroseconds(std::vector<TempoChange> tempos, std::uint64_t length, int ticksPerQuarter)
{
    std::ranges::stable_sort(tempos, {}, &TempoChange::tick);
    double quarterMicroseconds = 0;  // ticks times microseconds per quarter note, summed
    std::uint64_t tick = 0;
    std::uint32_t tempo = kDefaultMicrosecondsPerQuarter;
    for (const TempoChange& change : tempos) {
        if (change.tick >= length) break;
        quarterMicroseconds += static_cast<double>(change.tick - tick) * tempo;
        tick = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    quarterMicroseconds += static_cast<double>(length - tick) * tempo;
    return quarterMicroseconds / ticksPerQuarter;
}

}  // namespace

bool IsPlayableMidi(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > kMostMidiBytes) return false;
    ByteReader file(bytes);
    const auto header = ReadHeader(file);
    if (!header) return false;
    int tracks = 0;
    std::uint64_t length = 0;
    bool soundingNote = false;
    double events = 0;
    std::vector<TempoChange> tempos;
    while (!file.AtEnd()) {
        const auto chunk = ReadChunk(file);
        if (!chunk || !IsAsciiName(chunk->type)) return false;
        if (!TypeIs(chunk->type, "MTrk")) continue;
        const auto track = ReadTrack(chunk->body);
        if (!track) return false;
        ++tracks;
        length = std::max(length, track->endTick);
        soundingNote = soundingNote || track->soundingNote;
        events += track->events;
        tempos.insert(tempos.end(), track->tempos.begin(), track->tempos.end());
    }
    if (tracks != header->tracks || !soundingNote || length == 0) return false;
    const double seconds = PlayingMicroseconds(std::move(tempos), length, header->division) / kMicrosecondsPerSecond;
    return events <= kMostEventsPerSecond * seconds;
}

}  // namespace corridane
