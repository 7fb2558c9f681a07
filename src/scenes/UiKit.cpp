/*
 * Builds canvases, panels, labels and buttons as scene objects, one call apiece. Element places an
 * object under its parent, Panel and Label each add a component to it, and TextButton stacks the
 * two. The returned references let the caller adjust a piece after it is built.
 */
#include "scenes/UiKit.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace sq::ui {

// Drawn once, on the first call, then shared by everyone who asks, so a change to the sprite shows
// wherever it is used.
std::shared_ptr<Sprite> RoundRect() {
    static auto s = Sprite::RoundedRect(96, 96, 22);
    return s;
}
std::shared_ptr<Sprite> Disc() {
    static auto s = Sprite::Circle(128);
    return s;
}
std::shared_ptr<Sprite> Ring() {
    static auto s = Sprite::Ring(128, 10);
    return s;
}

GameObject& Canvas(Scene& scene, const std::string& name, int sortOrder, bool constantPixelSize) {
    GameObject& root = scene.CreateGameObject(name);
    RectTransform::Of(root);
    // The sq:: is needed: inside this namespace plain Canvas means this function, which hides the
    // class.
    auto& c = root.AddComponent<sq::Canvas>();
    c.sortOrder = sortOrder;
    c.constantPixelSize = constantPixelSize;
    return root;
}

GameObject& Element(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
                    Vec2 size) {
    GameObject& o = scene.CreateGameObject(name, &parent);
    RectTransform& r = RectTransform::Of(o);
    // Anchors and pivot work together: with kTopLeft, position {20, -20} puts the element's
    // top-left corner 20 right of and 20 below the parent's.
    r.SetAnchors(anchor.min, anchor.max);
    r.SetPivot(anchor.pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return o;
}

Image& Panel(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
             Vec2 size, Vec4 colour, std::shared_ptr<Sprite> sprite) {
    GameObject& o = Element(scene, parent, name, anchor, position, size);
    Image& img = o.AddComponent<Image>();
    img.color = colour;
    img.sprite = std::move(sprite);
    return img;
}

Text& Label(Scene& scene, Transform& parent, const std::string& name, const std::string& text, Anchor anchor,
            Vec2 position, Vec2 size, int fontSize, TextAnchor align, Vec4 colour) {
    GameObject& o = Element(scene, parent, name, anchor, position, size);
    Text& t = o.AddComponent<Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.alignment = align;
    t.color = colour;
    t.bold = true;
    t.outline = true;
    return t;
}

Button& TextButton(Scene& scene, Transform& parent, const std::string& name, const std::string& label,
                   Anchor anchor, Vec2 position, Vec2 size, Vec4 colour, Behaviour& target,
                   const std::string& operation, int fontSize) {
    Image& img = Panel(scene, parent, name, anchor, position, size, colour, RoundRect());
    Button& b = img.gameObject().AddComponent<Button>();
    // The operation is passed as a string, so the compiler won't notice if it is renamed on the
    // target.
    b.AddListener(target, operation);
    // Stretched with no margin, the label covers the button and follows its size.
    Label(scene, img.transform(), "Label", label, kStretch, {0, 0}, {0, 0}, fontSize);
    return b;
}

}  // namespace sq::ui
