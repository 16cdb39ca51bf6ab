// Where the program reads and writes its files: its own folder, or once installed, the player's data
// folder over the shipped one.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace corridane {

// The program's folder. Run from a build tree or an unpacked archive it is one folder, the executable's,
// read and written alike. Installed, it is a pair: files are read from the player's data folder first
// and then from the shipped one, and written only to the player's. Every asset and level path is built
// here, at each use, so that a file the player adds or saves is seen at once.
class ProgramFiles {
public:
    // One folder for reading and writing.
    explicit ProgramFiles(std::filesystem::path folder);

    // Reading from playerFolder, then from shippedFolder; writing to playerFolder only.
    ProgramFiles(std::filesystem::path playerFolder, std::filesystem::path shippedFolder);

    // The program's folder for an executable in executableFolder: that folder alone when it holds the
    // game's files (its title picture), otherwise playerFolder over shippedFolder.
    static ProgramFiles ForExecutable(const std::filesystem::path& executableFolder,
                                      const std::filesystem::path& playerFolder,
                                      const std::filesystem::path& shippedFolder);

    // Where to read the file name (a file name or a path relative to the program's folder): the first
    // folder that holds it, or the last folder's path when none does.
    std::filesystem::path ReadPath(std::string_view name) const;

    // Where to write the file name: in the folder that takes writes, which is created, with its parents,
    // when missing (a failure shows when the file itself cannot be written).
    std::filesystem::path WritePath(std::string_view name) const;

    // The folders read from, in the order they are looked at.
    const std::vector<std::filesystem::path>& ReadFolders() const { return readFolders_; }

    // Where the dialogs that open custom levels start: the "custom" folder of the first folder whose
    // "custom" holds anything, or the last folder's "custom" when none does. So an installed game shows
    // the shipped samples until the player has custom levels of their own.
    std::filesystem::path CustomFolder() const;

    // Where the dialog that saves custom levels starts: the "custom" folder of the folder that takes
    // writes, created, with its parents, when missing.
    std::filesystem::path CustomSaveFolder() const;

private:
    std::vector<std::filesystem::path> readFolders_;  // the first is also the one written to
};

}  // namespace corridane
