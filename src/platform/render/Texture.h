#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

// An RGBA picture made by a small function (the game paints its own with PixelCanvas), kept on the CPU and
// uploaded the first time a frame draws it.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    Vec4 Pixel(int x, int y) const;

    // Square cells of two colours.
    static std::shared_ptr<Texture> Checker(Vec4 a, Vec4 b, int cells = 8, int size = 64);

    // Renderer side: binds to the texture unit, uploading first if needed.
    void Bind(int unit) const;
    // The GL name of the texture, uploading it first if needed (the interface draws pictures with it).
    uint32_t Handle() const;

private:
    int width_, height_;
    std::vector<uint8_t> rgba_;
    std::string name_;
    mutable uint32_t handle_ = 0;
    mutable uint64_t context_ = 0;
};

}  // namespace sq
