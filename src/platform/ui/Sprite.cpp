/*
 * Makes RGBA pictures by calling a colour function for each pixel. The shape makers describe an
 * outline as a signed distance, Cover turns that into alpha, and Paint samples it and passes the
 * bytes to the constructor, which checks their count. Circle and Ring then record the band that
 * holds their cover, while RoundedRect leaves it unset.
 */
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace sq {

Sprite::Sprite(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), pixels_(std::move(rgba)) {
    // Widened before multiplying, so a large picture's byte count does not overflow int.
    size_t expected =
        width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
    if (pixels_.size() != expected) {
        Log::Error("picture '{}': {} bytes do not make {}x{} RGBA pixels; it is left empty", name_,
                   pixels_.size(), width, height);
        width_ = height_ = 0;
        pixels_.clear();
    }
}

std::shared_ptr<Sprite> Sprite::Paint(std::string name, int width, int height,
                                      const std::function<Vec4(Vec2)>& paint) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f)); };
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            // Samples at pixel centres and flips y, because rows are stored top first: with a
            // height of 2, row 0 gets y = 0.75 and row 1 gets 0.25.
            Vec2 uv((static_cast<float>(col) + 0.5f) / static_cast<float>(width),
                    1.f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height));
            Vec4 c = paint(uv);
            uint8_t* p =
                &px[(static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)) * 4];
            p[0] = byte(c.r), p[1] = byte(c.g), p[2] = byte(c.b), p[3] = byte(c.a);
        }
    }
    return std::make_shared<Sprite>(std::move(name), width, height, std::move(px));
}

namespace {
// White, with coverage from a signed distance in pixels (negative inside).
Vec4 Cover(float distance) {
    // The edge itself gets half cover, fading from 1 at half a pixel inside to 0 at half a pixel
    // outside.
    return {1, 1, 1, math::Clamp01(0.5f - distance)};
}
}  // namespace

// A texel of filtering either side of a soft edge.
constexpr float kEdgeTexels = 1.5f;

std::shared_ptr<Sprite> Sprite::Circle(int diameter, std::string name) {
    float r = static_cast<float>(diameter) * 0.5f;
    auto s = Paint(std::move(name), diameter, diameter,
                   [r](Vec2 uv) { return Cover(glm::length((uv - 0.5f) * (2.f * r)) - r); });
    // The margin keeps the soft edge within the band: a diameter of 64 gives r = 32 and an outer
    // share of 33.5 / 32, about 1.05.
    if (r > 0.f) s->round_ = Round{0.f, (r + kEdgeTexels) / r};
    return s;
}

std::shared_ptr<Sprite> Sprite::Ring(int diameter, float thickness, std::string name) {
    float r = static_cast<float>(diameter) * 0.5f;
    float half = std::max(thickness, 1.f) * 0.5f;
    auto s = Paint(std::move(name), diameter, diameter, [r, half](Vec2 uv) {
        float d = glm::length((uv - 0.5f) * (2.f * r));
        // Distance from the ring's centre line, less half its thickness: r = 32 and thickness 4
        // cover radii 28 to 32.
        return Cover(std::abs(d - (r - half)) - half);
    });
    if (r > 0.f) s->round_ = Round{std::max(r - 2.f * half - kEdgeTexels, 0.f) / r, (r + kEdgeTexels) / r};
    return s;
}

std::shared_ptr<Sprite> Sprite::RoundedRect(int width, int height, float radius, std::string name) {
    Vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    float rad = std::clamp(radius, 0.f, std::min(half.x, half.y));
    return Paint(std::move(name), width, height, [half, rad](Vec2 uv) {
        // Measures from the box left after shrinking by the radius, so corners come out as arcs.
        // For 100x40 with radius 10, the middle of the right edge gives q = (10, -10), hence
        // distance 10 + 0 - 10 = 0.
        Vec2 q = glm::abs((uv - 0.5f) * (2.f * half)) - (half - rad);
        float outside = glm::length(glm::max(q, Vec2(0.f)));
        float inside = std::min(std::max(q.x, q.y), 0.f);
        return Cover(outside + inside - rad);
    });
}

}  // namespace sq
