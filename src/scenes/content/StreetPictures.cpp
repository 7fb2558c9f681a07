/*
 * Paints a building front and a road as filled rectangles on a PixelCanvas and finishes each as a
 * texture; the same arguments give the same picture.
 */
#include "scenes/content/StreetPictures.h"

#include <algorithm>

#include "platform/render/PixelCanvas.h"

namespace sq {

std::shared_ptr<Texture> StreetPictures::WindowGrid(Vec4 wall, Vec4 window, Vec4 litWindow, int columns,
                                                    int rows, float lit, uint32_t seed) {
    columns = PixelCanvas::Sane(columns, 1, 32, "window columns");
    rows = PixelCanvas::Sane(rows, 1, 32, "window rows");
    constexpr int kCell = 16;
    PixelCanvas c(columns * kCell, rows * kCell);
    c.Fill(0, 0, c.w, c.h, wall);
    // Adding 1 keeps seed 0 from starting the xorshift below at zero, a state it could never
    // leave.
    uint32_t state = seed * 2654435761u + 1;
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < columns; ++col) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            // The remainder runs from 0 to 999, so a share of 0.2 lights the window for 0 to 199,
            // about one in five.
            bool on = static_cast<float>(state % 1000) < lit * 1000.f;
            int x0 = col * kCell + 3, y0 = r * kCell + 3;
            c.Fill(x0, y0, x0 + kCell - 6, y0 + kCell - 5, on ? litWindow : window);
        }
    }
    return std::move(c).Finish("WindowGrid");
}

std::shared_ptr<Texture> StreetPictures::RoadMarkings(Vec4 asphalt, Vec4 line, int size) {
    size = PixelCanvas::Sane(size, 16, 2048, "road texture size");
    PixelCanvas c(size, size);
    c.Fill(0, 0, size, size, asphalt);
    // At size 128 this is 3 pixels; below size 40 the division gives 0, so the minimum keeps the
    // lines visible.
    int edge = std::max(1, size / 40);
    c.Fill(edge, 0, edge * 2, size, line);
    c.Fill(size - edge * 2, 0, size - edge, size, line);
    // At size 128 the dashes cover 16 to 48 and 80 to 112. The 16 pixels left at each end join
    // into a 32-pixel gap when the texture repeats, matching the middle one.
    int half = size / 2, dash = size / 4;
    c.Fill(half - edge / 2 - 1, dash / 2, half + edge / 2 + 1, dash / 2 + dash, line);
    c.Fill(half - edge / 2 - 1, dash / 2 + 2 * dash, half + edge / 2 + 1, dash / 2 + 3 * dash, line);
    return std::move(c).Finish("RoadMarkings");
}

}  // namespace sq
