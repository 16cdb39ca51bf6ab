// The floor colour swatch: a filled rectangle that opens the colour dialog when clicked.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

namespace corridane {

// Fills itself with one colour value (blue * 65536 + green * 256 + red); a click on it calls onClick.
class EditorSwatch : public QWidget {
public:
    EditorSwatch(std::function<void()> onClick, QWidget* parent = nullptr);

    void SetColor(std::int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onClick_;
    QColor colour_;
};

}  // namespace corridane
