// Buffered reading of the decimal values of a level file.
#include "maze/LevelFileReader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace corridane {
namespace {

constexpr std::size_t BufferSize = 64 * 1024;

bool IsSkipped(int c) { return c == ' ' || c == '\r' || c == '\n'; }
bool EndsValue(int c) { return c < 0 || c == ' ' || c == '\r' || c == '\n' || c == ','; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

LevelFileReader::LevelFileReader(const std::filesystem::path& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), buffer_(BufferSize)
{
}

LevelFileReader::~LevelFileReader()
{
    if (fd_ >= 0) ::close(fd_);
}

int LevelFileReader::Peek()
{
    if (pos_ < end_) return static_cast<unsigned char>(buffer_[pos_]);
    if (failed_ || fd_ < 0) return -1;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        failed_ = true;   // end of file, or a folder or unreadable file
        return -1;
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(got);
    return static_cast<unsigned char>(buffer_[0]);
}

std::optional<std::int64_t> LevelFileReader::Next(std::int64_t min, std::int64_t max)
{
    int c = Peek();
    while (IsSkipped(c)) {
        if (c == '\n') ++line_;
        Take();
        c = Peek();
    }
    const bool negative = c == '-';
    if (negative) {
        Take();
        c = Peek();
    }
    if (!IsDigit(c)) return std::nullopt;
    // Digits past the field's range fail at once, so a line of a million digits is not read to its end.
    const std::int64_t limit = negative ? -min : max;
    std::int64_t magnitude = 0;
    while (IsDigit(c)) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return std::nullopt;
        Take();
        c = Peek();
    }
    if (!EndsValue(c)) return std::nullopt;
    if (c == ',') Take();
    return negative ? -magnitude : magnitude;
}

}  // namespace corridane
