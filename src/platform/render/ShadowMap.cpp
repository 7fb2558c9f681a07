/*
 * Owns a depth texture and the framebuffer that draws into it. Ensure comes first; then CopyFrom
 * may fill the map from another, BeginPass opens it for drawing, and BindTexture hands the result
 * to a shader. BeginPass leaves its framebuffer and viewport set, so the caller must restore its
 * own.
 */
#include "platform/render/ShadowMap.h"

#include <epoxy/gl.h>

namespace sq {

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed so that a second call deletes nothing and Ensure knows to build again.
    framebuffer_ = texture_ = 0;
    size_ = 0;
}

bool ShadowMap::Ensure(int size) {
    if (size == size_ && framebuffer_) return true;
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // The default minifying filter wants mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup gives the result of the comparison, not the depth: a reference of 0.4 against a
    // stored 0.5 passes and gives 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    GLenum none = GL_NONE;
    // There is no colour attachment, so drawing and reading colour are both turned off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    size_ = size;
    // Puts the size back to 0, so the next call tries again.
    if (!ok) Release();
    return ok;
}

void ShadowMap::BeginPass(bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    if (clear) glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::CopyFrom(const ShadowMap& other) {
    // Both ways of copying need equal sizes; the formats match because Ensure makes every map
    // alike. Otherwise the map is left as it was.
    if (other.size_ != size_ || !framebuffer_ || !other.framebuffer_) return;
    // A straight copy of texels where the context has one; a software rasteriser makes it a memory copy.
    static const bool copyImage =
        epoxy_is_desktop_gl() ? epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image")
                              : epoxy_gl_version() >= 32;
    if (copyImage) {
        glCopyImageSubData(other.texture_, GL_TEXTURE_2D, 0, 0, 0, 0, texture_, GL_TEXTURE_2D, 0, 0, 0, 0, size_,
                           size_, 1);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // GL allows only GL_NEAREST when blitting depth.
    glBlitFramebuffer(0, 0, size_, size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace sq
