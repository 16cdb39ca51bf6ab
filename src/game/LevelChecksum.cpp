// The FNV-1a 64 checksum of level files.
#include "game/LevelChecksum.h"

#include "game/FileText.h"

#include <algorithm>
#include <cstdint>

namespace corridane {
namespace {

constexpr std::uint64_t FnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t FnvPrime = 0x100000001b3ULL;
// A 64-bit hash written in hex takes 16 digits of 4 bits each; IsChecksum accepts exactly this
// length.
constexpr std::size_t Digits = 16;

}  // namespace

std::string LevelChecksum::Of(std::string_view bytes)
{
    std::uint64_t hash = FnvOffset;
    for (const char byte : bytes) {
        // The byte goes through unsigned char so that bytes above 0x7F are mixed in as 128..255
        // rather than sign-extended; the multiply wraps modulo 2^64.
        hash ^= static_cast<unsigned char>(byte);
        hash *= FnvPrime;
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string text(Digits, '0');
    // The digits are filled from the last one backwards, low nibble first, so leading zeros stay:
    // a hash of 0x1f gives "000000000000001f".
    for (std::size_t i = Digits; i-- > 0; hash >>= 4) text[i] = Hex[hash & 0xF];
    return text;
}

std::optional<std::string> LevelChecksum::OfFile(const std::filesystem::path& path)
{
    const FileText file = FileText::Read(path);
    if (file.status != FileText::Status::Read) return std::nullopt;
    return Of(file.bytes);
}

bool LevelChecksum::IsChecksum(std::string_view text)
{
    // Only lowercase hex passes, as Of writes it.
    return text.size() == Digits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace corridane
