// Installing a pack file dropped on the game window or named on the command line.
#pragma once

#include "app/SearchThread.h"
#include "maze/ProgramFiles.h"
#include "platform/Dialogs.h"
#include "platform/WindowSystem.h"
#include "solver/InstalledPacks.h"

#include <QObject>
#include <QString>

#include <filesystem>

namespace corridane {

// Checks every solution of the pack off the window's thread (InstalledPacks::Check), with the hourglass
// pointer while the window goes on; a pack that fails installs nothing and a box says which level failed and
// why. A good pack is installed under the data folder (InstalledPacks::Install), after asking whether to
// replace an installed pack of the same name, and installed() follows.
class PackInstaller final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* Title = "Corridane - Install Pack";

    // files, dialogs and windowSystem must outlive the installer.
    PackInstaller(const ProgramFiles& files, Dialogs& dialogs, WindowSystem& windowSystem, QObject* parent = nullptr);

    // Starts checking the pack file at file; nothing while another check is under way.
    void Install(const std::filesystem::path& file);
    // True while a check is under way.
    bool Checking() const { return checking_; }

    // Whether path names what the game takes as a pack file: its name ends in ".corridane-pack".
    static bool IsPackFile(const std::filesystem::path& path);

signals:
    // The pack called name has been installed.
    void installed(const QString& name);

private:
    void Finish(const PackCheck& check);

    const ProgramFiles& files_;
    Dialogs& dialogs_;
    WindowSystem& windowSystem_;
    bool checking_ = false;
    SearchThread search_;  // last, so that its thread is stopped and joined first
};

}  // namespace corridane
