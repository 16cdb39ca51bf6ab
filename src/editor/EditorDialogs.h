// The modal dialogs the editor needs beyond the common ones: a yes/no question, the colour dialog, the
// file-save dialog and the answer of a level check.
#pragma once

#include "platform/Dialogs.h"
#include "solver/PlainLevelCheck.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace corridane {

// Each call returns only when the user has closed the dialog.
class EditorDialogs {
public:
    // How the level check's box was closed: OK (or Escape), "Show" or "Watch".
    enum class CheckChoice { Close, Show, Watch };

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

    // Shows check.Text under title, wrapped to at most the editor's width, with an OK button, a "Show" button
    // when canShow and a "Watch" button when canWatch. Ctrl+C while it is open copies check.Copied, whole, to
    // the clipboard. Returns the button that closed it.
    virtual CheckChoice ShowLevelCheck(const PlainLevelCheck& check, const std::string& title, bool canShow,
                                       bool canWatch) = 0;
};

}  // namespace corridane
