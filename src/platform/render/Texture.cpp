/*
 * Keeps a picture's bytes on the CPU and makes its GL texture at the first Bind. The handle is
 * stored with the id of the context it was made in, and when another context is current, Bind
 * uploads again. That is why the bytes are kept after the upload.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/GpuContext.h"
#include "platform/render/PixelCanvas.h"

namespace sq {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)) {
    // The cast widens the product before it can overflow; a 64x64 picture needs 16384 bytes.
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<size_t>(width_) * height_ * 4) {
        Log::Error("Texture '{}': {}x{} does not match its {} bytes; it shows as one white pixel", name_,
                   width_, height_, rgba_.size());
        // Leaves at least one pixel, which the clamping in Pixel depends on.
        width_ = height_ = 1;
        rgba_.assign(4, 255);
    }
}

Texture::~Texture() {
    // In another context the same number could name a different texture, so the handle is then
    // left alone.
    if (handle_ && context_ == GpuContext::current()) glDeleteTextures(1, &handle_);
}

Vec4 Texture::Pixel(int x, int y) const {
    // Coordinates outside the picture read its nearest edge pixel.
    x = std::clamp(x, 0, width_ - 1), y = std::clamp(y, 0, height_ - 1);
    auto i = static_cast<size_t>((y * width_ + x) * 4);
    return Vec4(rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]) / 255.f;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (context_ != GpuContext::current() || !handle_) {
        glGenTextures(1, &handle_);
        context_ = GpuContext::current();
        glBindTexture(GL_TEXTURE_2D, handle_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba_.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        // This filter needs the mip levels generated just above; without them the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
}

uint32_t Texture::Handle() const {
    // Replaces whatever texture was bound to unit 0 and leaves that unit active.
    Bind(0);
    return handle_;
}

std::shared_ptr<Texture> Texture::Checker(Vec4 a, Vec4 b, int cells, int size) {
    // Settled before the cell count, whose upper limit it is.
    size = PixelCanvas::Sane(size, 2, 2048, "checker size");
    cells = PixelCanvas::Sane(cells, 1, size, "checker cells");
    PixelCanvas c(size, size);
    // With 64 pixels and 8 cells, x = 7 gives 56 / 64 = 0 and x = 8 gives 1. An even sum of column
    // and row takes `a`.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) c.Set(x, y, ((x * cells / size + y * cells / size) % 2) ? b : a);
    return std::move(c).Finish("Checker");
}

}  // namespace sq
