// Temporary folders and tiny generated wave and MIDI files for the tests that use real files.
#include "TestFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace corridane {

namespace {

constexpr std::uint32_t kToneRate = 22050;

void PutLittle(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "corridane-audio-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteToneWave(const std::filesystem::path& path, std::chrono::milliseconds length)
{
    const auto samples = static_cast<std::uint32_t>(kToneRate * length.count() / 1000);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutLittle(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, kToneRate, 4);
    PutLittle(out, kToneRate * 2, 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out.write("data", 4);
    PutLittle(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double sample = 3000 * std::sin(2 * std::numbers::pi * 440 * i / kToneRate);
        PutLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
    }
}

void WriteOneNoteMidi(const std::filesystem::path& path)
{
    // Format 0, one track, 96 ticks a quarter note: middle C for a quarter note, then the end of track.
    const std::vector<unsigned char> bytes{
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
        'M', 'T', 'r', 'k', 0, 0, 0, 12,
        0x00, 0x90, 60, 100,
        0x60, 0x80, 60, 0,
        0x00, 0xFF, 0x2F, 0x00};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace corridane
