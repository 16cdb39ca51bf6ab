// Reading a whole small file of the game's own, never more than its cap.
#include "records/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

namespace corridane {
namespace {

// The descriptor of the regular file at path opened for reading, or the status that tells why there is none.
struct Opened {
    int fd = -1;
    FileText::Status status = FileText::Status::Read;
    std::size_t size = 0;  // as the file system gave it when opened
    std::string problem;   // why the file is Unreadable
};

// The system's words for error, as strerror gives them.
std::string ErrorText(int error)
{
    return std::generic_category().message(error);
}

Opened OpenRegular(const std::filesystem::path& path, FileText::Links links)
{
    // Non-blocking, so that a pipe in the file's place is refused at once rather than waited on.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == FileText::Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        if (errno == ENOENT || (errno == ELOOP && links == FileText::Links::Refuse))
            return {-1, FileText::Status::Missing, 0, {}};
        return {-1, FileText::Status::Unreadable, 0, ErrorText(errno)};
    }
    struct stat info {};
    Opened opened{-1, FileText::Status::Unreadable, 0, {}};
    if (::fstat(fd, &info) != 0) opened.problem = ErrorText(errno);
    else if (S_ISDIR(info.st_mode)) opened.problem = "it is a folder";
    else if (!S_ISREG(info.st_mode)) opened.problem = "it is not a regular file";
    else if (static_cast<std::uintmax_t>(info.st_size) > FileText::MostBytes)
        opened.status = FileText::Status::TooLarge;
    else return {fd, FileText::Status::Read, static_cast<std::size_t>(info.st_size), {}};
    ::close(fd);
    return opened;
}

}  // namespace

FileText FileText::Read(const std::filesystem::path& path, Links links)
{
    const Opened opened = OpenRegular(path, links);
    if (opened.fd < 0) return {opened.status, {}, opened.problem};
    // One byte more than the file held is asked for, to see its end; a file that grew since, up to one byte
    // past the cap, so that one grown too large is still refused.
    std::string bytes(opened.size + 1, '\0');
    std::size_t got = 0;
    Status status = Status::Read;
    std::string problem;
    for (;;) {
        if (got == bytes.size()) {
            if (got > MostBytes) break;
            bytes.resize(MostBytes + 1);
        }
        const ssize_t count = ::read(opened.fd, bytes.data() + got, bytes.size() - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            status = Status::Unreadable;
            problem = ErrorText(errno);
        }
        if (count <= 0) break;
        got += static_cast<std::size_t>(count);
    }
    ::close(opened.fd);
    if (got > MostBytes) status = Status::TooLarge;
    if (status != Status::Read) return {status, {}, std::move(problem)};
    bytes.resize(got);
    return {Status::Read, std::move(bytes), {}};
}

}  // namespace corridane
