// The modal dialogs the editor needs beyond the common ones: a yes/no question, the colour dialog, the
// file-save dialog and the report of a level check.
#pragma once

#include "platform/Dialogs.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corridane {

// Each call returns only when the user has closed the dialog.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // Asks text under title with a question icon and Yes and No buttons; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;

    // Lets the user pick a colour, offering current. Returns the colour the dialog reports, as
    // blue * 65536 + green * 256 + red; a cancelled dialog reports current.
    virtual std::int32_t ChooseColor(std::int32_t current) = 0;

    // Lets the user name a file to write, starting in startFolder with suggestedName filled in and listing
    // the files of filter; an existing file is not questioned. Returns the path, or an empty text when the
    // user cancels.
    virtual std::string SaveFile(const std::string& title, const FileFilter& filter,
                                 const std::filesystem::path& startFolder, const std::string& suggestedName) = 0;

    // Shows text, a report of several lines, under title with an information icon and an OK button. Ctrl+C
    // while it is open copies the whole text to the clipboard.
    virtual void ShowReport(const std::string& text, const std::string& title) = 0;
};

}  // namespace corridane
