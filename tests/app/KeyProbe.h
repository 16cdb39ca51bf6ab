// Probing a window with key presses: the keys a player might press, whether the window took one, and a
// closer of the modal dialogs that some keys open.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>

#include <vector>

namespace corridane {

// Closes every modal dialog as soon as it opens, for a test that presses keys which open some.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

// Every key the game window could meet, with the modifiers a player might hold: the keys the table names
// and others it does not.
inline std::vector<QKeyCombination> KeysToTry()
{
    std::vector<Qt::Key> keys = {Qt::Key_Left,      Qt::Key_Up,     Qt::Key_Right,  Qt::Key_Down, Qt::Key_Space,
                                 Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab,  Qt::Key_Delete,
                                 Qt::Key_Plus,      Qt::Key_Minus,  Qt::Key_Equal,  Qt::Key_0,    Qt::Key_9};
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key) keys.push_back(static_cast<Qt::Key>(key));
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) keys.push_back(static_cast<Qt::Key>(key));
    std::vector<QKeyCombination> tries;
    for (Qt::Key key : keys)
        for (Qt::KeyboardModifiers held :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier,
              Qt::KeyboardModifiers(Qt::AltModifier)})
            tries.emplace_back(held, key);
    return tries;
}

// A press of keys sent to window; whether the window took it.
inline bool Taken(QWidget& window, QKeyCombination keys)
{
    QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    QCoreApplication::sendEvent(&window, &press);
    return press.isAccepted();
}

}  // namespace corridane
