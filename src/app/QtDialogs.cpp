// The logic's dialogs shown with QInputDialog, QMessageBox and QFileDialog.
#include "app/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace corridane {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

std::string QtDialogs::InputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultAnswer)
{
    bool accepted = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), FromUtf8(title), FromUtf8(prompt),
                                                 QLineEdit::Normal, FromUtf8(defaultAnswer), &accepted);
    return accepted ? answer.toStdString() : std::string();
}

void QtDialogs::ShowInformation(const std::string& text, const std::string& title)
{
    QMessageBox::information(QApplication::activeWindow(), FromUtf8(title), FromUtf8(text));
}

std::string QtDialogs::OpenFile(const std::string& title, const FileFilter& filter,
                                const std::filesystem::path& startFolder)
{
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), FromUtf8(title),
                                                      QString::fromStdString(startFolder.string()),
                                                      NameFilter(filter));
    return path.toStdString();
}

QString QtDialogs::NameFilter(const FileFilter& filter)
{
    return FromUtf8(filter.description).trimmed() + QStringLiteral(" (") + FromUtf8(filter.pattern) +
           QLatin1Char(')');
}

}  // namespace corridane
