// The editor's map area: a sunken frame showing the map surface and passing mouse presses, moves,
// releases and wheel turns on.
#pragma once

#include "platform/Surface.h"

#include <QFrame>

#include <functional>

namespace corridane {

// Shows surface inside a 2-pixel sunken border. Mouse presses inside the border and moves (also while a
// button pressed here is held outside) reach the handlers with positions inside the border, VB-style
// button values (left 1, right 2, middle 4; a move passes the sum of those held) and modifiers (Shift 1,
// Ctrl 2, Alt 4). Every button release reaches onRelease; a wheel turn reaches onWheel with its horizontal
// and vertical turn in eighths of a degree and the modifiers.
class EditorMapView : public QFrame {
public:
    using MouseHandler = std::function<void(int buttons, int shift, int x, int y)>;
    using WheelHandler = std::function<void(int deltaX, int deltaY, int shift)>;

    EditorMapView(Surface& surface, MouseHandler onPress, MouseHandler onMove, std::function<void()> onRelease,
                  WheelHandler onWheel, QWidget* parent = nullptr);

    // The button values of Qt's buttons and the modifier state of Qt's modifiers.
    static int ButtonValue(Qt::MouseButtons buttons);
    static int ShiftValue(Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MouseHandler onPress_;
    MouseHandler onMove_;
    std::function<void()> onRelease_;
    WheelHandler onWheel_;
};

}  // namespace corridane
