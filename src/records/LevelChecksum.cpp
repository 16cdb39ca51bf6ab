// The FNV-1a 64 checksum of level files.
#include "records/LevelChecksum.h"

#include "maze/modMap.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace corridane {
namespace {

// The offset basis and prime of FNV-1a 64; each hash starts from FnvOffset, and Fold multiplies by
// FnvPrime once per byte.
constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;
// A 64-bit hash at 4 bits a digit needs 16 hexadecimal digits.
constexpr std::size_t Digits = 16;

// Takes the running hash and returns it, so OfFile can fold piece after piece: folding "ab" at
// once gives the same as folding "a" and then "b". The cast keeps bytes above 0x7F from widening
// into the high bits.
std::uint64_t Fold(std::uint64_t hash, std::string_view bytes)
{
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= FnvPrime;
    }
    return hash;
}

std::string Hex(std::uint64_t hash)
{
    static constexpr char Digit[] = "0123456789abcdef";
    std::string text(Digits, '0');
    // Fills from the last digit backwards, taking the lowest 4 bits each turn, so leading zeros
    // stay: a hash of 0x1f gives "000000000000001f".
    for (std::size_t i = Digits; i-- > 0; hash >>= 4) text[i] = Digit[hash & 0xF];
    return text;
}

}  // namespace

std::string LevelChecksum::Of(std::string_view bytes)
{
    return Hex(Fold(FnvOffset, bytes));
}

std::string LevelChecksum::OfLevel(const LevelData& level)
{
    // Hashes the text the level would be written as, so it equals OfFile of a file holding exactly
    // that text.
    return Of(modMap::LevelFileText(level.Cells, level.Header));
}

std::optional<std::string> LevelChecksum::OfFile(const std::filesystem::path& path)
{
    // A piece at a time: a level file may hold any amount of text after its values, which is never kept.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::array<char, 64 * 1024> piece{};
    std::uint64_t hash = FnvOffset;
    // The last, shorter piece makes read fail, but gcount still counts its bytes, so they are
    // folded before the loop ends on a read that gives none.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0)
        hash = Fold(hash, std::string_view(piece.data(), static_cast<std::size_t>(in.gcount())));
    // bad marks a read error; the end of the file alone sets only eof and fail, which still gives
    // a checksum.
    if (in.bad()) return std::nullopt;
    return Hex(hash);
}

bool LevelChecksum::IsChecksum(std::string_view text)
{
    return text.size() == Digits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace corridane
