// The web build's GL: WebGL 2, which is OpenGL ES 3.0, linked directly (no loader is needed in a browser).
#pragma once
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() {
    return false;
}
inline int epoxy_gl_version() {
    return 30;
}
