// A message box for a report of several lines, whose Ctrl+C copies its whole text.
#include "app/editor/ReportBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace corridane {

ReportBox::ReportBox(const QString& title, const QString& text, QWidget* owner)
    : QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, owner)
{
    setTextFormat(Qt::PlainText);
}

void ReportBox::CopyWholeText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void ReportBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyWholeText(text());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

}  // namespace corridane
