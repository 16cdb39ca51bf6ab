// The game window's zoom: the whole factors that fit a screen, and the factor remembered between runs.
#pragma once

#include "platform/SettingsStore.h"

#include <QSize>

namespace corridane {

// Reads and writes the zoom factor as [View] Zoom=N, and works out the factors a screen can take.
class ZoomSetting {
public:
    static constexpr const char* Section = "View";
    static constexpr const char* Key = "Zoom";

    // store must outlive this object.
    explicit ZoomSetting(SettingsStore& store) : store_(store) {}

    // The largest whole factor, at least 1, at which picture plus extra (the frame, title and menu bar
    // around it, which do not grow) fits within available.
    static int Largest(QSize available, QSize extra, QSize picture);

    // The stored factor: a whole number of at least 1, written as digits alone; anything else reads as 1.
    int Stored() const;
    // Writes factor under [View] Zoom, when it differs from what is stored.
    void Store(int factor);

private:
    SettingsStore& store_;
};

}  // namespace corridane
