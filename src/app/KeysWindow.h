// The Keys window, "Corridane - Keys": every key and mouse action of play, test play and the editor.
#pragma once

#include <QDialog>
#include <QString>

#include <filesystem>
#include <vector>

class QLabel;

namespace corridane {

class KeyBindings;
class SettingsStore;

// A modal window showing the key table's text (KeyTable::HelpText) and the folder where the game keeps its
// own files. Its own keys come from the table too: Escape closes it, Ctrl+C copies its whole text.
class KeysWindow final : public QDialog {
    Q_OBJECT
public:
    // filesFolder: where records.ini and editor-map.mze are kept in this run.
    KeysWindow(const std::filesystem::path& filesFolder, QWidget* owner);

    // The whole text shown, as Ctrl+C copies it.
    const QString& Text() const { return text_; }

    // Adds the keys of play below the text, each with its "Change..." button (KeyCaptureDialog), and the
    // presets "Arrows", "WASD" and "IJKL" and "Default"; every change is written to store at once. bindings
    // and store must outlive the window.
    void OfferChanges(KeyBindings& bindings, SettingsStore& store);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows the keys each command has now.
    void ShowBindings();

    QString text_;
    QWidget* view_;
    KeyBindings* bindings_ = nullptr;
    std::vector<QLabel*> keyLabels_;
};

}  // namespace corridane
