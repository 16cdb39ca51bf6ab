// The modal dialogs the logic asks through, on Qt's input box, message box and file dialog.
#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace corridane {

// Each dialog opens modally over its owner window, which the window manager keeps it with, and returns only
// when the user has closed it. The owner is given, never guessed from the active window, which is empty
// for a moment after an input box closes.
class QtDialogs : public Dialogs {
public:
    // owner: the window whose commands open these dialogs; none (a box on its own) until one is set.
    explicit QtDialogs(QWidget* owner = nullptr);

    // Makes owner the window every later dialog belongs to.
    void SetOwner(QWidget* owner);

    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultAnswer) override;
    void ShowInformation(const std::string& text, const std::string& title) override;
    bool AskYesNo(const std::string& text, const std::string& title) override;
    std::string OpenFile(const std::string& title, const FileFilter& filter,
                         const std::filesystem::path& startFolder) override;

    // The file dialog's name filter for filter: its description followed by its pattern in brackets,
    // e.g. "Maze *.mze* (*.mze*)".
    static QString NameFilter(const FileFilter& filter);

    // Keeps Qt's file and colour dialogs from storing their state (history, last folder, sidebar, custom
    // colours) in the user's configuration folder, where they would write "QtProject.conf". Call before
    // such a dialog opens; the program's own settings are not affected.
    static void KeepNoDialogState();

private:
    QPointer<QWidget> owner_;
};

}  // namespace corridane
