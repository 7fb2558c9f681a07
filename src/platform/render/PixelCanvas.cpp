/*
 * Paints RGBA bytes into a buffer and hands them over to a Texture. Colours are clamped to 0..1 as
 * they are stored.
 */
#include "platform/render/PixelCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace sq {

namespace {
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f));
}
}  // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : w(width), h(height), px(static_cast<size_t>(width * height * 4)) {}

void PixelCanvas::Set(int x, int y, Vec4 c) {
    // Nothing is clipped here: x and y must lie on the canvas, which Fill ensures for its own
    // calls.
    auto i = static_cast<size_t>((y * w + x) * 4);
    px[i] = Byte(c.r), px[i + 1] = Byte(c.g), px[i + 2] = Byte(c.b), px[i + 3] = Byte(c.a);
}

void PixelCanvas::Fill(int x0, int y0, int x1, int y1, Vec4 c) {
    for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) Set(x, y, c);
}

// Moves the pixels out, so the canvas must not be drawn on afterwards; that is why it takes an
// rvalue.
std::shared_ptr<Texture> PixelCanvas::Finish(std::string name) && {
    return std::make_shared<Texture>(w, h, std::move(px), std::move(name));
}

int PixelCanvas::Sane(int v, int least, int most, const char* what) {
    if (v >= least && v <= most) return v;
    Log::Error("Texture: {} {} is outside {}..{}; using {}", what, v, least, most,
               std::clamp(v, least, most));
    return std::clamp(v, least, most);
}

}  // namespace sq
