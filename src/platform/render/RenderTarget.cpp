/*
 * Keeps a framebuffer with one colour and one depth renderbuffer, and stretches its colour onto
 * the window. Ensure must have succeeded before BlitToWindow, which reads the framebuffer and size
 * it stored. The destructor deletes GL objects, so it has to run while their context is still
 * current.
 */
#include "platform/render/RenderTarget.h"

#include <epoxy/gl.h>

namespace sq {

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool RenderTarget::Ensure(int width, int height) {
    // A failed attempt leaves framebuffer_ at 0, so the next call tries again even at the same
    // size.
    if (framebuffer_ && width == width_ && height == height_) return true;
    Release();
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The window is left bound after a rebuild, so a caller drawing into this target binds
    // framebuffer() itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = width, height_ = height;
    if (!ok) Release();
    return ok;
}

void RenderTarget::BlitToWindow(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      WholeMultiple(width_, height_, width, height) ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool RenderTarget::WholeMultiple(int viewWidth, int viewHeight, int width, int height) {
    if (viewWidth <= 0 || viewHeight <= 0 || width < viewWidth || height < viewHeight) return false;
    // A 640x360 view in a 1280x720 window gives 2 and matches both ways; in 1280x800 the height
    // differs from 720, so the stretch is filtered.
    const int times = width / viewWidth;
    return width == times * viewWidth && height == times * viewHeight;
}

}  // namespace sq
