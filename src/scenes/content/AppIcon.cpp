/*
 * Paints the icon one pixel at a time. Each pixel starts as background, then blends in the shapes
 * from back to front by its signed distance to each. Shapes are placed in the unit square, so the
 * drawing keeps its proportions at each size.
 */
#include "scenes/content/AppIcon.h"

#include <algorithm>
#include <cmath>

namespace sq {

namespace {

// Shapes as signed distances in the icon's unit square (0..1, y down); a pixel is covered where the
// distance is below zero, with one pixel of soft edge.
float Circle(Vec2 p, Vec2 c, float r) {
    return glm::length(p - c) - r;
}
// Exact only on the outline: scaling by the shorter radius understates distances along the longer
// axis, which softens the edge slightly there. Both radii must be above zero.
float Ellipse(Vec2 p, Vec2 c, Vec2 r) {
    Vec2 q = (p - c) / r;
    return (glm::length(q) - 1.f) * std::min(r.x, r.y);
}
// A horn or a tooth: a triangle, its corners in either turning order.
float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto edge = [&](Vec2 u, Vec2 v) {
        Vec2 e = v - u, n = glm::normalize(Vec2(e.y, -e.x));
        return glm::dot(p - u, n);
    };
    float ab = edge(a, b), bc = edge(b, c), ca = edge(c, a);
    // Inside, the three edge distances share a sign that depends on the turning order, so one of
    // the two maxima is negative; outside, signs differ and both are positive.
    return std::min(std::max({ab, bc, ca}), std::max({-ab, -bc, -ca}));
}

}  // namespace

PixelCanvas PaintAppIcon(int size) {
    size = PixelCanvas::Sane(size, 16, 1024, "icon size");
    PixelCanvas canvas(size, size);
    const Vec4 night(0.063f, 0.094f, 0.125f, 1), green(0.36f, 0.66f, 0.18f, 1), dark(0.2f, 0.42f, 0.1f, 1),
        bone(0.86f, 0.84f, 0.76f, 1), eye(1.f, 0.84f, 0.2f, 1), mouth(0.16f, 0.06f, 0.05f, 1),
        white(1, 1, 1, 1);
    const float pixel = 1.f / static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Vec2 p((static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel);
            Vec4 c = night;
            auto paint = [&](float distance, Vec4 colour) {
                // The outline itself gets half cover; half a pixel inside is full and half a pixel
                // outside is none.
                float cover = std::clamp(0.5f - distance / pixel, 0.f, 1.f);
                c = glm::mix(c, colour, cover);
            };
            paint(Triangle(p, {0.22f, 0.42f}, {0.34f, 0.36f}, {0.16f, 0.12f}), bone);
            paint(Triangle(p, {0.66f, 0.36f}, {0.78f, 0.42f}, {0.84f, 0.12f}), bone);
            // Covers the horns' bases. The green ellipse meets this one at the top, y = 0.3, and
            // leaves a dark rim widening to 0.04 at the chin.
            paint(Ellipse(p, {0.5f, 0.6f}, {0.33f, 0.3f}), dark);
            paint(Ellipse(p, {0.5f, 0.58f}, {0.31f, 0.28f}), green);
            paint(Ellipse(p, {0.37f, 0.5f}, {0.075f, 0.055f}), eye);
            paint(Ellipse(p, {0.63f, 0.5f}, {0.075f, 0.055f}), eye);
            paint(Circle(p, {0.38f, 0.51f}, 0.025f), mouth);
            paint(Circle(p, {0.62f, 0.51f}, 0.025f), mouth);
            paint(Ellipse(p, {0.5f, 0.71f}, {0.17f, 0.07f}), mouth);
            paint(Triangle(p, {0.38f, 0.655f}, {0.44f, 0.655f}, {0.41f, 0.72f}), white);
            paint(Triangle(p, {0.56f, 0.655f}, {0.62f, 0.655f}, {0.59f, 0.72f}), white);
            canvas.Set(x, y, c);
        }
    return canvas;
}

}  // namespace sq
