// A fresh temporary folder for the maze tests that work on real files.
#pragma once

#include <unistd.h>
#include <filesystem>
#include <string>
#include <string_view>

namespace corridane {

// Makes a new empty folder named after prefix in the system's temporary folder; an empty path when it cannot.
inline std::filesystem::path MakeTemporaryFolder(std::string_view prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

}  // namespace corridane
