// The editor's map area: a sunken frame showing the map surface and passing mouse presses and moves on.
#pragma once

#include "platform/Surface.h"

#include <QFrame>

#include <functional>

namespace corridane {

// Shows surface inside a 2-pixel sunken border. Mouse presses inside the border and moves (also while a
// button pressed here is held outside) reach the handlers with positions inside the border, VB-style
// button values (left 1, right 2, middle 4; a move passes the sum of those held) and modifiers (Shift 1,
// Ctrl 2, Alt 4).
class EditorMapView : public QFrame {
public:
    using MouseHandler = std::function<void(int buttons, int shift, int x, int y)>;

    EditorMapView(Surface& surface, MouseHandler onPress, MouseHandler onMove, QWidget* parent = nullptr);

    // The button values of Qt's buttons and the modifier state of Qt's modifiers.
    static int ButtonValue(Qt::MouseButtons buttons);
    static int ShiftValue(Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    MouseHandler onPress_;
    MouseHandler onMove_;
};

}  // namespace corridane
