// Writing a file through a temporary file and a rename, or in place where a rename would break it.
#include "maze/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace corridane {
namespace {

namespace fs = std::filesystem;

// As the kernel does, a chain of more links than this is taken for a loop.
constexpr int MaxLinkHops = 40;
// Long enough to make a clash unlikely, short enough for any name the target itself may have.
constexpr std::size_t TemporaryNameLength = 12;
constexpr int TemporaryNameTries = 100;

enum class Replacement { Written, Failed, FolderRefused };

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The path that remains once every symbolic link at the end of path is followed; a link that cannot be
// read, or a loop, gives nothing. A path that does not exist (yet) is its own end.
std::optional<fs::path> FollowLinks(fs::path path)
{
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        std::error_code error;
        const fs::path link = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// What the umask leaves of rw-rw-rw-: the permissions of a new file.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A hidden name of random letters and digits, no longer than the target's name (a one-character target
// gets a one-character name, which may only be the target's own when the target does not exist yet).
std::string TemporaryName(std::size_t targetNameLength)
{
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    const std::size_t length = std::min(targetNameLength, TemporaryNameLength);
    std::string name = length > 1 ? "." : "";
    while (name.size() < length) name += Alphabet[pick(random)];
    return name;
}

// Creates a new, empty file with a temporary name beside file; returns its descriptor (or -1 with errno
// set) and its path in temporary.
int CreateTemporary(const fs::path& file, fs::path& temporary)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        temporary = folder / TemporaryName(file.filename().native().size());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes bytes to a temporary file beside file and renames it over file, which ends with mode.
Replacement ReplaceThroughTemporary(const fs::path& file, std::string_view bytes, mode_t mode)
{
    fs::path temporary;
    const int fd = CreateTemporary(file, temporary);
    if (fd < 0) return errno == EACCES || errno == EPERM ? Replacement::FolderRefused : Replacement::Failed;

    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok ? Replacement::Written : Replacement::Failed;
}

// Reserves room for newSize bytes in fd, so that a full disk or a file size limit fails before any old
// byte is overwritten. A failed reservation may have grown the file: its old length is put back.
bool ReserveRoom(int fd, off_t oldSize, off_t newSize)
{
    if (newSize == 0 || ::posix_fallocate(fd, 0, newSize) == 0) return true;
    if (::ftruncate(fd, oldSize) != 0) {
        // Nothing more can be done: the old bytes are whole, only the length may show the failed attempt.
    }
    return false;
}

// Rewrites the regular file at file with bytes, keeping its inode, links, owner and permissions.
bool RewriteInPlace(const fs::path& file, std::string_view bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    const off_t newSize = static_cast<off_t>(bytes.size());
    const bool ok = ::fstat(fd, &info) == 0 && ReserveRoom(fd, info.st_size, newSize) && WriteAll(fd, bytes)
                 && ::ftruncate(fd, newSize) == 0;
    return (::close(fd) == 0) && ok;
}

}  // namespace

bool AtomicFile::Write(const fs::path& target, std::string_view bytes)
{
    const std::optional<fs::path> file = FollowLinks(target);
    if (!file || file->filename().empty()) return false;

    struct stat info {};
    if (::lstat(file->c_str(), &info) != 0) {
        return errno == ENOENT && ReplaceThroughTemporary(*file, bytes, NewFileMode()) == Replacement::Written;
    }
    if (!S_ISREG(info.st_mode)) return false;

    // The file system is asked whether this user may change the file: a write-protected level is refused
    // here and stays as it was, even in a folder where a rename would replace it.
    if (::faccessat(AT_FDCWD, file->c_str(), W_OK, AT_EACCESS) != 0) return false;
    if (info.st_nlink > 1) return RewriteInPlace(*file, bytes);

    const Replacement replaced = ReplaceThroughTemporary(*file, bytes, info.st_mode & 07777);
    if (replaced == Replacement::FolderRefused) return RewriteInPlace(*file, bytes);
    return replaced == Replacement::Written;
}

}  // namespace corridane
