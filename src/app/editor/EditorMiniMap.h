// The editor's mini-map: a sunken frame showing the mini-map with its viewport outline, passing mouse
// presses and drags on.
#pragma once

#include "platform/Surface.h"

#include <QFrame>

#include <functional>

namespace corridane {

// Paints whatever picture() returns inside a 2-pixel sunken border; update() repaints it. A mouse press
// reaches onPress with its button value, and a move while a button pressed here is held (also outside)
// reaches onMove with the values of the buttons held, both with the position inside the border (button
// values as EditorMapView passes them).
class EditorMiniMap : public QFrame {
public:
    using MouseHandler = std::function<void(int buttons, int x, int y)>;

    EditorMiniMap(std::function<Surface()> picture, MouseHandler onPress, MouseHandler onMove,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::function<Surface()> picture_;
    MouseHandler onPress_;
    MouseHandler onMove_;
};

}  // namespace corridane
