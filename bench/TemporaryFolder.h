// A temporary folder for the files a benchmark writes, removed with everything in it.
#pragma once

#include <stdlib.h>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace corridane {

class TemporaryFolder {
public:
    // Makes a new, empty folder; throws when none can be made.
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "corridane-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace corridane
