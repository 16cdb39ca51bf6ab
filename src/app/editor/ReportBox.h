// A message box for a report of several lines, whose Ctrl+C copies its whole text.
#pragma once

#include <QMessageBox>

namespace corridane {

// An information box with an OK button showing plain text. Qt's own message box copies its text with Ctrl+C
// only on Windows; a report is meant to be pasted into a note or a bug report, so this one does it everywhere.
class ReportBox final : public QMessageBox {
    Q_OBJECT
public:
    ReportBox(const QString& title, const QString& text, QWidget* owner);

    // What Ctrl+C does in a box of text meant to be pasted elsewhere: puts text, whole, on the clipboard.
    static void CopyWholeText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corridane
