#pragma once
// The game's icon, for a phone's home screen: the green monster's head, horns up, on the night-blue of the
// page, filling the square that launchers cut their shapes from.
#include "platform/render/PixelCanvas.h"

namespace sq {

PixelCanvas PaintAppIcon(int size);

}  // namespace sq
