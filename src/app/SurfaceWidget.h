// A widget that shows a drawing surface's retained picture and repaints whenever the surface is presented.
#pragma once

#include "platform/Surface.h"

#include <QWidget>

namespace corridane {

// Shows surface at its own size from the widget's top left corner. Takes over the surface's present
// hook: each Present repaints the widget at once, then signals presented. The surface must outlive the widget.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(Surface& surface, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

signals:
    // The surface was presented and this widget repainted with it.
    void presented();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Surface& surface_;
};

}  // namespace corridane
