// The game's own files: one writer at a time, a capped read, damaged ones moved aside, links never followed.
#include "records/OwnFile.h"

#include "maze/AtomicFile.h"
#include "maze/FileLock.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <string>

namespace corridane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LockSuffix = ".lock";
constexpr std::string_view AsideSuffix = ".damaged";

// Opens (making it when missing) the lock file at path. A symbolic link in its place is removed first, so
// that the lock never makes or opens a file outside the folder.
int OpenLockFile(const fs::path& path)
{
    constexpr int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0 && errno == ELOOP && ::unlink(path.c_str()) == 0) fd = ::open(path.c_str(), flags, 0666);
    return fd;
}

}  // namespace

OwnFile::OwnFile(const ProgramFiles& files, std::string_view name) : path_(files.ReadFolders().front() / name) {}

OwnFile::~OwnFile()
{
    if (lock_ >= 0) ::close(lock_);
}

bool OwnFile::Lock()
{
    if (lock_ >= 0) return true;
    std::error_code error;
    fs::create_directories(path_.parent_path(), error);
    const int fd = OpenLockFile(path_.native() + std::string(LockSuffix));
    if (fd < 0) return false;
    if (!FileLock::Exclusive(fd)) {
        ::close(fd);
        return false;
    }
    lock_ = fd;
    return true;
}

FileText OwnFile::Read() const
{
    return FileText::Read(path_, FileText::Links::Refuse);
}

fs::path OwnFile::AsidePath(int number) const
{
    const std::string aside = path_.native() + std::string(AsideSuffix);
    return number == 1 ? aside : aside + '.' + std::to_string(number);
}

std::optional<fs::path> OwnFile::KeepAside() const
{
    for (int number = 1; number <= MostKeptAside; ++number) {
        const fs::path name = AsidePath(number);
        // The move never replaces a file kept aside earlier: a name that is taken is passed over.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return name;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::vector<fs::path> OwnFile::KeptAside() const
{
    std::vector<fs::path> kept;
    for (int number = 1; number <= MostKeptAside; ++number) {
        std::error_code error;
        fs::path name = AsidePath(number);
        if (fs::exists(fs::symlink_status(name, error))) kept.push_back(std::move(name));
    }
    return kept;
}

std::optional<fs::path> OwnFile::NextAside() const
{
    for (int number = 1; number <= MostKeptAside; ++number) {
        std::error_code error;
        fs::path name = AsidePath(number);
        if (!fs::exists(fs::symlink_status(name, error))) return name;
    }
    return std::nullopt;
}

bool OwnFile::Write(std::string_view bytes) const
{
    return AtomicFile::Write(path_, bytes, AtomicFile::Links::Replace);
}

}  // namespace corridane
