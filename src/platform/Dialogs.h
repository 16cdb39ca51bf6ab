// The system's modal dialogs that the logic asks questions through: input box, message box, file-open.
#pragma once

#include <filesystem>
#include <string>

namespace corridane {

// One entry of a file dialog's type list: the text the user sees and the pattern it stands for.
struct FileFilter {
    std::string description;  // e.g. "Maze *.mze* "
    std::string pattern;      // e.g. "*.mze*"
};

// Modal dialogs. Each call returns only when the user has closed the dialog.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Asks for a line of text under title with prompt, offering defaultAnswer. Returns the text typed, or
    // an empty text when the user cancels.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultAnswer) = 0;

    // Shows text under title with an information icon and one OK button.
    virtual void ShowInformation(const std::string& text, const std::string& title) = 0;

    // Asks text under title with a question icon and the buttons Yes and No, Yes the default. Returns
    // whether Yes was chosen; closing the box otherwise answers No.
    virtual bool AskYesNo(const std::string& text, const std::string& title) = 0;

    // Lets the user pick an existing file, starting in startFolder and listing the files of filter.
    // Returns the chosen path, or an empty text when the user cancels.
    virtual std::string OpenFile(const std::string& title, const FileFilter& filter,
                                 const std::filesystem::path& startFolder) = 0;
};

}  // namespace corridane
