// Reads the decimal values of a level file one at a time, buffered, from a file it keeps open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

namespace corridane {

class LevelFileReader {
public:
    // Opens the file at path for reading when it is a regular file; IsOpen tells whether that worked. A
    // pipe, device or socket is refused at once, without blocking. The file is closed when the
    // reader is destroyed.
    explicit LevelFileReader(const std::filesystem::path& path);
    ~LevelFileReader();
    LevelFileReader(const LevelFileReader&) = delete;
    LevelFileReader& operator=(const LevelFileReader&) = delete;

    bool IsOpen() const { return fd_ >= 0; }

    // Reads the next value: blanks, CR and LF before it are skipped, and it ends at a blank, CR, LF, comma
    // (which is consumed) or the end of the file. Returns nothing when the file ends first, cannot be
    // read, or the value is not an optional '-' followed by decimal digits within [min, max].
    std::optional<std::int64_t> Next(std::int64_t min, std::int64_t max);

    // Reads values in [min, max] into out, in order, each stored as soon as it is read. Returns how many
    // were stored: fewer than out.size() when reading failed at the next one.
    std::size_t ReadInto(std::span<std::int16_t> out, std::int64_t min, std::int64_t max);

    // The 1-based line on which reading stands: where the last value read ended, or where it failed.
    std::int64_t Line() const { return line_; }

private:
    // The next byte without taking it, or -1 at the end of the file or on a read error.
    int Peek();
    void Take() { ++pos_; }
    // Skips blanks, CR and LF, counting the lines they end.
    void SkipBlanks();

    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
    std::int64_t line_ = 1;  // 64 bits: even a file of billions of line feeds cannot overflow it
};

}  // namespace corridane
