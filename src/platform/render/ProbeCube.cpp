/*
 * Owns a cube texture and the one framebuffer and depth buffer through which its six faces are
 * drawn in turn. Ensure has to succeed before BeginFace, which attaches and clears a face;
 * FaceView gives the matching view matrix, and Bind makes the result available to shaders. A
 * change of size throws the old picture away.
 */
#include "platform/render/ProbeCube.h"

#include <epoxy/gl.h>

#include <initializer_list>

namespace sq {

ProbeCube::~ProbeCube() {
    Release();
}

// Makes no GL call when nothing was created, so an unused cube can be destroyed without a context.
// Zeroed handles make a second call harmless.
void ProbeCube::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = texture_ = depth_ = 0;
    size_ = 0;
    captured_ = false;
}

bool ProbeCube::Ensure(int size) {
    // The same size keeps the texture and its captured picture, so this can be asked before every
    // use.
    if (size == size_ && framebuffer_) return true;
    Release();
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture_);
    // All six faces need the same size and format, or the cube is incomplete and cannot be
    // sampled.
    for (int f = 0; f < 6; ++f)
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(f), 0, GL_RGBA8, size, size, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 exists, and GL's default minifying filter expects mipmaps, so without this the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size, size);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // Any face serves for the completeness check, as all six are alike; BeginFace attaches the one
    // to be drawn.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X, texture_, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    size_ = size;
    // Runs after the size is stored, so a failure resets that too and the next call tries again.
    if (!ok) Release();
    return ok;
}

void ProbeCube::BeginFace(int face, Vec3 clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), texture_, 0);
    glViewport(0, 0, size_, size_);
    // glClear obeys the depth mask: with writes off, the depth of the face drawn before would stay
    // and hide parts of this one.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ProbeCube::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_CUBE_MAP, texture_);
}

void ProbeCube::Unbind(int unit) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
}

Mat4 ProbeCube::FaceView(int face, Vec3 at) {
    // The directions that grow a face's s (to the right) and t (upwards), and the face's own axis, as the
    // lookup of a direction in a cube map defines them. The frame is a mirror image, so faces are drawn
    // without culling.
    static const Vec3 kAxes[6][3] = {
        {{0, 0, -1}, {0, -1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, -1, 0}, {-1, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},   {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},
        {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    };
    const Vec3* a = kAxes[face % 6];
    // The columns place the eye in the world, and the inverse takes the world to the eye. For face
    // 0, a point 5 units along +X from `at` lands at (0, 0, 5): what lies ahead has positive z,
    // unlike in the usual GL view.
    Mat4 eye(Vec4(a[0], 0), Vec4(a[1], 0), Vec4(a[2], 0), Vec4(at, 1));
    return glm::inverse(eye);
}

}  // namespace sq
