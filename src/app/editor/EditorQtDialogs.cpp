// The editor's extra dialogs on Qt: the yes/no question, QColorDialog, the file-save dialog and the level check's box.
#include "app/editor/EditorQtDialogs.h"

#include "app/QtDialogs.h"
#include "app/editor/ReportBox.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace corridane {

bool EditorQtDialogs::AskYesNo(const std::string& text, const std::string& title)
{
    // Only the Yes button counts as yes; any other answer gives false.
    return QMessageBox::question(owner_, QString::fromStdString(title), QString::fromStdString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::int32_t EditorQtDialogs::ChooseColor(std::int32_t current)
{
    const auto value = static_cast<std::uint32_t>(current);
    QtDialogs::KeepNoDialogState();
    // The colour value keeps red in its low byte, green in the next and blue in the third: 255 is
    // pure red and 65280 is pure green.
    const QColor initial(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                         static_cast<int>((value >> 16) & 0xFFu));
    const QColor chosen = QColorDialog::getColor(initial, owner_);
    // A cancelled dialog reports an invalid colour: the floor keeps its colour then.
    if (!chosen.isValid()) return current;
    // The choice is packed back the same way, so pure blue returns 255 * 65536 = 16711680.
    return static_cast<std::int32_t>(chosen.blue() * 65536 + chosen.green() * 256 + chosen.red());
}

std::string EditorQtDialogs::SaveFile(const std::string& title, const FileFilter& filter,
                                      const std::filesystem::path& startFolder, const std::string& suggestedName)
{
    QtDialogs::KeepNoDialogState();
    // With no suggested name the dialog opens on the folder; otherwise it opens on that name
    // inside the folder.
    const auto startPath = suggestedName.empty() ? startFolder : startFolder / suggestedName;
    const QString start = QString::fromStdString(startPath.string());
    // Qt's own overwrite question is turned off. A cancelled dialog returns an empty string.
    return QFileDialog::getSaveFileName(owner_, QString::fromStdString(title), start, QtDialogs::NameFilter(filter),
                                        nullptr, QFileDialog::DontConfirmOverwrite)
        .toStdString();
}

EditorDialogs::CheckChoice EditorQtDialogs::ShowLevelCheck(const PlainLevelCheck& check, const std::string& title,
                                                           bool canShow, bool canWatch)
{
    ReportBox box(QString::fromStdString(title), QString::fromStdString(check.Text),
                  QString::fromStdString(check.Copied), owner_);
    // Each button's result code is its CheckChoice value, so exec returns the choice that was
    // pressed.
    if (canShow) box.AddButton(QStringLiteral("Show"), static_cast<int>(CheckChoice::Show));
    if (canWatch) box.AddButton(QStringLiteral("Watch"), static_cast<int>(CheckChoice::Watch));
    box.AddButton(QStringLiteral("OK"), static_cast<int>(CheckChoice::Close), true);
    const int chosen = box.exec();
    // Any result that is neither Show nor Watch counts as Close.
    return chosen == static_cast<int>(CheckChoice::Show)    ? CheckChoice::Show
           : chosen == static_cast<int>(CheckChoice::Watch) ? CheckChoice::Watch
                                                            : CheckChoice::Close;
}

}  // namespace corridane
