// Temporary folders, tiny generated wave and MIDI files, and files read back, for the tests that use real files.
#include "TestFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace corridane {

namespace {

// Writes the low `bytes` bytes of value least significant first, the byte order of wave headers;
// value 0x1234 with bytes 2 puts 0x34 and then 0x12.
void PutLittle(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads count bytes from at as a little-endian number, walking from the last byte down so the byte
// at `at` ends lowest: 0x34, 0x12 give 0x1234. Callers keep at + count within bytes.
std::uint32_t GetLittle(const std::string& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "corridane-audio-XXXXXX").string();
    // mkdtemp swaps the trailing XXXXXX in the writable buffer for a unique suffix and creates the
    // folder, so pattern then names the real folder.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // The error_code overload keeps a failed or already finished removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteToneWave(const std::filesystem::path& path, std::chrono::milliseconds length, std::uint32_t claimedRate)
{
    // The sample count always follows kToneRate, never claimedRate: 500 ms gives 22050 * 500 /
    // 1000 = 11025 samples and 22050 data bytes.
    const auto samples = static_cast<std::uint32_t>(kToneRate * length.count() / 1000);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (24), the data
    // chunk header (8) and the samples, hence 36 + dataBytes.
    PutLittle(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, claimedRate, 4);
    // Byte rate is claimedRate times 2 bytes per 16-bit mono frame; the next two fields are that
    // frame size and the bits per sample.
    PutLittle(out, claimedRate * 2, 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out.write("data", 4);
    PutLittle(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A 440 Hz sine at amplitude 3000 stays far inside the int16 range; going through int16_t
        // to uint16_t keeps the two's-complement bits of negative samples.
        const double sample = 3000 * std::sin(2 * std::numbers::pi * 440 * i / kToneRate);
        PutLittle(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
    }
}

void WriteOneNoteMidi(const std::filesystem::path& path)
{
    // Format 0, one track, 96 ticks a quarter note: middle C for a quarter note, then the end of track.
    const std::vector<unsigned char> bytes{'M', 'T', 'h',  'd',  0,   0,   0,    6,    0,    0,   0,    1,
                                           0,   96,  'M',  'T',  'r', 'k', 0,    0,    0,    12,  0x00, 0x90,
                                           60,  100, 0x60, 0x80, 60,  0,   0x00, 0xFF, 0x2F, 0x00};
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

MonoWave ReadMonoWave(const std::filesystem::path& path)
{
    // The layout the sound generator writes: a 44-byte header of RIFF, "fmt " and "data" chunks.
    const std::string bytes = ReadBytes(path);
    constexpr std::size_t kHeaderBytes = 44;
    // Offsets in the fixed header: 22 is the channel count, 34 the bits per sample, 36 the data
    // tag; any mismatch or a short file yields rate 0 and no samples.
    if (bytes.size() < kHeaderBytes || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0 ||
        GetLittle(bytes, 22, 2) != 1 || GetLittle(bytes, 34, 2) != 16)
        return {};
    MonoWave wave;
    wave.rate = GetLittle(bytes, 24, 4);
    // The declared data length is capped at the bytes actually present, so a truncated file yields
    // only its whole samples.
    const std::size_t dataBytes = std::min<std::size_t>(GetLittle(bytes, 40, 4), bytes.size() - kHeaderBytes);
    // Stopping at at + 1 < end drops an odd trailing byte instead of reading past it.
    for (std::size_t at = kHeaderBytes; at + 1 < kHeaderBytes + dataBytes; at += 2)
        wave.samples.push_back(static_cast<std::int16_t>(GetLittle(bytes, at, 2)));
    return wave;
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty range and so an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream truncates any existing file, writes and closes at the end of the
    // statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace corridane
