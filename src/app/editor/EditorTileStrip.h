// The editor's tile chooser window: a slice of the tile strip with the yellow tile cursor on it.
#pragma once

#include "platform/Surface.h"

#include <QFrame>

#include <functional>

namespace corridane {

// Shows strip from its pixel column scroll onwards inside a 2-pixel sunken border, with a 25 by 25 yellow
// outline at the cursor's column. A press of any button inside the border passes x in the strip's own pixels.
class EditorTileStrip : public QFrame {
public:
    EditorTileStrip(const Surface& strip, std::function<void(int x)> onPress, QWidget* parent = nullptr);

    // Shows the strip scrolled to scroll with the cursor at strip column cursorX.
    void ShowState(int scroll, int cursorX);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Surface& strip_;
    std::function<void(int x)> onPress_;
    int scroll_ = 0;
    int cursorX_ = 0;
};

}  // namespace corridane
