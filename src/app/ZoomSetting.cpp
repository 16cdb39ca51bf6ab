// The zoom factor's fit on a screen and its place in the settings.
#include "app/ZoomSetting.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace corridane {

int ZoomSetting::Largest(QSize available, QSize extra, QSize picture)
{
    // For example, an available 1920x1040, an extra 0x60 and a picture 640x400 leave a room of
    // 1920x980, and min(3, 2) gives 2.
    const QSize room = available - extra;
    // This guards the divisions below against a zero width or height.
    if (picture.isEmpty()) return 1;
    return std::max(1, std::min(room.width() / picture.width(), room.height() / picture.height()));
}

int ZoomSetting::Stored() const
{
    const std::string text = store_.Read(Section, Key, "");
    int factor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    // from_chars takes a leading minus, so it is refused here; trailing text and empty text fail
    // the check too, and an overflow sets error.
    const bool digitsAlone = !text.empty() && text.front() != '-' && end == text.data() + text.size();
    return error == std::errc{} && digitsAlone && factor >= 1 ? factor : 1;
}

void ZoomSetting::Store(int factor)
{
    // Reading back first leaves the file untouched when the factor is unchanged.
    if (Stored() != factor) store_.Write(Section, Key, std::to_string(factor));
}

}  // namespace corridane
