#pragma once
#include <cstdint>

namespace sq {

// An off-screen colour and depth buffer the 3D view is drawn into when it is drawn smaller than the window,
// then stretched onto the window: copied pixel for pixel where it fits a whole number of times, filtered
// otherwise.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)makes the buffers when the size differs; false if the GPU refuses them.
    bool Ensure(int width, int height);
    uint32_t framebuffer() const { return framebuffer_; }
    // Stretches the colour onto the window's framebuffer of `width` × `height` pixels.
    void BlitToWindow(int width, int height) const;
    // True when a window of `width` × `height` is the view's size times one whole number in both directions:
    // each view pixel then covers a square of window pixels and is copied into it unfiltered, as sharp as
    // drawn and at a quarter of the texel reads a filtered stretch makes on a software rasteriser.
    static bool WholeMultiple(int viewWidth, int viewHeight, int width, int height);

private:
    void Release();
    int width_ = 0, height_ = 0;
    uint32_t framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace sq
