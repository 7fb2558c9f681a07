/*
 * Builds the playable district as scene objects from the plain rectangles of CityLayout. BuildCity
 * makes one "City" root and hangs the streets, buildings, fountain and lamps under it, then adds
 * the sun, fog and sky and fills CityParts for its caller. Ground, pavements and buildings go
 * through StaticBox, which gives drawing, collision and navmesh the same size. Heights share one
 * base: the ground's top is y = 0, and whatever stands on a block starts at kKerbHeight.
 */
#include "scenes/CityBuilder.h"

#include <memory>

#include "platform/core/Primitives.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "scenes/CityLayout.h"

namespace sq {

namespace {

// Full side of the ground slab, not half: it runs from -75 to 75, 5 past the district's edge at 70
// on each side.
constexpr float kGroundExtent = 150.f;

// One box in two forms: the mesh goes to the renderer, the raw geometry to the navmesh source.
struct Slab {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<const MeshData> data;
};

Slab MakeBox(Vec3 size, const std::string& name) {
    MeshData data = Primitives::Box(size);
    // The copy for the navmesh has to be taken before the next line moves the data into the mesh;
    // the other way round it would hold moved-from geometry.
    auto shared = std::make_shared<const MeshData>(data);
    return {Mesh::Make(std::move(data), name), shared};
}

// A static box of the city: drawn, solid, and known to the navmesh as `area`.
GameObject& StaticBox(Scene& s, Transform& parent, const std::string& name, Vec3 centre, Vec3 size,
                      const std::shared_ptr<Material>& material, NavArea area, bool shadows = true) {
    GameObject& o = s.CreateGameObject(name, &parent);
    o.transform().SetPosition(centre);
    Slab slab = MakeBox(size, name);
    o.AddComponent<MeshRenderer>(slab.mesh, material).castShadows = shadows;
    // The collider takes the size the mesh was made with, so what is seen and what blocks stay
    // equal.
    o.AddComponent<BoxCollider>().size = size;
    o.AddComponent<NavMeshSource>(slab.data, area);
    return o;
}

// Gives one material per style, made on first use and kept in a static for later calls. The result
// is shared, so a caller that wants to change it must copy it first, as Buildings does.
std::shared_ptr<Material> Facade(int style) {
    struct Style {
        Vec4 wall, window, lit;
    };
    static const Style styles[] = {
        {{0.72f, 0.52f, 0.42f, 1}, {0.16f, 0.2f, 0.27f, 1}, {1, 0.88f, 0.55f, 1}},   // brick
        {{0.78f, 0.76f, 0.7f, 1}, {0.2f, 0.3f, 0.4f, 1}, {1, 0.93f, 0.7f, 1}},       // stone
        {{0.45f, 0.55f, 0.62f, 1}, {0.12f, 0.16f, 0.24f, 1}, {0.9f, 0.95f, 1, 1}},   // glass
        {{0.86f, 0.8f, 0.58f, 1}, {0.24f, 0.22f, 0.2f, 1}, {1, 0.82f, 0.5f, 1}},     // plaster
    };
    static std::shared_ptr<Material> made[4];
    // Wraps any style into 0..3, negative ones too: 5 gives 1, and -1 gives -1 % 4 = -1, then 3.
    int i = ((style % 4) + 4) % 4;
    if (!made[i]) {
        const Style& st = styles[i];
        made[i] = Material::Textured("Facade" + std::to_string(i),
                                     Texture::WindowGrid(st.wall, st.window, st.lit, 4, 4, 0.25f, 7u + i), {1, 1});
    }
    return made[i];
}

void Buildings(Scene& s, Transform& root) {
    const CityLayout& city = CityLayout::Get();
    auto roof = Material::Make("Roof", {0.32f, 0.31f, 0.3f, 1});
    // One tank mesh and one material serve all the tanks; the roof slabs share only their
    // material, since their size follows the building.
    auto tankMesh = Mesh::Make(Primitives::Cylinder(1.2f, 2.2f, 16), "WaterTank");
    auto tankMat = Material::Make("Tank", {0.5f, 0.38f, 0.28f, 1});
    int n = 0;
    for (const Building& b : city.buildings()) {
        const Rect& f = b.footprint;
        Vec3 size{f.width(), b.height, f.depth()};
        // The box is placed by its middle, so half the height is added to the kerb: a building 20
        // high is centred at 10.15 and spans 0.15 to 20.15.
        Vec3 centre = f.center(CityLayout::kKerbHeight + b.height / 2);
        GameObject& o = StaticBox(s, root, "Building" + std::to_string(n), centre, size, Facade(b.style),
                                  NavArea::NotWalkable);
        // The façade picture holds four by four windows; it repeats every 13 m or so, so a window keeps a
        // storey's size whatever the building's.
        auto mat = std::make_shared<Material>(*Facade(b.style));
        // Set on the building's own copy, or all buildings of that style would take the last one's
        // scale. A front 30 wide gives 30 / 13 = 2.3, so 2 repeats; one 5 wide rounds to 0 and is
        // held at 1. Whole numbers keep windows from being cut at the edges.
        mat->textureScale = {std::max(1.f, std::round(f.width() / 13.f)), std::max(1.f, std::round(b.height / 13.f))};
        o.GetComponent<MeshRenderer>()->SetMaterial(mat);
        // A roof slab, and a water tank on every third roof.
        GameObject& top = s.CreateGameObject("Roof", &o.transform());
        // The building's origin is its middle, so half the height is its top. The slab is 0.12
        // thick and centred 0.05 above that, so it sinks 0.01 into the walls and leaves no gap.
        top.transform().SetLocalPosition({0, b.height / 2 + 0.05f, 0});
        top.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Box({size.x - 0.6f, 0.12f, size.z - 0.6f}), "Roof"), roof);
        if (n % 3 == 0) {
            GameObject& tank = s.CreateGameObject("Tank", &o.transform());
            // Offsets scale with the footprint, which keeps the tank towards the same corner of a
            // large or small roof. Being 2.2 high and centred 1.2 up, it starts 0.1 above the
            // walls, just inside the slab.
            tank.transform().SetLocalPosition({size.x * 0.2f, b.height / 2 + 1.2f, -size.z * 0.2f});
            tank.AddComponent<MeshRenderer>(tankMesh, tankMat);
        }
        ++n;
    }
}

void Streets(Scene& s, Transform& root) {
    const CityLayout& city = CityLayout::Get();
    auto asphalt = Material::Make("Asphalt", {0.2f, 0.21f, 0.23f, 1});
    // The ground is road everywhere the blocks do not cover.
    StaticBox(s, root, "Ground", {0, -0.5f, 0}, {kGroundExtent, 1, kGroundExtent}, asphalt, NavArea::Road, false);
    auto marked = Material::Textured("Road", Texture::RoadMarkings({0.2f, 0.21f, 0.23f, 1}, {0.92f, 0.9f, 0.82f, 1}), {1, 6});
    const float length = CityLayout::kHalfExtent * 2;
    // Each street value is used twice, as an x and as a z: 35 would give one strip along z at x =
    // 35 and one along x at z = 35.
    for (float x : city.streets()) {
        for (int dir = 0; dir < 2; ++dir) {
            GameObject& o = s.CreateGameObject("Road", &root);
            // The ground's top lies at 0; the small lift keeps the two surfaces from flickering
            // through each other.
            o.transform().SetPosition(dir == 0 ? Vec3(x, 0.004f, 0) : Vec3(0, 0.004f, x));
            if (dir == 1) o.transform().SetEulerAngles({0, 90, 0});
            // The strip is only drawn. The Ground box below it carries the collider and the Road
            // area.
            o.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Plane(CityLayout::kRoadHalfWidth * 2, length, 1), "Road"),
                                         marked)
                .castShadows = false;
        }
    }
    auto pavement = Material::Textured("Pavement", Texture::Checker({0.62f, 0.61f, 0.58f, 1}, {0.56f, 0.55f, 0.53f, 1}, 8, 64), {6, 6});
    auto plazaTiles = Material::Textured("Plaza", Texture::Checker({0.78f, 0.7f, 0.56f, 1}, {0.66f, 0.58f, 0.47f, 1}, 8, 64), {8, 8});
    const float kerb = CityLayout::kKerbHeight;
    int n = 0;
    for (const Rect& b : city.blocks()) {
        // Corners are compared exactly, so the layout must hold the same values for the plaza and
        // its block; a block that differs at all is tiled and named as pavement.
        bool plaza = b.minX == city.plaza().minX && b.minZ == city.plaza().minZ;
        // Centred at half the kerb, the slab rests on the ground and its top is at kKerbHeight.
        // The counter moves only for pavements, so their names have no gap where the plaza comes.
        StaticBox(s, root, plaza ? "Plaza" : "Pavement" + std::to_string(n++), b.center(kerb / 2),
                  {b.width(), kerb, b.depth()}, plaza ? plazaTiles : pavement, NavArea::Walk, false);
    }
}

void Plaza(Scene& s, Transform& root, Vec3 centre) {
    GameObject& fountain = s.CreateGameObject("Fountain", &root);
    fountain.transform().SetPosition(centre + Vec3(0, CityLayout::kKerbHeight, 0));
    MeshData basin = Primitives::Cylinder(3.f, 0.8f, 32);
    fountain.AddComponent<MeshRenderer>(Mesh::Make(basin, "Basin"), Material::Make("Basin", {0.7f, 0.72f, 0.75f, 1}));
    BoxCollider& box = fountain.AddComponent<BoxCollider>();
    // A square stands in for the round basin: its sides lie 2.7 from the middle, inside the radius
    // of 3, while its corners reach about 3.8.
    box.size = {5.4f, 0.8f, 5.4f};
    // The navmesh gets a plain box as wide as the whole basin, so paths keep off all of it.
    fountain.AddComponent<NavMeshSource>(std::make_shared<const MeshData>(Primitives::Box({6, 0.8f, 6})),
                                         NavArea::NotWalkable);
    GameObject& water = s.CreateGameObject("Water", &fountain.transform());
    // The basin is 0.8 high about its origin, so its rim is at 0.4 and the water's middle lies
    // just above it.
    water.transform().SetLocalPosition({0, 0.42f, 0});
    water.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Cylinder(2.7f, 0.05f, 32), "Water"),
                                     Material::Make("Water", {0.25f, 0.55f, 0.85f, 1}, {0.05f, 0.12f, 0.2f}));
    ParticleSystem& spray = water.AddComponent<ParticleSystem>();
    spray.startColor = {0.75f, 0.88f, 1, 0.9f};
    spray.endColor = {0.6f, 0.8f, 1, 0};
    spray.startSpeed = 7;
    spray.startLifetime = 1.4f;
    spray.startSize = 0.18f;
    spray.gravityModifier = 1;
    spray.spreadAngle = 12;
    // At 90 drops a second, each living 1.4 seconds, about 126 are in the air at once.
    spray.emissionRate = 90;
}

void StreetLamps(Scene& s, Transform& root) {
    auto pole = Mesh::Make(Primitives::Cylinder(0.08f, 4.5f, 8), "LampPole");
    auto bulb = Mesh::Make(Primitives::Sphere(0.28f, 12, 8), "LampBulb");
    auto poleMat = Material::Make("LampPole", {0.2f, 0.22f, 0.25f, 1});
    auto bulbMat = Material::Make("LampBulb", {1, 0.95f, 0.75f, 1}, {1.f, 0.85f, 0.5f});
    const CityLayout& city = CityLayout::Get();
    for (const Rect& b : city.blocks()) {
        // On the pavement's corners, clear of where fighters stand and cars park.
        for (Vec2 c : {Vec2(b.minX + 0.6f, b.minZ + 0.6f), Vec2(b.maxX - 0.6f, b.maxZ - 0.6f)}) {
            GameObject& lamp = s.CreateGameObject("Lamp", &root);
            // The corner is a Vec2, so its y is the world's z. Half the 4.5 pole is added to the
            // kerb height to stand its foot on the pavement.
            lamp.transform().SetPosition({c.x, CityLayout::kKerbHeight + 2.25f, c.y});
            lamp.AddComponent<MeshRenderer>(pole, poleMat);
            GameObject& light = s.CreateGameObject("Bulb", &lamp.transform());
            // Measured from the pole's middle, whose top is at 2.25, so the bulb sits on the tip.
            light.transform().SetLocalPosition({0, 2.3f, 0});
            light.AddComponent<MeshRenderer>(bulb, bulbMat).castShadows = false;
        }
    }
}

}  // namespace

void BuildCity(Scene& s, CityParts& parts) {
    GameObject& root = s.CreateGameObject("City");
    Streets(s, root.transform());
    Buildings(s, root.transform());
    // This centre has y = 0; Plaza adds the kerb height itself, and a caller who places something
    // on the plaza must do the same.
    parts.plazaCentre = CityLayout::Get().plaza().center();
    Plaza(s, root.transform(), parts.plazaCentre);
    StreetLamps(s, root.transform());

    GameObject& sun = s.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({52, 35, 0});
    Light& light = sun.AddComponent<Light>();
    light.shadows = true;
    light.intensity = 1.05f;

    RenderSettings& air = s.Service<RenderSettings>();
    air.fog = true;
    air.fogStartDistance = 70;
    air.fogEndDistance = 190;
    parts.skySeries = {SkyMaterial::Day(), SkyMaterial::Dusk(), SkyMaterial::Night(), SkyMaterial::Overcast()};
    // The first sky is put up at once; the whole series stays in parts for the caller.
    air.SetSky(parts.skySeries[0]);
}

}  // namespace sq
