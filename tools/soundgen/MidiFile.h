// Building and writing a standard MIDI file of format 1.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corridane {

inline constexpr int kTicksPerQuarter = 480;

// Tracks of timed events, written as a format 1 file with kTicksPerQuarter ticks a quarter note.
class MidiFile {
public:
    // Adds an empty track and returns its number; track 0 conventionally carries tempo and metre.
    int AddTrack(const std::string& name);

    void SetTempo(int track, std::uint32_t tick, int beatsPerMinute);
    void SetTimeSignature(int track, std::uint32_t tick, int beatsPerBar, int beatUnit);
    void SetProgram(int track, std::uint32_t tick, int channel, int program);
    void SetController(int track, std::uint32_t tick, int channel, int controller, int value);
    // A note from tick for length ticks.
    void AddNote(int track, std::uint32_t tick, std::uint32_t length, int channel, int note, int velocity);
    // Ends the track at tick, so every track, and the loop, lasts exactly as long.
    void EndTrack(int track, std::uint32_t tick);

    // Writes the file; returns false when it cannot be written.
    bool Write(const std::filesystem::path& path) const;

private:
    struct Event {
        std::uint32_t tick;
        int order;  // at one tick: note-offs before controls before note-ons, the end last
        std::vector<std::uint8_t> bytes;
    };
    struct Track {
        std::vector<Event> events;
        bool ended = false;
    };

    void Add(int track, std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);
    static std::vector<std::uint8_t> EncodeTrack(const Track& track);

    std::vector<Track> tracks_;
};

}  // namespace corridane
