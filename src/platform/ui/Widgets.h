#pragma once
// The widget kit every screen is built from, so screen layouts read as a list of what is where and every
// screen reads as the same game: rounded shapes whose corners keep their radius however wide the element is,
// solid cards and dialogues, buttons with a pressed and a disabled look, tiles and badges, in the colours the
// game hands it (Theme).
//
// Sizes are canvas units. A canvas fits its 720 units to the screen's shorter side (at 16:9 and wider), and
// a phone's shorter side is some 70 mm, so a unit is about a tenth of a millimetre there: a touch target of
// kTouchTarget units is at least 7 mm under a thumb, and text of kMinText units is 2.2 mm tall.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/Text.h"

namespace sq {

class Button;
class GameObject;
class Image;
class Scene;
class Sprite;
class Transform;

namespace ui {

inline constexpr float kTouchTarget = 72;
inline constexpr int kMinText = 23;
inline constexpr int kBodyText = 26;
inline constexpr int kButtonText = 28;
inline constexpr int kTitleText = 52;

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
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
inline constexpr Anchor kStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}};

// How a rounded shape looks: its colour, corner radius, the depth of its lip and its edge line.
struct Style {
    Vec4 colour;
    float radius = 18;
    float lip = 0;
    float border = 0;
    Vec4 borderColour{1, 1, 1, 0.14f};
};
// A button in its own colour (a monster's, a mode's), in the button shape.
constexpr Style Accent(Vec4 colour) {
    return {colour, 18, 6};
}

// The look the kit draws with where a caller names none, and that the engine's own panels (the share sheet)
// wear. The game hands its own with Theme::Set before its first scene; until then a plain grey one.
struct Theme {
    Vec4 dim{0, 0, 0, 0.75f};  // behind a dialogue, over the game
    Vec4 ink{1, 1, 1, 1};      // running text
    Vec4 title{1, 1, 1, 1};    // a dialogue's title
    Style dialogue{{0.2f, 0.2f, 0.2f, 1}, 28, 0, 2, {1, 1, 1, 0.2f}};
    Style badge{{0.8f, 0.8f, 0.8f, 1}, 999, 0};
    Vec4 badgeInk{0, 0, 0, 1};
    // Buttons by what they do: go on, lead out (a link, a copy), end or throw something away.
    Style go = Accent({0.3f, 0.55f, 0.3f, 1});
    Style link = Accent({0.3f, 0.4f, 0.6f, 1});
    Style danger = Accent({0.6f, 0.25f, 0.25f, 1});

    static const Theme& Current();
    static void Set(const Theme& theme);
};

// A root object with a Canvas at the reference resolution.
GameObject& Canvas(Scene& scene, const std::string& name, int sortOrder, bool constantPixelSize = false);
// An element with a RectTransform under `parent`; with kStretch, size is the margin (sizeDelta).
GameObject& Element(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
                    Vec2 size);
// A flat image: a colour, or a picture tinted by it.
Image& Panel(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
             Vec2 size, Vec4 colour, std::shared_ptr<Sprite> sprite = nullptr);
// A rounded shape of the kit.
Image& Box(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position, Vec2 size,
           const Style& style);
void Apply(Image& image, const Style& style);
Text& Label(Scene& scene, Transform& parent, const std::string& name, const std::string& text, Anchor anchor,
            Vec2 position, Vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter,
            Vec4 colour = {1, 1, 1, 1});
// A line of running text: regular weight, soft ink.
Text& BodyText(Scene& scene, Transform& parent, const std::string& name, const std::string& text,
               Anchor anchor, Vec2 position, Vec2 size, int fontSize = kBodyText,
               TextAnchor align = TextAnchor::MiddleCenter);
// A button of the kit with a label, calling `operation` on `target` (with `arg`) when clicked.
Button& TextButton(Scene& scene, Transform& parent, const std::string& name, const std::string& label,
                   Anchor anchor, Vec2 position, Vec2 size, const Style& style, Behaviour& target,
                   const std::string& operation, int fontSize = kButtonText, MessageArg arg = {});
// A button of the kit without a label; its content is the caller's.
Button& PlainButton(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
                    Vec2 size, const Style& style);
// A dimmed full-screen panel that takes every pointer, holding a solid centred dialogue with a title;
// hidden. Its content goes under DialogueCard.
GameObject& Dialogue(Scene& scene, Transform& parent, const std::string& name, const std::string& title,
                     Vec2 size, Vec4 titleColour = Theme::Current().title, Vec2 position = {0, 0});
Transform& DialogueCard(GameObject& dialogue);
// A small pill with a word on it ("Owned", "NEXT"), on a corner of its parent.
Image& Badge(Scene& scene, Transform& parent, const std::string& name, const std::string& text, Anchor anchor,
             Vec2 position, Vec2 size, Vec4 colour = Theme::Current().badge.colour,
             Vec4 ink = Theme::Current().badgeInk);

std::shared_ptr<Sprite> Disc();
std::shared_ptr<Sprite> Ring();

}  // namespace ui
}  // namespace sq
