// Writing a file through a temporary file and a rename, or in place where a rename would break it.
#include "maze/AtomicFile.h"

#include "maze/FileLock.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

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

// A file that a chain of symbolic links ends at (or a link itself, when links are replaced), with what lstat
// says of it (nothing when it does not exist).
struct LinkEnd {
    fs::path path;
    std::optional<struct stat> info;
};

// The path that remains once every symbolic link at the end of path is followed; a link that cannot be
// read, a loop, or a path that cannot be looked at for another reason than its absence gives nothing. A
// path that does not exist (yet) is its own end.
std::optional<LinkEnd> FollowLinks(fs::path path)
{
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) return std::nullopt;
            return LinkEnd{std::move(path), std::nullopt};
        }
        if (!S_ISLNK(info.st_mode)) return LinkEnd{std::move(path), info};
        std::error_code error;
        const fs::path link = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// path itself, with what lstat says of it: a symbolic link stays one, to be replaced rather than followed.
// Nothing when path cannot be looked at for another reason than its absence.
std::optional<LinkEnd> LinkItself(fs::path path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) return LinkEnd{std::move(path), info};
    if (errno != ENOENT) return std::nullopt;
    return LinkEnd{std::move(path), std::nullopt};
}

// This process's file size limit: a write past it stops part way. Nothing when there is none.
std::optional<rlim_t> FileSizeLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    return limit.rlim_cur;
}

// While it lives, a write past the file size limit fails with an error instead of ending the process by
// its signal (unless the program has a handler of its own for it, which is left alone).
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        changed_ = ::sigaction(SIGXFSZ, nullptr, &previous_) == 0 && previous_.sa_handler == SIG_DFL &&
                   ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        if (changed_) ::sigaction(SIGXFSZ, &previous_, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
    bool changed_ = false;
};

// A hidden name of random letters and digits, no longer than the target's name (a one-character target
// gets a one-character name, which may only be the target's own when the target does not exist yet),
// appended to path.
void AppendTemporaryName(std::string& path, std::size_t targetNameLength)
{
    static constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    const std::size_t length = std::min(targetNameLength, TemporaryNameLength);
    if (length > 1) path += '.';
    for (std::size_t letter = length > 1 ? 1 : 0; letter < length; ++letter) path += Alphabet[pick(random)];
}

// Creates a new, empty file with a temporary name beside file, with mode as the umask leaves it; returns
// its descriptor (or -1 with errno set) and its path in temporary.
int CreateTemporary(const fs::path& file, mode_t mode, std::string& temporary)
{
    const std::string& path = file.native();
    const std::size_t nameStart = path.rfind('/') + 1;  // 0 for a bare name in the current folder
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        temporary.assign(path, 0, nameStart);
        AppendTemporaryName(temporary, path.size() - nameStart);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes bytes to a temporary file beside file and renames it over file. The file ends with the
// permissions of the file it replaces, or as the umask leaves rw-rw-rw- for a new one.
Replacement ReplaceThroughTemporary(const fs::path& file, std::string_view bytes, std::optional<mode_t> replacedMode)
{
    constexpr mode_t newFileMode = 0666;
    std::string temporary;
    const int fd = CreateTemporary(file, replacedMode.value_or(newFileMode), temporary);
    if (fd < 0) return errno == EACCES || errno == EPERM ? Replacement::FolderRefused : Replacement::Failed;

    // The umask may have taken bits of the replaced file's permissions away: they are given back.
    bool ok = (!replacedMode || ::fchmod(fd, *replacedMode) == 0) && WriteAll(fd, bytes);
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

// Rewrites the regular file at file with bytes, keeping its inode, links, owner and permissions. Two
// rewrites of one file take turns through its exclusive lock, which other writers take too, so it ends
// holding one of them whole; the lock goes with the close. A lock that stays held past the wait's bound
// (FileLock::Patience) fails the rewrite before any byte changes: a save never freezes the program longer.
bool RewriteInPlace(const fs::path& file, std::string_view bytes)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    const off_t newSize = static_cast<off_t>(bytes.size());
    const bool ok = FileLock::Exclusive(fd) && ::fstat(fd, &info) == 0 && ReserveRoom(fd, info.st_size, newSize) &&
                    WriteAll(fd, bytes) && ::ftruncate(fd, newSize) == 0;
    return (::close(fd) == 0) && ok;
}

}  // namespace

bool AtomicFile::Write(const fs::path& target, std::string_view bytes, Links links)
{
    // A size past the limit is refused before anything changes: writing would stop part way. Under a
    // limit, any write that still meets it (a limit lowered meanwhile) fails as an error, never a signal.
    const std::optional<rlim_t> sizeLimit = FileSizeLimit();
    if (sizeLimit && bytes.size() > *sizeLimit) return false;
    std::optional<FileSizeSignalIgnored> writeErrorsOnly;
    if (sizeLimit) writeErrorsOnly.emplace();

    const std::optional<LinkEnd> end = links == Links::Follow ? FollowLinks(target) : LinkItself(target);
    if (!end || end->path.filename().empty()) return false;
    const fs::path& file = end->path;
    if (!end->info || S_ISLNK(end->info->st_mode))
        return ReplaceThroughTemporary(file, bytes, std::nullopt) == Replacement::Written;
    const struct stat& info = *end->info;
    if (!S_ISREG(info.st_mode)) return false;

    // The file system is asked whether this user may change the file: a write-protected level is refused
    // here and stays as it was, even in a folder where a rename would replace it.
    if (::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0) return false;
    if (info.st_nlink > 1) return RewriteInPlace(file, bytes);

    const Replacement replaced = ReplaceThroughTemporary(file, bytes, info.st_mode & 07777);
    if (replaced == Replacement::FolderRefused) return RewriteInPlace(file, bytes);
    return replaced == Replacement::Written;
}

}  // namespace corridane
