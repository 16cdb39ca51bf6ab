// Finding the installed packs, checking a pack's solutions before it is installed, and installing it.
#include "solver/InstalledPacks.h"

#include "solver/PackFile.h"
#include "solver/SolutionPath.h"

#include <algorithm>
#include <system_error>

namespace corridane {

namespace {

// The pack files of folder/packs: NAME/NAME.corridane-pack for each folder NAME.
std::vector<std::filesystem::path> PackFilesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    // Passing error makes a missing or unreadable packs folder end the loop at once instead of
    // throwing, so that folder simply adds no packs.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder / InstalledPacks::Folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::filesystem::path file = entry.path() / (name + std::string(PackFile::Extension));
        // Only a folder NAME holding a regular file NAME plus the pack extension counts; loose
        // files in packs and folders whose file has another name are skipped.
        if (entry.is_directory(error) && std::filesystem::is_regular_file(file, error)) files.push_back(file);
    }
    return files;
}

}  // namespace

std::vector<InstalledPack> InstalledPacks::Find(const ProgramFiles& files)
{
    std::vector<InstalledPack> packs;
    for (const std::filesystem::path& folder : files.ReadFolders()) {
        for (const std::filesystem::path& file : PackFilesIn(folder)) {
            // A pack that fails to read is skipped here without a message; Check is where read
            // errors are put into words.
            PackReadResult read = PackFile::Read(file);
            if (!read.Pack) continue;
            // The first file read with a given pack Name wins, so the order of ReadFolders decides
            // which of two same-named packs is listed.
            const bool hidden = std::ranges::any_of(
                packs, [&](const InstalledPack& known) { return known.pack.Name == read.Pack->Name; });
            if (!hidden) packs.push_back({file, std::move(*read.Pack)});
        }
    }
    // After the filter above every name is unique, so even an unstable sort gives one fixed order.
    std::ranges::sort(packs, {}, [](const InstalledPack& installed) { return installed.pack.Name; });
    return packs;
}

std::optional<InstalledPack> InstalledPacks::Named(const ProgramFiles& files, std::string_view name)
{
    for (InstalledPack& installed : Find(files))
        if (installed.pack.Name == name) return std::move(installed);
    return std::nullopt;
}

PackCheck InstalledPacks::Check(const std::filesystem::path& file, std::stop_token stop)
{
    const std::string named = file.filename().string();
    PackReadResult read = PackFile::Read(file);
    if (!read.Pack) {
        const std::string where = read.ErrorLine > 0 ? "line " + std::to_string(read.ErrorLine) + ": " : "";
        return {std::nullopt, "Cannot install " + named + ": " + where + read.Error + "."};
    }
    for (std::size_t i = 0; i < read.Pack->Levels.size(); ++i) {
        // The stop is tested before each level, so the play of a level already begun still
        // finishes.
        if (stop.stop_requested()) return {std::nullopt, "The check was stopped."};
        const PackLevel& level = read.Pack->Levels[i];
        // Levels are numbered from 1 in the message, and only the first failing one is named;
        // later levels are not played.
        if (!SolutionPath::Of(level.Level, level.Solution))
            return {std::nullopt, "Cannot install " + named + ": level " + std::to_string(i + 1) + ", \"" +
                                      level.Title + "\", is not won by its solution."};
    }
    // An empty failure string marks success.
    return {std::move(read.Pack), {}};
}

std::filesystem::path InstalledPacks::InstallPath(const ProgramFiles& files, std::string_view name)
{
    // For name Moss this asks WritePath for packs/Moss and appends the file Moss plus the pack
    // extension.
    const std::string folder = std::string(Folder) + "/" + std::string(name);
    return files.WritePath(folder) / (std::string(name) + std::string(PackFile::Extension));
}

std::optional<std::string> InstalledPacks::Install(const ProgramFiles& files, const LevelPack& pack)
{
    const std::filesystem::path path = InstallPath(files, pack.Name);
    std::error_code error;
    // Folders that already exist are no error, so installing over a pack of the same name goes on
    // to Write.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return "Cannot make " + path.parent_path().string() + ": " + error.message() + ".";
    return PackFile::Write(pack, path);
}

}  // namespace corridane
