// The modal dialogs the logic asks through, on Qt's input box, message box and file dialog.
#pragma once

#include "platform/Dialogs.h"

#include <QString>

namespace corridane {

// Each dialog opens modally over the active window (or on its own when there is none) and returns only when
// the user has closed it.
class QtDialogs : public Dialogs {
public:
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void ShowInformation(const std::string& text, const std::string& title) override;
    std::string OpenFile(const std::string& title, const FileFilter& filter,
                         const std::filesystem::path& startFolder) override;

    // The file dialog's name filter for filter: its description followed by its pattern in brackets,
    // e.g. "Maze *.mze* (*.mze*)".
    static QString NameFilter(const FileFilter& filter);

    // Keeps Qt's file and colour dialogs from storing their state (history, last folder, sidebar, custom
    // colours) in the user's configuration folder, where they would write "QtProject.conf". Call before
    // such a dialog opens; the program's own settings are not affected.
    static void KeepNoDialogState();
};

}  // namespace corridane
