// The small box that takes the keys for one command of play: up to two presses, then OK.
#pragma once

#include <QDialog>
#include <QKeyCombination>

#include <vector>

class QLabel;

namespace corridane {

class KeyBindings;

// Modal: shows "Press up to two keys for CAPTION." and the keys pressed so far; a third press starts again.
// OK binds them through bindings, and a refusal is shown in a message box that names the command holding the
// key, leaving the box open. Escape or Cancel changes nothing. A modifier pressed alone is not a key.
class KeyCaptureDialog final : public QDialog {
    Q_OBJECT
public:
    // index: the command in KeyBindings::Commands(). bindings must outlive the box.
    KeyCaptureDialog(KeyBindings& bindings, std::size_t index, QWidget* owner);

    const std::vector<QKeyCombination>& Pressed() const { return pressed_; }

    // Binds the keys pressed; closes the box when they are taken, shows the refusal otherwise.
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPressed();

    KeyBindings& bindings_;
    std::size_t index_;
    std::vector<QKeyCombination> pressed_;
    QLabel* keys_;
};

}  // namespace corridane
