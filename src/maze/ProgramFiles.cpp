// Choosing the folder to read a file from and the folder to write it to.
#include "maze/ProgramFiles.h"

namespace corridane {
namespace {

namespace fs = std::filesystem;

// The file whose presence beside the executable says that the game's files live there.
constexpr std::string_view MarkerFile = "title.pic";
constexpr std::string_view CustomFolderName = "custom";

// The error_code overload keeps this from throwing, so a path that cannot be checked counts as
// absent.
bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

ProgramFiles::ProgramFiles(fs::path folder) : readFolders_{std::move(folder)} {}

ProgramFiles::ProgramFiles(fs::path playerFolder, fs::path shippedFolder)
    : readFolders_{std::move(playerFolder), std::move(shippedFolder)}
{
}

ProgramFiles ProgramFiles::ForExecutable(const fs::path& executableFolder, const fs::path& playerFolder,
                                         const fs::path& shippedFolder)
{
    // When the marker file is present, the executable's folder is used alone for both reading and
    // writing.
    if (Exists(executableFolder / MarkerFile)) return ProgramFiles(executableFolder);
    return ProgramFiles(playerFolder, shippedFolder);
}

fs::path ProgramFiles::ReadPath(std::string_view name) const
{
    // Folders are tried in order, so a player's copy hides the shipped file of the same name.
    for (const fs::path& folder : readFolders_) {
        fs::path path = folder / name;
        if (Exists(path)) return path;
    }
    return readFolders_.back() / name;
}

fs::path ProgramFiles::WritePath(std::string_view name) const
{
    std::error_code error;
    // front() is safe because both constructors store at least one folder; the error is ignored
    // here.
    fs::create_directories(readFolders_.front(), error);
    return readFolders_.front() / name;
}

fs::path ProgramFiles::CustomFolder() const
{
    for (const fs::path& folder : readFolders_) {
        fs::path custom = folder / CustomFolderName;
        std::error_code error;
        // A folder that is missing, empty or unreadable is skipped. For example, with an empty
        // player "custom" folder, the shipped "custom" folder is chosen instead.
        if (fs::is_directory(custom, error) && !fs::is_empty(custom, error)) return custom;
    }
    return readFolders_.back() / CustomFolderName;
}

fs::path ProgramFiles::CustomSaveFolder() const
{
    fs::path custom = readFolders_.front() / CustomFolderName;
    std::error_code error;
    fs::create_directories(custom, error);
    return custom;
}

}  // namespace corridane
