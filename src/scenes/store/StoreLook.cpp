/*
 * Paints the coin and the monster cards pixel by pixel, and assembles a small 3D set of camera,
 * light, floor and turntable. The whole set hangs under one root, so switching the root shows or
 * hides all of it, and a StageWithPanel on the given panel does that switching. Callers add their
 * figures to the returned turntable afterwards, when the root is already off.
 */
#include "scenes/store/StoreLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Primitives.h"
#include "platform/effects/OrbitCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/StageWithPanel.h"
#include "scenes/fighters/MonsterFigure.h"

namespace sq::storelook {

namespace {
// Coverage of a rounded rectangle filling the unit square, with a soft edge of about a pixel.
float RoundedCover(Vec2 p, Vec2 sizePx, float radiusPx) {
    const Vec2 q{p.x * sizePx.x, p.y * sizePx.y};
    // Distance past the inner rectangle left after taking the radius off each side; it is 0
    // inside, so one formula serves middle, sides and corners. For 160 by 160 with radius 20, the
    // middle gives 20.5, clamped to 1, the midpoint of a side gives 0.5, and the very corner gives
    // 20 - 28.28 + 0.5, clamped to 0.
    const float dx = std::max({radiusPx - q.x, q.x - (sizePx.x - radiusPx), 0.f});
    const float dy = std::max({radiusPx - q.y, q.y - (sizePx.y - radiusPx), 0.f});
    return std::clamp(radiusPx - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
}
}  // namespace

std::shared_ptr<Sprite> Coin() {
    // Painted once and shared by every caller, unlike the cards, which differ by name and colour.
    static auto s = Sprite::Paint("StoreCoin", 64, 64, [](Vec2 p) {
        const float r = std::hypot(p.x - 0.5f, p.y - 0.5f) * 64;
        const float edge = std::clamp(30.5f - r, 0.f, 1.f);
        const Vec3 gold = r < 22 ? Vec3{1.f, 0.82f, 0.2f} : Vec3{0.93f, 0.65f, 0.1f};
        return Vec4{gold, edge};
    });
    return s;
}

std::shared_ptr<Sprite> Card(const std::string& name, Vec3 colour) {
    return Sprite::Paint(name, 160, 160, [=](Vec2 p) {
        const float r = std::hypot(p.x - 0.5f, p.y - 0.5f) * 160;
        const float ground = RoundedCover(p, {160, 160}, 20);
        const Vec3 dark{0.08f, 0.1f, 0.16f};
        const float lit = std::clamp(1.2f - std::hypot(p.x - 0.4f, p.y - 0.62f) * 2.2f, 0.4f, 1.f);
        const Vec3 badge = colour * lit;
        const Vec3 c = r < 52 ? badge : r < 58 ? Vec3{0.95f, 0.8f, 0.3f} : dark;
        return Vec4{c, ground};
    });
}

Stage BuildStage(Scene& s, GameObject& panel, const std::string& name, Vec3 at, float degreesPerSecond) {
    GameObject& root = s.CreateGameObject(name);
    root.transform().SetPosition(at);

    // The store panel looks this camera up by its name, so the two have to change together.
    GameObject& cam = s.CreateGameObject("StageCamera", &root.transform());
    cam.transform().SetLocalPosition({0, 2.6f, -9.5f});
    cam.transform().SetLocalEulerAngles({8, 0, 0});
    Camera& lens = cam.AddComponent<Camera>();
    lens.fieldOfView = 34;
    lens.depth = 10;  // over whatever else the menu shows, while the stage is up
    lens.clearFlags = CameraClear::SolidColor;
    lens.backgroundColor = {0.07f, 0.09f, 0.16f, 1};

    GameObject& sun = s.CreateGameObject("StageLight", &root.transform());
    sun.transform().SetLocalEulerAngles({42, 28, 0});
    Light& light = sun.AddComponent<Light>();
    light.intensity = 1.15f;
    light.shadowMapSize = 1024;

    static auto plinth = Mesh::Make(Primitives::Cylinder(2.1f, 0.3f, 48), "StagePlinth");
    static auto floor = Mesh::Make(Primitives::Cylinder(9.f, 0.1f, 48), "StageFloor");
    GameObject& ground = s.CreateGameObject("StageFloor", &root.transform());
    ground.transform().SetLocalPosition({0, -0.35f, 0});
    ground.AddComponent<MeshRenderer>(floor, Material::Make("StageFloor", {0.12f, 0.14f, 0.22f, 1}));

    GameObject& table = s.CreateGameObject("Turntable", &root.transform());
    table.AddComponent<Turntable>().degreesPerSecond = degreesPerSecond;
    // A drag on the stage walks the camera round the monster; it starts on the spot it is placed at, looking
    // at the monster's chest.
    OrbitCamera& orbit = cam.AddComponent<OrbitCamera>();
    orbit.target = table.transform();
    // The starting camera already aims here: from 2.6 up and 9.5 back, a tilt of 8 degrees drops
    // about 1.33 and meets the turntable's axis at 1.27, so taking over the pose does not shift
    // the view.
    orbit.targetOffset = {0, 1.27f, 0};
    orbit.fromCurrentPose = true;
    orbit.minPitch = 0;
    orbit.maxPitch = 40;
    GameObject& top = s.CreateGameObject("Plinth", &table.transform());
    // With the mesh centred on its origin, half of its 0.3 height puts the top at 0, where the
    // figures stand, and the underside at -0.3, level with the top of the floor.
    top.transform().SetLocalPosition({0, -0.15f, 0});
    top.AddComponent<MeshRenderer>(
        plinth, Material::Make("StagePlinth", {0.3f, 0.32f, 0.4f, 1}, {0.02f, 0.03f, 0.06f}));
    GameObject& rim = s.CreateGameObject("Rim", &table.transform());
    rim.transform().SetLocalPosition({0, -0.2f, 0});
    rim.transform().SetLocalScale({1.06f, 0.5f, 1.06f});
    rim.AddComponent<MeshRenderer>(
        plinth, Material::Make("StageRim", {0.85f, 0.62f, 0.2f, 1}, {0.12f, 0.08f, 0.02f}));

    // Hidden until the panel shows; the panel's own behaviour brings it up and takes it down.
    panel.AddComponent<StageWithPanel>().stage = root;
    root.SetActive(false);
    return {&root, &table.transform()};
}

}  // namespace sq::storelook
