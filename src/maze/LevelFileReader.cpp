// Buffered reading of the decimal values of a level file.
#include "maze/LevelFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

namespace corridane {
namespace {

constexpr std::size_t BufferSize = 256 * 1024;
// Zero bytes kept after the data so that the fast path may always load eight bytes past a value's start.
constexpr std::size_t Padding = 16;
constexpr std::uint64_t Ones = 0x0101010101010101ULL;

bool IsSkipped(int c)
{
    return c == ' ' || c == '\r' || c == '\n';
}
bool EndsValue(int c)
{
    return c < 0 || c == ' ' || c == '\r' || c == '\n' || c == ',';
}
bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// Reads one plain line at p: an optional '-', one to five digits, CR LF, the value within [min, max].
// Returns where the next line starts, or nullptr when p does not hold such a line. Eight bytes from p on
// must be readable. The digits are found and combined a word at a time rather than byte by byte.
const char* ParsePlainLine(const char* p, std::int64_t min, std::int64_t max, std::int64_t& value)
{
    const bool negative = *p == '-';
    const char* digits = p + negative;
    std::uint64_t word;
    std::memcpy(&word, digits, sizeof word);
    // A byte is a digit when its high nibble is 3 and adding 6 keeps it there. Carries out of a
    // non-digit byte only disturb bytes after it, which do not matter.
    const std::uint64_t highNibbles = 0xF0 * Ones;
    const std::uint64_t notDigit =
        ((word & highNibbles) ^ (0x30 * Ones)) | (((word + 0x06 * Ones) & highNibbles) ^ (0x30 * Ones));
    const int count = notDigit == 0 ? 8 : std::countr_zero(notDigit) / 8;
    if (count == 0 || count > 5 || digits[count] != '\r' || digits[count + 1] != '\n') return nullptr;

    // Move the digits to the top bytes (the zeros before them are leading zeros), then combine them
    // pairwise: bytes into two-digit, four-digit and eight-digit numbers.
    std::uint64_t v = (word - 0x30 * Ones) << (8 * (8 - count));
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
    v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFULL;
    const auto magnitude = static_cast<std::int64_t>(v);
    if (magnitude > (negative ? -min : max)) return nullptr;
    value = negative ? -magnitude : magnitude;
    return digits + count + 2;
}

// Opens path for reading when it names a regular file (through any links, unless they are refused). A pipe,
// device or socket is refused without waiting: the open does not block, and only a regular file is kept.
int OpenRegularFile(const std::filesystem::path& path, LevelFileReader::Links links)
{
    const int noFollow = links == LevelFileReader::Links::Refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | noFollow);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);  // a regular file's reads may block as usual
    return fd;
}

}  // namespace

LevelFileReader::LevelFileReader(const std::filesystem::path& path, Links links)
    : fd_(OpenRegularFile(path, links)), buffer_(std::make_unique_for_overwrite<char[]>(BufferSize + Padding))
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
        got = ::read(fd_, buffer_.get(), BufferSize);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        failed_ = true;  // end of file, or a folder or unreadable file
        return -1;
    }
    pos_ = 0;
    end_ = static_cast<std::size_t>(got);
    std::memset(buffer_.get() + end_, 0, Padding);
    return static_cast<unsigned char>(buffer_[0]);
}

void LevelFileReader::SkipBlanks()
{
    // Runs of blanks are skipped a buffer at a time, so a file of nothing but line feeds is quick to refuse.
    while (Peek() >= 0) {
        const char* const begin = buffer_.get() + pos_;
        const char* const end = buffer_.get() + end_;
        const char* const stop =
            std::find_if_not(begin, end, [](char c) { return IsSkipped(static_cast<unsigned char>(c)); });
        line_ += std::count(begin, stop, '\n');
        pos_ += static_cast<std::size_t>(stop - begin);
        if (stop != end) return;
    }
}

std::size_t LevelFileReader::ReadInto(std::span<std::int16_t> out, std::int64_t min, std::int64_t max)
{
    std::size_t i = 0;
    while (i < out.size()) {
        // The fast path needs the whole value, its line end and eight bytes of look-ahead in the buffer.
        const char* p = buffer_.get() + pos_;
        const char* const fastEnd = buffer_.get() + end_ - std::min(end_, Padding);
        std::int64_t value;
        while (i < out.size() && p < fastEnd) {
            const char* next = ParsePlainLine(p, min, max, value);
            if (!next) break;
            out[i++] = static_cast<std::int16_t>(value);
            ++line_;
            p = next;
        }
        pos_ = static_cast<std::size_t>(p - buffer_.get());
        if (i == out.size()) break;
        const auto slow = Next(min, max);
        if (!slow) return i;
        out[i++] = static_cast<std::int16_t>(*slow);
    }
    return out.size();
}

std::optional<std::int64_t> LevelFileReader::Next(std::int64_t min, std::int64_t max)
{
    SkipBlanks();
    int c = Peek();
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
    // Take the comma, or a whole CR LF line end so that the next value starts right at its digits.
    if (c == ',') {
        Take();
    } else if (c == '\r') {
        Take();
        if (Peek() == '\n') {
            Take();
            ++line_;
        }
    }
    return negative ? -magnitude : magnitude;
}

std::optional<std::string> LevelFileReader::NextLine(std::size_t most)
{
    // A value read last leaves a line end of LF alone (or a CR without its LF) where reading stands.
    if (Peek() == '\r') Take();
    if (Peek() == '\n') Take();
    std::string line;
    for (int c = Peek(); c >= 0 && c != '\r' && c != '\n'; c = Peek()) {
        if (line.size() == most) return std::nullopt;
        line += static_cast<char>(c);
        Take();
    }
    return line;
}

}  // namespace corridane
