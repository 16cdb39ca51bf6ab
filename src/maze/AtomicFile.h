// Replacing a file's content so that a failed save never damages the file that was there.
#pragma once

#include <filesystem>
#include <string_view>

namespace corridane {

class AtomicFile {
public:
    // What a symbolic link at the target stands for: the file it names (a level saved through a link), or
    // a place that the new file takes (the game's own files, which never reach out of their folder).
    enum class Links { Follow, Replace };

    // Writes bytes as the whole content of target and returns whether it worked.
    //
    // Content longer than the process's file size limit is refused before anything changes, and while
    // such a limit holds, a write that meets it fails like any other instead of ending the process.
    //
    // With Links::Follow, a symbolic link is followed (through any chain of links) and stays a link: the
    // file it names gets the bytes. With Links::Replace, a symbolic link is replaced by a new file with the
    // bytes, as a missing file would be made, and whatever it named is left untouched. A file that this user
    // may not write, or that is not a regular file, is refused and left as it was. Otherwise the bytes go to
    // a new temporary file beside the file, no longer in name than it, which is renamed over it once
    // complete: a failure then leaves the old file as it was and no temporary file behind. A replaced file
    // keeps its permissions; a new one gets the umask's.
    //
    // Two cases are rewritten in place instead, because a rename would break them: a file with more than
    // one hard link (every name must see the new content) and a writable file in a folder where no
    // temporary file can be made. Such a rewrite holds the file's exclusive advisory lock (flock), so
    // rewrites of one file from several processes take turns and it ends holding one of them whole. It
    // waits at most 2 s for that lock: a file that another process keeps locked longer (even with a shared
    // lock) is refused and left as it was. Room for the new content is reserved before the first byte
    // changes, so a full disk still leaves the old content whole; only an error in the middle of the
    // writing itself (an I/O error) can leave such a file partly rewritten.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, Links links = Links::Follow);
};

}  // namespace corridane
