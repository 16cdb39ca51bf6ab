// The editor's mini-map: a sunken frame showing the mini-map with its viewport outline.
#pragma once

#include "platform/Surface.h"

#include <QFrame>

#include <functional>

namespace corridane {

// Paints whatever picture() returns inside a 2-pixel sunken border; update() repaints it.
class EditorMiniMap : public QFrame {
public:
    EditorMiniMap(std::function<Surface()> picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<Surface()> picture_;
};

}  // namespace corridane
