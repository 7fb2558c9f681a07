/*
 * Builds widgets in layers: Element creates and places an object, Panel adds an image to it, Box
 * styles that image, and the labels, buttons, dialogues and badges are put together from these.
 * Each function returns a reference to what it made, which the caller may go on adjusting. The
 * theme is one value for the whole program, read while a widget is being built, so it has to be
 * set before the widgets that should wear it.
 */
#include "platform/ui/Widgets.h"

#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace sq::ui {

// Made on the first call and shared by every caller; the static pointer keeps it alive between
// uses.
std::shared_ptr<Sprite> Disc() {
    static auto s = Sprite::Circle(128);
    return s;
}
std::shared_ptr<Sprite> Ring() {
    static auto s = Sprite::Ring(128, 10);
    return s;
}

namespace {
// A static inside a function is built on first use, so the theme is ready even for code that asks
// for it during start-up.
Theme& Kept() {
    static Theme theme;
    return theme;
}
}  // namespace

const Theme& Theme::Current() {
    return Kept();
}

// Copies into the one kept object, so references handed out by Current stay valid and show the new
// values.
void Theme::Set(const Theme& theme) {
    Kept() = theme;
}

GameObject& Canvas(Scene& scene, const std::string& name, int sortOrder, bool constantPixelSize) {
    GameObject& root = scene.CreateGameObject(name);
    RectTransform::Of(root);
    // Inside sq::ui this function's own name hides the class, hence the qualified name.
    auto& c = root.AddComponent<sq::Canvas>();
    c.sortOrder = sortOrder;
    c.constantPixelSize = constantPixelSize;
    return root;
}

GameObject& Element(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
                    Vec2 size) {
    GameObject& o = scene.CreateGameObject(name, &parent);
    RectTransform& r = RectTransform::Of(o);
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

// Leaves the sprite and the pointer setting alone, so it can also restyle an image that already
// exists.
void Apply(Image& image, const Style& style) {
    image.color = style.colour;
    image.cornerRadius = style.radius;
    image.lip = style.lip;
    image.borderWidth = style.border;
    image.borderColor = style.borderColour;
}

Image& Box(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position, Vec2 size,
           const Style& style) {
    Image& img = Panel(scene, parent, name, anchor, position, size, style.colour);
    Apply(img, style);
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
    t.shadow = true;
    t.shadowDistance = {0, -2};
    return t;
}

Text& BodyText(Scene& scene, Transform& parent, const std::string& name, const std::string& text,
               Anchor anchor, Vec2 position, Vec2 size, int fontSize, TextAnchor align) {
    // Starts from a Label, then takes off the bold face and the shadow that Label turns on.
    Text& t = Label(scene, parent, name, text, anchor, position, size, fontSize, align, Theme::Current().ink);
    t.bold = false;
    t.shadow = false;
    return t;
}

Button& PlainButton(Scene& scene, Transform& parent, const std::string& name, Anchor anchor, Vec2 position,
                    Vec2 size, const Style& style) {
    Image& img = Box(scene, parent, name, anchor, position, size, style);
    return img.gameObject().AddComponent<Button>();
}

// The label stretches over the button, less 8 units on each side and less the lip. With a lip of 6
// it is 6 shorter and moved up by 3, so its top meets the button's top and its bottom ends 6 above
// the button's bottom.
Button& TextButton(Scene& scene, Transform& parent, const std::string& name, const std::string& label,
                   Anchor anchor, Vec2 position, Vec2 size, const Style& style, Behaviour& target,
                   const std::string& operation, int fontSize, MessageArg arg) {
    Button& b = PlainButton(scene, parent, name, anchor, position, size, style);
    b.AddListener(target, operation, std::move(arg));
    // The label sits on the face, above the lip.
    Label(scene, b.transform(), "Label", label, kStretch, {0, style.lip / 2}, {-16, -style.lip}, fontSize);
    return b;
}

GameObject& Dialogue(Scene& scene, Transform& parent, const std::string& name, const std::string& title,
                     Vec2 size, Vec4 titleColour, Vec2 position) {
    const Theme& theme = Theme::Current();
    Image& dim = Panel(scene, parent, name, kStretch, {0, 0}, {0, 0}, theme.dim);
    Image& card = Box(scene, dim.transform(), "Card", kCentre, position, size, theme.dialogue);
    Label(scene, card.transform(), "Title", title, kTop, {0, -22}, {size.x - 48, 76}, kTitleText,
          TextAnchor::MiddleCenter, titleColour);
    // The card and title lie beneath the dim panel, so activating the returned object shows them
    // all together.
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

// Looks the card up by the name Dialogue gives it, so the two must change together, and only an
// object returned by Dialogue may be passed.
Transform& DialogueCard(GameObject& dialogue) {
    return *dialogue.transform().Find("Card");
}

Image& Badge(Scene& scene, Transform& parent, const std::string& name, const std::string& text, Anchor anchor,
             Vec2 position, Vec2 size, Vec4 colour, Vec4 ink) {
    // A copy, so the new colour stays with this badge while the radius, lip and border still come
    // from the theme.
    Style style = Theme::Current().badge;
    style.colour = colour;
    Image& badge = Box(scene, parent, name, anchor, position, size, style);
    // A badge may lie over a button, and must not take the pointers meant for it.
    badge.raycastTarget = false;
    Text& t = Label(scene, badge.transform(), "Label", text, kStretch, {0, 0}, {-8, 0}, kMinText,
                    TextAnchor::MiddleCenter, ink);
    t.shadow = false;
    return badge;
}

}  // namespace sq::ui
