// Writing 16-bit PCM mono wave files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace corridane {

// Writes samples at sampleRate as a RIFF wave file; returns false when the file cannot be written.
bool WriteWaveFile(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace corridane
