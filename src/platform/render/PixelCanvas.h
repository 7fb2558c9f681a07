#pragma once
// An RGBA picture being drawn on the CPU, row by row from the top, that becomes a Texture once finished. The
// game paints its own pictures with it; the renderer only uploads them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace sq {

struct PixelCanvas {
    int w, h;
    std::vector<uint8_t> px;

    PixelCanvas(int width, int height);
    void Set(int x, int y, Vec4 c);
    // The pixels from (x0, y0) up to but not including (x1, y1), clipped to the canvas.
    void Fill(int x0, int y0, int x1, int y1, Vec4 c);
    std::shared_ptr<Texture> Finish(std::string name) &&;

    // A size or count from a caller kept within `least`..`most`, with one error line when it was not.
    static int Sane(int v, int least, int most, const char* what);
};

}  // namespace sq
