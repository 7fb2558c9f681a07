#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

// A picture made by code: RGBA pixels, 8 bits a channel, top row first, never changed once made. The window's
// renderer turns it into a texture the first time it is drawn and keeps the texture's id in `textureId`;
// without one (headless, or before the renderer has seen it) the picture is drawn as a plain shape of its
// image's colour.
class Sprite {
public:
    Sprite(std::string name, int width, int height, std::vector<uint8_t> rgba);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const {
        return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.f;
    }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Where a round picture has any cover: between two radii of the ellipse inscribed in it, in shares of its
    // half-size (1 touches its edges). An image of it draws only that band, not the whole square.
    struct Round {
        float inner = 0, outer = 1;
    };
    const std::optional<Round>& round() const { return round_; }

    // The renderer's texture for this picture; 0 until it has made one.
    mutable uint64_t textureId = 0;

    // Each pixel's colour from `paint`, called with the pixel centre in 0…1 (x right, y up).
    static std::shared_ptr<Sprite> Paint(std::string name, int width, int height,
                                         const std::function<Vec4(Vec2)>& paint);
    // White shapes with soft one-pixel edges, to be tinted by the image's colour. The name is what the trace
    // shows when an image takes the picture ("padlock", "music on").
    static std::shared_ptr<Sprite> Circle(int diameter, std::string name = "circle");
    static std::shared_ptr<Sprite> Ring(int diameter, float thickness, std::string name = "ring");
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius,
                                               std::string name = "rounded rect");

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    std::optional<Round> round_;
};

}  // namespace sq
