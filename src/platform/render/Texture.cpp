#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/GpuContext.h"

namespace sq {

namespace {

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.f));
}

struct Canvas {
    int w, h;
    std::vector<uint8_t> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width * height * 4)) {}
    void Set(int x, int y, Vec4 c) {
        auto i = static_cast<size_t>((y * w + x) * 4);
        px[i] = Byte(c.r), px[i + 1] = Byte(c.g), px[i + 2] = Byte(c.b), px[i + 3] = Byte(c.a);
    }
    void Fill(int x0, int y0, int x1, int y1, Vec4 c) {
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x) Set(x, y, c);
    }
};

int Sane(int v, int least, int most, const char* what) {
    if (v >= least && v <= most) return v;
    Log::Error("Texture: {} {} is outside {}..{}; using {}", what, v, least, most,
               std::clamp(v, least, most));
    return std::clamp(v, least, most);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name)
    : width_(width), height_(height), rgba_(std::move(rgba)), name_(std::move(name)) {
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<size_t>(width_) * height_ * 4) {
        Log::Error("Texture '{}': {}x{} does not match its {} bytes; it shows as one white pixel", name_,
                   width_, height_, rgba_.size());
        width_ = height_ = 1;
        rgba_.assign(4, 255);
    }
}

Texture::~Texture() {
    if (handle_ && context_ == GpuContext::current()) glDeleteTextures(1, &handle_);
}

Vec4 Texture::Pixel(int x, int y) const {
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
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
}

uint32_t Texture::Handle() const {
    Bind(0);
    return handle_;
}

std::shared_ptr<Texture> Texture::Checker(Vec4 a, Vec4 b, int cells, int size) {
    size = Sane(size, 2, 2048, "checker size");
    cells = Sane(cells, 1, size, "checker cells");
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) c.Set(x, y, ((x * cells / size + y * cells / size) % 2) ? b : a);
    return std::make_shared<Texture>(size, size, std::move(c.px), "Checker");
}

std::shared_ptr<Texture> Texture::WindowGrid(Vec4 wall, Vec4 window, Vec4 litWindow, int columns, int rows,
                                             float lit, uint32_t seed) {
    columns = Sane(columns, 1, 32, "window columns");
    rows = Sane(rows, 1, 32, "window rows");
    constexpr int kCell = 16;
    Canvas c(columns * kCell, rows * kCell);
    c.Fill(0, 0, c.w, c.h, wall);
    uint32_t state = seed * 2654435761u + 1;
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < columns; ++col) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            bool on = static_cast<float>(state % 1000) < lit * 1000.f;
            int x0 = col * kCell + 3, y0 = r * kCell + 3;
            c.Fill(x0, y0, x0 + kCell - 6, y0 + kCell - 5, on ? litWindow : window);
        }
    }
    return std::make_shared<Texture>(c.w, c.h, std::move(c.px), "WindowGrid");
}

std::shared_ptr<Texture> Texture::RoadMarkings(Vec4 asphalt, Vec4 line, int size) {
    size = Sane(size, 16, 2048, "road texture size");
    Canvas c(size, size);
    c.Fill(0, 0, size, size, asphalt);
    int edge = std::max(1, size / 40);
    c.Fill(edge, 0, edge * 2, size, line);
    c.Fill(size - edge * 2, 0, size - edge, size, line);
    int half = size / 2, dash = size / 4;
    c.Fill(half - edge / 2 - 1, dash / 2, half + edge / 2 + 1, dash / 2 + dash, line);
    c.Fill(half - edge / 2 - 1, dash / 2 + 2 * dash, half + edge / 2 + 1, dash / 2 + 3 * dash, line);
    return std::make_shared<Texture>(size, size, std::move(c.px), "RoadMarkings");
}

}  // namespace sq
