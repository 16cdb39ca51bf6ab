// Reads the decimal values of a level file one at a time, buffered, from a file it keeps open.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace corridane {

class LevelFileReader {
public:
    // What a symbolic link at the path stands for: the file it names, or nothing to read (for the game's
    // own files, which are never read from outside their folder).
    enum class Links { Follow, Refuse };

    // Opens the file at path for reading when it is a regular file; IsOpen tells whether that worked. A
    // pipe, device or socket is refused at once, without blocking, and so is a symbolic link with
    // Links::Refuse. The file is closed when the reader is destroyed.
    explicit LevelFileReader(const std::filesystem::path& path, Links links = Links::Follow);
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

    // Reads the rest of the line where reading stands, or, when a line end (CR, LF or CR LF) stands there,
    // the next line: up to its CR or LF (not included) or the file's end. Nothing when the line is longer
    // than most bytes; no more than that is taken from it.
    std::optional<std::string> NextLine(std::size_t most);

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
