// Temporary folders and tiny generated wave and MIDI files for the tests that use real files.
#pragma once

#include <chrono>
#include <filesystem>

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

// Writes a 16-bit mono wave of a quiet tone lasting length.
void WriteToneWave(const std::filesystem::path& path, std::chrono::milliseconds length);

// Writes a standard MIDI file of one short note.
void WriteOneNoteMidi(const std::filesystem::path& path);

}  // namespace corridane
