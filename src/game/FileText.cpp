// Reading a whole small file of the game's own.
#include "game/FileText.h"

#include <fstream>
#include <iterator>

namespace corridane {

// A missing path gives Missing and any other failure gives Unreadable, so callers can tell a file
// that is not there from one that cannot be read.
FileText FileText::Read(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // The type is checked before the error code, so a missing path is reported as Missing whatever
    // the error code holds.
    if (status.type() == std::filesystem::file_type::not_found) return {Status::Missing, {}};
    if (error || status.type() != std::filesystem::file_type::regular) return {Status::Unreadable, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Status::Unreadable, {}};
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Stopping at end of file only sets eof and fail, so bad() is what marks a read that broke off
    // partway.
    if (in.bad()) return {Status::Unreadable, {}};
    return {Status::Read, std::move(bytes)};
}

}  // namespace corridane
