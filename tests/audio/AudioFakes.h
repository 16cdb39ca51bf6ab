// Stand-ins for the settings store and the two players that write down what the audio layer asks.
#pragma once

#include "audio/MidiPlayer.h"
#include "audio/WavePlayer.h"
#include "platform/SettingsStore.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corridane {

// A settings store in memory that keeps every write in order.
class FakeSettingsStore final : public SettingsStore {
public:
    struct Entry {
        std::string section, key, value;
        bool operator==(const Entry&) const = default;
    };

    std::map<std::pair<std::string, std::string>, std::string> values;
    std::vector<Entry> writes;

    std::string Read(const std::string& section, const std::string& key, const std::string& fallback) const override
    {
        const auto found = values.find({section, key});
        return found == values.end() ? fallback : found->second;
    }

    void Write(const std::string& section, const std::string& key, const std::string& value) override
    {
        values[{section, key}] = value;
        writes.push_back({section, key, value});
    }
};

struct WaveCall {
    std::filesystem::path path;
    WaveMode mode;
    bool operator==(const WaveCall&) const = default;
};

inline void PrintTo(const WaveCall& call, std::ostream* out)
{
    *out << call.path << (call.mode == WaveMode::Sync ? " sync" : " async");
}

class FakeWavePlayer final : public WavePlayer {
public:
    std::vector<WaveCall> calls;
    int lengthMs = 0;  // what a Sync request answers
    int Play(const std::filesystem::path& path, WaveMode mode) override
    {
        calls.push_back({path, mode});
        return mode == WaveMode::Sync ? lengthMs : 0;
    }
};

// Writes each call as a word ("Prepare", "Open", "Load <path>", "PlayLooped", "Stop", "Close"); Load
// answers loadSucceeds.
class FakeMidiPlayer final : public MidiPlayer {
public:
    bool loadSucceeds = true;
    std::vector<std::string> calls;

    void Prepare() override { calls.push_back("Prepare"); }
    void Open() override { calls.push_back("Open"); }
    bool Load(const std::filesystem::path& path) override
    {
        calls.push_back("Load " + path.string());
        return loadSucceeds;
    }
    void PlayLooped() override { calls.push_back("PlayLooped"); }
    void Stop() override { calls.push_back("Stop"); }
    void Close() override { calls.push_back("Close"); }
};

}  // namespace corridane
