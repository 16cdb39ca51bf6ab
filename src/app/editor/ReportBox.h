// A box for a report of several lines, wrapped to its owner's width, whose Ctrl+C copies a fuller text.
#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace corridane {

// A modal box of plain text with buttons of the caller's, each ending it with its own result (Escape ends it
// with 0). The text wraps so that the box is never wider than its owner window. Qt's own message box copies
// its text with Ctrl+C only on Windows; a report is meant to be pasted into a note or a bug report, so this one
// does it everywhere, with a text of its own that may say more than the box shows.
class ReportBox final : public QDialog {
    Q_OBJECT
public:
    // Shows text under title over owner; Ctrl+C copies copied.
    ReportBox(const QString& title, const QString& text, const QString& copied, QWidget* owner);

    // Adds a button captioned text, after those added before, that ends the box with result; the default
    // button (Enter) when isDefault.
    QPushButton* AddButton(const QString& text, int result, bool isDefault = false);

    // The text shown.
    QString Text() const;

    // What Ctrl+C does in a box of text meant to be pasted elsewhere: puts text, whole, on the clipboard.
    static void CopyWholeText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* label_;
    QHBoxLayout* buttons_;
    QString copied_;
};

}  // namespace corridane
