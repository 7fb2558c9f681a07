#pragma once
// Small builders for interface pieces, so screen layouts read as a list of what is where.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace sq {

class Behaviour;
class Button;
class GameObject;
class Image;
class Scene;
class Sprite;
class Transform;

namespace ui {

// Anchors and pivot in one: where on the parent an element hangs.
struct Anchor {
    Vec2 min, max, pivot;
};
inline constexpr Anchor kCentre{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}, {0, 1}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}, {1, 1}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}, {1, 0}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}, {0, 0}};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};

// A root object with a Canvas at the reference resolution.
GameObject& Canvas(Scene& scene, const std::string& name, int sortOrder, bool constantPixelSize = false);
// An element with a RectTransform under `parent`; with kStretch, size is the margin (sizeDelta).
GameObject& Element(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
                    Vec2 size);
Image& Panel(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
             Vec2 size, Vec4 colour, std::shared_ptr<Sprite> sprite = nullptr);
Text& Label(Scene& scene, Transform& parent, const std::string& name, const std::string& text, Anchor anchor,
            Vec2 position, Vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter,
            Vec4 colour = {1, 1, 1, 1});
// A rounded button with a label, calling `operation` on `target` when clicked.
Button& TextButton(Scene& scene, Transform& parent, const std::string& name, const std::string& label,
                   Anchor anchor, Vec2 position, Vec2 size, Vec4 colour, Behaviour& target,
                   const std::string& operation, int fontSize = 26);

std::shared_ptr<Sprite> RoundRect();
std::shared_ptr<Sprite> Disc();
std::shared_ptr<Sprite> Ring();

}  // namespace ui
}  // namespace sq
