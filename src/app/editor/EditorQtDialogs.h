// The editor's extra dialogs on Qt: the yes/no question, QColorDialog, the file-save dialog and the level check's box.
#pragma once

#include "editor/EditorDialogs.h"

#include <QPointer>
#include <QWidget>

namespace corridane {

// Each dialog opens modally over its owner window, which the window manager keeps it with, and returns only
// when the user has closed it.
class EditorQtDialogs : public EditorDialogs {
public:
    // owner: the editor window; none (a dialog on its own) until one is set.
    explicit EditorQtDialogs(QWidget* owner = nullptr) : owner_(owner) {}

    // Makes owner the window every later dialog belongs to.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    bool AskYesNo(const std::string& text, const std::string& title) override;
    std::int32_t ChooseColor(std::int32_t current) override;
    std::string SaveFile(const std::string& title, const FileFilter& filter, const std::filesystem::path& startFolder,
                         const std::string& suggestedName) override;
    CheckChoice ShowLevelCheck(const PlainLevelCheck& check, const std::string& title, bool canShow,
                               bool canWatch) override;

private:
    QPointer<QWidget> owner_;
};

}  // namespace corridane
