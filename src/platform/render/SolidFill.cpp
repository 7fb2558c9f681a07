/*
 * Clears a box of the framebuffer through the scissor test, which limits glClear where the
 * viewport would not.
 */
#include "platform/render/SolidFill.h"

#include <epoxy/gl.h>

namespace sq {

void FillSolid(int x, int y, int width, int height, Vec4 colour) {
    // glScissor refuses a negative size and would keep the old box.
    if (width <= 0 || height <= 0) return;
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(box[0], box[1], box[2], box[3]);
    if (!scissored) glDisable(GL_SCISSOR_TEST);
}

}  // namespace sq
