// One of the game's own files (the records, the kept editor map): locked, capped, kept aside when damaged.
#pragma once

#include "maze/ProgramFiles.h"
#include "records/FileText.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace corridane {

// A file that the game alone makes, in the folder where it writes (never read from the shipped folder).
// Changes to it are made by one process at a time, under a lock of its own; it is read only up to
// FileText::MostBytes; a damaged one is moved aside rather than overwritten; and a symbolic link in its place
// is never followed out of the folder: it reads as no file and a write replaces the link itself.
class OwnFile {
public:
    // The file name in the folder that files writes to. Nothing is touched until a member is called.
    OwnFile(const ProgramFiles& files, std::string_view name);
    // Lets go of the lock when it is held.
    ~OwnFile();
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Takes the file's lock, which every process of the game holds while it reads the file to change it and
    // writes it back; held until this object ends. The lock lives in NAME.lock beside the file (the file
    // itself is replaced by every write, so it cannot carry a lock), made with the folder when missing.
    // Waits at most FileLock::Patience for another process to let go; returns whether the lock is held.
    bool Lock();

    // The file's content, as FileText::Read gives it without following a symbolic link.
    FileText Read() const;

    // Past this many files kept aside, one more is not worth a longer search for a free name.
    static constexpr int MostKeptAside = 100;

    // Moves whatever is in the file's place (a damaged file, a folder) to NAME.damaged, or to NAME.damaged.2,
    // NAME.damaged.3 and on when that is taken: nothing kept aside earlier is ever replaced. Returns the new
    // path, or nothing when it could not be moved.
    std::optional<std::filesystem::path> KeepAside() const;

    // The files kept aside that are there now, in the order of their numbers.
    std::vector<std::filesystem::path> KeptAside() const;

    // Where KeepAside would move the file now, or nothing when every name is taken.
    std::optional<std::filesystem::path> NextAside() const;

    // Writes bytes as the file's whole content atomically (AtomicFile), replacing a symbolic link in its
    // place rather than what the link names. Returns whether it worked.
    bool Write(std::string_view bytes) const;

private:
    // The name of the file kept aside with number, from 1 to MostKeptAside.
    std::filesystem::path AsidePath(int number) const;

    std::filesystem::path path_;
    int lock_ = -1;  // the lock file's descriptor while the lock is held
};

}  // namespace corridane
