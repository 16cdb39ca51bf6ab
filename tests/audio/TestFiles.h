// Temporary folders, tiny generated wave and MIDI files, and files read back, for the tests that use real files.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corridane {

// A fresh empty folder, removed with everything in it at the end of its scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The sample rate of the tones below.
inline constexpr std::uint32_t kToneRate = 22050;

// Writes a 16-bit mono wave holding length of a quiet tone at kToneRate. A claimedRate other than kToneRate
// goes into the header in its place, as a damaged header would: the same samples then last
// length * kToneRate / claimedRate.
void WriteToneWave(const std::filesystem::path& path, std::chrono::milliseconds length,
                   std::uint32_t claimedRate = kToneRate);

// The samples of a 16-bit mono wave file and its sample rate; no samples when the file is not one.
struct MonoWave {
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};
MonoWave ReadMonoWave(const std::filesystem::path& path);

// The whole content of a file; empty when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

// Writes bytes as the whole content of the file at path.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// Writes a standard MIDI file of one short note.
void WriteOneNoteMidi(const std::filesystem::path& path);

}  // namespace corridane
