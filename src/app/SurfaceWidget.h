// A widget that shows a drawing surface's retained picture and repaints whenever the surface is presented.
#pragma once

#include "platform/Surface.h"

#include <QWidget>

namespace corridane {

// Shows surface at its own size from the widget's top left corner. Takes over the surface's present
// hook: each Present repaints the widget at once. The surface must outlive the widget.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(Surface& surface, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface& surface_;
};

}  // namespace corridane
