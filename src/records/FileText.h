// Reading a whole small file of the game's own, telling a missing file from one that cannot be read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace corridane {

class FileText {
public:
    enum class Status { Read, Missing, Unreadable, TooLarge };
    // What a symbolic link in the file's place stands for: the file it names, or nothing at all (a file of
    // the game's own is never read from outside its folder).
    enum class Links { Follow, Refuse };

    // The most that a file of the game's own may hold: far above any real one (a records file of every
    // level won is a few kilobytes), so a file grown by accident or made hostile is refused at once.
    static constexpr std::size_t MostBytes = std::size_t{1} << 20;

    // The whole content of path: Missing when nothing is there (with Links::Refuse, also when a symbolic
    // link is), Unreadable for a folder, pipe, device or socket or a file that cannot be opened or read
    // through, TooLarge for a file of more than MostBytes, of which no more than that is ever read. Never
    // waits for a pipe's writer.
    static FileText Read(const std::filesystem::path& path, Links links = Links::Follow);

    Status status = Status::Missing;
    std::string bytes;    // the content when Read
    std::string problem;  // when Unreadable, why, in a few words: "Permission denied", "it is a folder"
};

}  // namespace corridane
