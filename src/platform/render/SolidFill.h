#pragma once
#include "platform/core/Math.h"

namespace sq {

// Fills a box of the current framebuffer (pixels, origin at the bottom left) with an opaque colour by a clear
// held to the box: a software rasteriser fills it as fast as memory takes it, where drawing it would shade
// and blend every pixel. The scissor test and its box are as they were afterwards.
void FillSolid(int x, int y, int width, int height, Vec4 colour);

}  // namespace sq
