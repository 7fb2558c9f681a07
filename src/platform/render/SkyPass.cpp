/*
 * Draws the sky by turning each pixel back into a world direction, colouring it by that
 * direction's height and blending in the sun disc. Init has to succeed before Draw. Draw relies on
 * the depth left by the opaque meshes, and ends with depth writes on and the test at GL_LESS,
 * whatever they were before.
 */
#include "platform/render/SkyPass.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/render/SkyMaterial.h"

namespace sq {

namespace {

// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), which encloses the whole screen square
// without a vertex buffer.
constexpr const char* kVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen, placed at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Below the horizon the ground colour is reached in full at a height of -0.25, about 14 degrees
// down.
constexpr const char* kFragment = R"(
in vec2 vNdc;
uniform mat4 uClipToWorld;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunColor;
uniform vec3 uToSun;
uniform float uSunCos;
uniform float uPower;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 far = uClipToWorld * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    float h = dir.y;
    vec3 c = h >= 0.0 ? mix(uHorizon, uTop, pow(h, uPower)) : mix(uHorizon, uGround, pow(min(-h * 4.0, 1.0), 0.5));
    float sun = smoothstep(uSunCos - 0.0015, uSunCos + 0.0005, dot(dir, uToSun));
    fragColor = vec4(mix(c, uSunColor, sun), 1.0);
}
)";

}  // namespace

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Init(std::string& error) {
    // A core profile will not draw without a bound vertex array, even though this one stays empty.
    glGenVertexArrays(1, &vao_);
    return shader_.Build("sky", kVertex, kFragment, error);
}

void SkyPass::Draw(const SkyMaterial& sky, const Mat4& clipToWorld, Vec3 eye, Vec3 toSun) {
    shader_.Use();
    shader_.Set("uClipToWorld", clipToWorld);
    shader_.Set("uEye", eye);
    shader_.Set("uTop", sky.topColor);
    shader_.Set("uHorizon", sky.horizonColor);
    shader_.Set("uGround", sky.groundColor);
    shader_.Set("uSunColor", sky.sunColor);
    shader_.Set("uToSun", toSun);
    // A zero size or no sun puts the threshold out of reach.
    float cosSize =
        sky.sunSize > 0 && glm::dot(toSun, toSun) > 0.5f ? std::cos(sky.sunSize * math::kDeg2Rad) : 2.f;
    shader_.Set("uSunCos", cosSize);
    // Keeps the exponent above zero, since pow(0, 0) at the horizon is undefined in GLSL.
    shader_.Set("uPower", sky.gradientPower > 0.01f ? sky.gradientPower : 0.01f);
    // The triangle lies at depth 1, equal to the default clear value, so GL_LESS would reject it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace sq
