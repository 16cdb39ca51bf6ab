// Writing 16-bit PCM mono wave files.
#include "WaveFile.h"

#include <fstream>

namespace corridane {

namespace {

// Writes the lowest byte first, as RIFF requires: value 0x1234 with bytes 2 puts 0x34 then 0x12;
// bits above 8 * bytes are dropped.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate)
{
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // The RIFF size counts every byte after this field: 4 for "WAVE", 24 for the format chunk with
    // its header, 8 for the data header, then the samples, hence 36 + dataBytes.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, rate, 4);
    // Byte rate, then block align: one channel of two bytes per frame, so 22050 Hz gives 44100
    // bytes a second.
    PutLittleEndian(out, rate * kBytesPerSample, 4);
    PutLittleEndian(out, kBytesPerSample, 2);
    PutLittleEndian(out, 16, 2);  // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    // The cast keeps the two's-complement bits, so -1 is written as 0xFFFF.
    for (const std::int16_t sample : samples) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    // Closing flushes the buffer, so testing the stream afterwards catches a failed open, write or
    // flush.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace corridane
