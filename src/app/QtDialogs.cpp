// The logic's dialogs shown with QInputDialog, QMessageBox and QFileDialog.
#include "app/QtDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>

namespace corridane {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

QtDialogs::QtDialogs(QWidget* owner) : owner_(owner) {}

void QtDialogs::SetOwner(QWidget* owner)
{
    owner_ = owner;
}

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title, const std::string& defaultAnswer)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(owner_, FromUtf8(title), FromUtf8(prompt), QLineEdit::Normal,
                                                 FromUtf8(defaultAnswer), &accepted);
    return accepted ? answer.toStdString() : std::string();
}

void QtDialogs::ShowInformation(const std::string& text, const std::string& title)
{
    QMessageBox::information(owner_, FromUtf8(title), FromUtf8(text));
}

bool QtDialogs::AskYesNo(const std::string& text, const std::string& title)
{
    return QMessageBox::question(owner_, FromUtf8(title), FromUtf8(text), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

std::string QtDialogs::OpenFile(const std::string& title, const FileFilter& filter,
                                const std::filesystem::path& startFolder)
{
    KeepNoDialogState();
    const QString path = QFileDialog::getOpenFileName(owner_, FromUtf8(title),
                                                      QString::fromStdString(startFolder.string()), NameFilter(filter));
    return path.toStdString();
}

QString QtDialogs::NameFilter(const FileFilter& filter)
{
    return FromUtf8(filter.description).trimmed() + QStringLiteral(" (") + FromUtf8(filter.pattern) + QLatin1Char(')');
}

void QtDialogs::KeepNoDialogState()
{
    // Qt's dialogs keep their state in the user-scope "QtProject" settings of the native format; the
    // program's options use the INI format, whose folder is separate. The native format's user folder is
    // pointed into Qt's resource system, which is read-only: the dialogs then read no old state and their
    // writes fail quietly, leaving no file anywhere.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral(":/no-dialog-state"));
}

}  // namespace corridane
