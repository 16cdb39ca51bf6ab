// Installing a pack file: its check on a thread of its own, then the question and the install on the window's.
#include "app/PackInstaller.h"

#include "solver/PackFile.h"

namespace corridane {

PackInstaller::PackInstaller(const ProgramFiles& files, Dialogs& dialogs, WindowSystem& windowSystem, QObject* parent)
    : QObject(parent), files_(files), dialogs_(dialogs), windowSystem_(windowSystem)
{
}

bool PackInstaller::IsPackFile(const std::filesystem::path& path)
{
    // Both a suffix and more than the suffix are needed: "levels.corridane-pack" counts as a pack
    // file, but a file named just ".corridane-pack" does not.
    return path.filename().string().ends_with(PackFile::Extension) && path.filename() != PackFile::Extension;
}

void PackInstaller::Install(const std::filesystem::path& file)
{
    // A second drop or command-line file during a check is ignored, not queued, until Finish
    // clears the flag.
    if (checking_) return;
    checking_ = true;
    windowSystem_.SetPointer(PointerShape::Hourglass);
    // The file is captured by value because the check runs on the search thread, after this call
    // has returned. Finish receives its result.
    search_.Start([file](std::stop_token stop) { return InstalledPacks::Check(file, std::move(stop)); },
                  [this](const PackCheck& check) { Finish(check); });
}

void PackInstaller::Finish(const PackCheck& check)
{
    // The flag and pointer are reset before any box opens, so another install may start as soon as
    // this one is answered.
    checking_ = false;
    windowSystem_.SetPointer(PointerShape::Default);
    if (!check.pack) {
        dialogs_.ShowInformation(check.failure, Title);
        return;
    }
    const std::string& name = check.pack->Name;
    // Answering No leaves the installed pack as it was, and installed() is not emitted.
    if (InstalledPacks::Named(files_, name) &&
        !dialogs_.AskYesNo("A pack called \"" + name + "\" is installed already. Replace it?", Title))
        return;
    // A returned string is the reason the install failed; an empty optional means the pack was
    // installed.
    if (const std::optional<std::string> why = InstalledPacks::Install(files_, *check.pack)) {
        dialogs_.ShowInformation("Cannot install the pack \"" + name + "\": " + *why, Title);
        return;
    }
    emit installed(QString::fromStdString(name));
}

}  // namespace corridane
