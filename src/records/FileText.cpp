// Reading a whole small file of the game's own, never more than its cap.
#include "records/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>

namespace corridane {
namespace {

// The descriptor of the regular file at path opened for reading, or the status that tells why there is none.
struct Opened {
    int fd = -1;
    FileText::Status status = FileText::Status::Read;
    std::size_t size = 0;  // as the file system gave it when opened
};

Opened OpenRegular(const std::filesystem::path& path, FileText::Links links)
{
    // Non-blocking, so that a pipe in the file's place is refused at once rather than waited on.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == FileText::Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const bool missing = errno == ENOENT || (errno == ELOOP && links == FileText::Links::Refuse);
        return {-1, missing ? FileText::Status::Missing : FileText::Status::Unreadable, 0};
    }
    struct stat info {};
    FileText::Status status = FileText::Status::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) status = FileText::Status::Unreadable;
    else if (static_cast<std::uintmax_t>(info.st_size) > FileText::MostBytes) status = FileText::Status::TooLarge;
    if (status == FileText::Status::Read) return {fd, status, static_cast<std::size_t>(info.st_size)};
    ::close(fd);
    return {-1, status, 0};
}

}  // namespace

FileText FileText::Read(const std::filesystem::path& path, Links links)
{
    const Opened opened = OpenRegular(path, links);
    if (opened.fd < 0) return {opened.status, {}};
    // One byte more than the file held is asked for, to see its end; a file that grew since, up to one byte
    // past the cap, so that one grown too large is still refused.
    std::string bytes(opened.size + 1, '\0');
    std::size_t got = 0;
    Status status = Status::Read;
    for (;;) {
        if (got == bytes.size()) {
            if (got > MostBytes) break;
            bytes.resize(MostBytes + 1);
        }
        const ssize_t count = ::read(opened.fd, bytes.data() + got, bytes.size() - got);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) status = Status::Unreadable;
        if (count <= 0) break;
        got += static_cast<std::size_t>(count);
    }
    ::close(opened.fd);
    if (got > MostBytes) status = Status::TooLarge;
    if (status != Status::Read) return {status, {}};
    bytes.resize(got);
    return {Status::Read, std::move(bytes)};
}

}  // namespace corridane
