// Taking one command's keys from the keyboard and binding them, refusals shown.
#include "app/KeyCaptureDialog.h"

#include "app/KeyBindings.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace corridane {

namespace {

// Modifier and lock keys pressed alone are ignored, so holding Ctrl before pressing a letter
// records only the combination.
bool ModifierAlone(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

}  // namespace

// index must be valid in KeyBindings::Commands(), since the caption is read from there. The OK
// button is wired to this class's own accept, so OK always goes through the binding check.
KeyCaptureDialog::KeyCaptureDialog(KeyBindings& bindings, std::size_t index, QWidget* owner)
    : QDialog(owner), bindings_(bindings), index_(index), keys_(new QLabel(this))
{
    setObjectName(QStringLiteral("KeyCapture"));
    setWindowTitle(QStringLiteral("Corridane - Change Keys"));
    const std::string_view caption = KeyBindings::Commands()[index].caption;
    auto* prompt = new QLabel(QStringLiteral("Press up to two keys for %1.")
                                  .arg(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()))),
                              this);
    keys_->setObjectName(QStringLiteral("PressedKeys"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The keys belong to the box, so that Enter, Space and the arrows can be chosen too.
    for (QAbstractButton* button : buttons->buttons()) button->setFocusPolicy(Qt::NoFocus);
    connect(buttons, &QDialogButtonBox::accepted, this, &KeyCaptureDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(keys_);
    layout->addWidget(buttons);
    ShowPressed();
}

// Only Escape with no modifiers closes the box, so Shift+Escape can still be recorded.
// Auto-repeats are ignored, so a held key fills one slot, not both.
void KeyCaptureDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    event->accept();
    if (ModifierAlone(event->key()) || event->isAutoRepeat()) return;
    // A third distinct press empties the list, and that press becomes the first key of a new list.
    if (pressed_.size() == KeyBindings::MaxKeys) pressed_.clear();
    const QKeyCombination key = KeyBindings::Pressed(*event);
    // Pressing the same combination again does not add it twice.
    if (std::ranges::find(pressed_, key) == pressed_.end()) pressed_.push_back(key);
    ShowPressed();
}

void KeyCaptureDialog::ShowPressed()
{
    QStringList texts;
    for (QKeyCombination key : pressed_) texts.push_back(QKeySequence(key).toString(QKeySequence::NativeText));
    keys_->setText(texts.isEmpty() ? QStringLiteral("(no key yet)") : texts.join(QStringLiteral(" or ")));
}

// OK with nothing pressed does nothing. A refusal empties the list, so the player starts over with
// new keys.
void KeyCaptureDialog::accept()
{
    if (pressed_.empty()) return;
    const QString refused = bindings_.Set(index_, pressed_);
    if (refused.isEmpty()) {
        QDialog::accept();
        return;
    }
    QMessageBox::warning(this, windowTitle(), refused);
    pressed_.clear();
    ShowPressed();
}

}  // namespace corridane
