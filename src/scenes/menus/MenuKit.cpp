/*
 * Draws the menu icons and builds the small widgets, the loading cover and the 3D backdrop that
 * menu scenes share. The icons are painted from signed distances in a unit square: `min` joins two
 * shapes, `max` keeps their overlap, and Cover turns the result into soft-edged alpha. Each icon
 * is painted on first use and the same sprite is returned afterwards. The widget functions only
 * create objects in the given scene and return the part a caller has to keep, such as a label to
 * update or a panel to show.
 */
#include "scenes/menus/MenuKit.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Primitives.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenes/fighters/FighterParts.h"
#include "scenes/fighters/FighterRig.h"
#include "scenes/fighters/MonsterLooks.h"

namespace sq::menu {

using namespace ui;

namespace {

// Side of the painted icons in pixels. Cover uses it to turn unit-square distances into pixels, so
// icons painted at another size would get harder or softer edges.
constexpr int kIconSize = 128;

// Coverage of a shape from its signed distance (negative inside), soft over about one pixel.
float Cover(float distance) {
    // On the outline the result is 0.5; half a pixel inside (-1/256) it reaches 1, and half a
    // pixel outside it reaches 0.
    return std::clamp(0.5f - distance * kIconSize, 0.f, 1.f);
}
float BoxDistance(Vec2 p, Vec2 lo, Vec2 hi) {
    // Per axis, how far the point lies beyond the nearer side, negative between the two sides.
    // Outside, the positive parts give the distance; inside, the larger negative one does. In the
    // box (0.2, 0.1) to (0.8, 0.58), the point (0.5, 0.34) gives (-0.3, -0.24) and so -0.24.
    Vec2 d = glm::max(lo - p, p - hi);
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.f);
}
float Segment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
    Vec2 ab = b - a;
    // Position of the nearest point along the line, clamped to its ends, which rounds them off.
    // `a` and `b` must differ, or this divides by zero.
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - a - ab * t) - halfWidth;
}
// The distance to a whole ring; callers cut it down to an arc with `max`.
float Arc(Vec2 p, Vec2 centre, float radius, float halfWidth) {
    return std::abs(glm::length(p - centre) - radius) - halfWidth;
}
// White with the shape in its alpha, so the image's own colour tints the icon.
Vec4 White(float coverage) {
    return {1, 1, 1, coverage};
}

// The loudspeaker both music pictures share: a box and its cone.
float Speaker(Vec2 p) {
    float box = BoxDistance(p, {0.14f, 0.38f}, {0.3f, 0.62f});
    // Half the cone's height at this x. It starts at 0.12, the half height of the box it joins,
    // and grows until the 0.18 to 0.82 limits stop it at x = 0.425.
    float spread = 0.12f + (p.x - 0.3f) * 1.6f;
    float cone = std::max(BoxDistance(p, {0.3f, 0.18f}, {0.48f, 0.82f}), std::abs(p.y - 0.5f) - spread);
    return std::min(box, cone);
}

}  // namespace

std::shared_ptr<Sprite> Padlock() {
    static auto s = Sprite::Paint("Padlock", kIconSize, kIconSize, [](Vec2 p) {
        // Only the ring's part above y = 0.56 is kept. The body, grown by 0.04 for round corners,
        // reaches up to 0.62, so the two overlap without a gap.
        float shackle = std::max(Arc(p, {0.5f, 0.58f}, 0.19f, 0.055f), 0.56f - p.y);
        float body = BoxDistance(p, {0.2f, 0.1f}, {0.8f, 0.58f}) - 0.04f;
        float keyhole = std::min(glm::length(p - Vec2(0.5f, 0.38f)) - 0.065f,
                                 BoxDistance(p, {0.475f, 0.2f}, {0.525f, 0.36f}));
        // The keyhole's coverage is subtracted, which leaves a real hole that shows whatever lies
        // behind the icon.
        return White(std::max(Cover(std::min(shackle, body)) - Cover(keyhole), 0.f));
    });
    return s;
}

std::shared_ptr<Sprite> SpeakerOn() {
    static auto s = Sprite::Paint("MusicOn", kIconSize, kIconSize, [](Vec2 p) {
        // Starts at a distance that gives no coverage, then takes in two rings cut to the right of
        // x = 0.52, clear of the cone that ends at 0.48.
        float waves = 1;
        for (float r : {0.2f, 0.33f})
            waves = std::min(waves, std::max(Arc(p, {0.42f, 0.5f}, r, 0.035f), 0.52f - p.x));
        return White(Cover(std::min(Speaker(p), waves)));
    });
    return s;
}

std::shared_ptr<Sprite> SpeakerOff() {
    // Uses the same loudspeaker as SpeakerOn, so it stays in place when the two pictures are
    // swapped.
    static auto s = Sprite::Paint("MusicOff", kIconSize, kIconSize, [](Vec2 p) {
        float cross = std::min(Segment(p, {0.6f, 0.36f}, {0.86f, 0.64f}, 0.04f),
                               Segment(p, {0.6f, 0.64f}, {0.86f, 0.36f}, 0.04f));
        return White(Cover(std::min(Speaker(p), cross)));
    });
    return s;
}

Button& WithClick(Button& button, const Ref<AudioSource>& click) {
    // The listener holds its own copy of the reference, as it outlives the caller's variable, and
    // stays silent when the sound is null. Each call adds one more listener, so a button wrapped
    // twice would click twice.
    button.AddListener([click] {
        if (click) click->Play();
    });
    return button;
}

Text& CardText(Scene& s, Transform& card, const std::string& text, float y, float width, float height) {
    return BodyText(s, card, "Line", text, kTop, {0, y}, {width, height});
}

Text& CoinPlate(Scene& s, Transform& parent, const std::string& name, Anchor anchor, Vec2 position) {
    Image& plate = Box(s, parent, name + "Plate", anchor, position, {230, 60}, kPlateStyle);
    Image& coin = Panel(s, plate.transform(), "Icon", kLeft, {10, 0}, {42, 42}, kGold, Disc());
    Label(s, coin.transform(), "Sign", "$", kStretch, {0, 0}, {0, 0}, kMinText, TextAnchor::MiddleCenter,
          kInkDark)
        .shadow = false;
    // Shifted right by 24 and 80 narrower than the plate, the label runs from 64 to 214 of its 230
    // units and so clears the coin, which ends at 52.
    return Label(s, plate.transform(), name, "0", kStretch, {24, 0}, {-80, 0}, 30, TextAnchor::MiddleRight,
                 kGold);
}

GameObject& LoadingCover(Scene& s, const std::string& title, const std::string& line) {
    GameObject& root = Canvas(s, "Loading", 30);
    Image& cover = Panel(s, root.transform(), "LoadingPanel", kStretch, {0, 0}, {0, 0}, kScreen);
    Label(s, cover.transform(), "Title", title, kCentre, {0, 60}, {900, 120}, 84, TextAnchor::MiddleCenter,
          kOrange);
    Label(s, cover.transform(), "Line", line, kCentre, {0, -40}, {600, 60}, 30);
    cover.gameObject().SetActive(false);
    // The panel is returned and not its canvas, so activating it is enough to show the cover.
    return cover.gameObject();
}

void Backdrop(Scene& s, Vec3 monsterAt, float monsterYaw) {
    SkyMaterial sky = SkyMaterial::Dusk();
    sky.name = "MenuDusk";
    s.Service<RenderSettings>().SetSky(sky);

    GameObject& cam = s.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().fieldOfView = 40;
    // Pitched down by 6 degrees, the view drops about 1.05 over 10 units, so it is centred near
    // height 1.35 at that distance.
    cam.transform().SetPosition({0, 2.4f, -9});
    cam.transform().SetEulerAngles({6, 0, 0});

    GameObject& sun = s.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({40, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.color = {1, 0.86f, 0.7f};
    light.shadowMapSize = 512;

    GameObject& plaza = s.CreateGameObject("Plaza");
    // Sunk by half of the disc's 0.2 thickness, which puts its top face level with the monster's
    // feet.
    plaza.transform().SetPosition({monsterAt.x, monsterAt.y - 0.1f, monsterAt.z});
    plaza.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Cylinder(3.2f, 0.2f, 48), "MenuPlaza"),
                                     Material::Make("MenuPlaza", {0.32f, 0.3f, 0.34f, 1}));

    const MonsterLook& look = MonsterLooks::Get(0);
    GameObject& monster = s.CreateGameObject("Monster");
    monster.transform().SetPosition(monsterAt);
    monster.transform().SetEulerAngles({0, monsterYaw, 0});
    // The frame has to exist before the look can dress it.
    FighterFrame frame = FighterRig::Frame(monster, look.plan);
    look.dress(frame, FighterParts::Paint(std::string(look.name) + "Skin", look.colour));
    Animator& anim = monster.AddComponent<Animator>(
        FighterRig::MonsterController(std::string(look.name) + "MenuMonster", look.plan, 1.f));
    anim.SetBool("Dance", true);
}

}  // namespace sq::menu
