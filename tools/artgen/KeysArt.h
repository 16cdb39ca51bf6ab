// The door and key sheet: four doors, four keys and the key mask shared by the keys, 225 by 25.
#pragma once

#include <QColor>
#include <QImage>

namespace corridane {

class KeysArt {
public:
    // The door body colours in door order: blue, red, green, yellow.
    static QRgb DoorColour(int colourIndex);

    // The whole sheet: doors in columns 0 to 3, keys in 4 to 7, the key mask in column 8.
    static QImage Make();

private:
    static void DrawDoor(QImage& sheet, int colourIndex);
    static void DrawKey(QImage& sheet, int colourIndex);
    static void DrawKeyMask(QImage& sheet);
};

}  // namespace corridane
