// The web build's GL: WebGL 2, which is OpenGL ES 3.0, linked directly (no loader is needed in a browser).
#pragma once
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() {
    return false;
}
inline int epoxy_gl_version() {
    return 30;
}
inline bool epoxy_has_gl_extension(const char*) {
    return false;
}
// WebGL 2 has no texel copy between textures; callers check the version (3.2 or later) first, so with the 3.0
// above they take their other path and this is never called.
inline void glCopyImageSubData(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint, GLint,
                               GLint, GLsizei, GLsizei, GLsizei) {}
