// The editor's extra dialogs on Qt: the yes/no question, QColorDialog and the file-save dialog.
#pragma once

#include "editor/EditorDialogs.h"

namespace corridane {

// Each dialog opens modally over the active window and returns only when the user has closed it.
class EditorQtDialogs : public EditorDialogs {
public:
    bool AskYesNo(const std::string& text, const std::string& title) override;
    std::int32_t ChooseColor(std::int32_t current) override;
    std::string SaveFile(const std::string& title, const FileFilter& filter, const std::filesystem::path& startFolder,
                         const std::string& suggestedName) override;
};

}  // namespace corridane
