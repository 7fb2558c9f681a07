/*
 * Makes the district's shared meshes, pictures and materials and hands them out. The static mesh
 * makers each keep their own cache keyed by size in whole millimetres, so the geometry of a size
 * is worked out only on its first request. Materials, pictures and fixed meshes are filled in by
 * the constructor, which runs once, on the first call to Get. Users share the same objects, so a
 * change to a material shows wherever it is used.
 */
#include "scenes/city/CityKit.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/Primitives.h"
#include "scenes/content/StreetPictures.h"
#include "scenes/fighters/FighterParts.h"

namespace sq {

namespace {

// Rounds where a plain cast would truncate, so 2.9999 m and 3.0001 m both give 3000 and share a
// mesh.
int Millimetres(float metres) {
    return static_cast<int>(std::lround(metres * 1000.f));
}

using SizeKey = std::tuple<int, int, int, int, int>;

// Sizes equal to the millimetre share a slot, and the mesh made first serves them all. The repeat
// counts too, being baked into the uvs.
SizeKey KeyOf(Vec3 size, Vec2 repeat) {
    return {Millimetres(size.x), Millimetres(size.y), Millimetres(size.z), Millimetres(repeat.x),
            Millimetres(repeat.y)};
}

// Stretches each face's 0..1 uvs to its size in repeats of the picture.
void TileUvs(MeshData& m, Vec3 size, Vec2 repeat) {
    for (size_t i = 0; i < m.uvs.size(); ++i) {
        // A box's normals lie along the axes, so the large component names the axis the face does
        // not span; abs lets opposite faces share a case.
        const Vec3 n = glm::abs(m.normals[i]);
        Vec2 face = n.x > 0.5f   ? Vec2(size.z, size.y)
                    : n.y > 0.5f ? Vec2(size.x, size.z)
                                 : Vec2(size.x, size.y);
        // A 10 x 6 x 8 m box with a repeat of (2, 3) shows 4 by 2 pictures on its x faces and 5 by
        // 2 on its z faces. Neither repeat may be zero.
        m.uvs[i] *= face / repeat;
    }
}

Mat4 At(Vec3 p) {
    return glm::translate(Mat4(1.f), p);
}

Vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1};
}

// The generated pictures have a few pixels a window; seen up close, the filtering smears them. Each pixel
// made a block of `factor` keeps the window edges sharp, and the mipmaps still serve the distance.
std::shared_ptr<Texture> Sharpened(const std::shared_ptr<Texture>& t, int factor = 4) {
    const int w = t->width() * factor, h = t->height() * factor;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer division sends a whole block to one source pixel: at factor 4, x of 0 to 3
            // reads column 0. Alpha is copied too, as it holds the mirroring.
            const Vec4 c = t->Pixel(x / factor, y / factor);
            uint8_t* px = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            for (int k = 0; k < 4; ++k)
                px[k] = static_cast<uint8_t>(std::lround(math::Clamp01(c[k]) * 255.f));
        }
    return std::make_shared<Texture>(w, h, std::move(rgba), t->name());
}

}  // namespace

CityKit& CityKit::Get() {
    static CityKit kit;
    return kit;
}

std::shared_ptr<Mesh> CityKit::TiledBox(Vec3 size, Vec2 repeat) {
    // The cache's own reference keeps a mesh alive after its last user has gone. A new key starts
    // as a null pointer, which the test below takes as not yet made.
    static std::map<SizeKey, std::shared_ptr<Mesh>> cache;
    auto& slot = cache[KeyOf(size, repeat)];
    if (!slot) {
        MeshData m = Primitives::Box(size);
        TileUvs(m, size, repeat);
        slot = Mesh::Make(std::move(m), "CityBox");
    }
    return slot;
}

std::shared_ptr<Mesh> CityKit::TiledPlane(Vec2 size, Vec2 repeat) {
    static std::map<SizeKey, std::shared_ptr<Mesh>> cache;
    auto& slot = cache[KeyOf({size.x, 0, size.y}, repeat)];
    if (!slot) {
        MeshData m = Primitives::Plane(size.x, size.y);
        for (Vec2& uv : m.uvs) uv *= size / repeat;
        slot = Mesh::Make(std::move(m), "CityPlane");
    }
    return slot;
}

std::shared_ptr<const MeshData> CityKit::PlaneData(Vec2 size) {
    static std::map<SizeKey, std::shared_ptr<const MeshData>> cache;
    // The uvs stay unstretched here, so the repeat part of the key is constant.
    auto& slot = cache[KeyOf({size.x, 0, size.y}, {1, 1})];
    if (!slot) slot = std::make_shared<const MeshData>(Primitives::Plane(size.x, size.y));
    return slot;
}

std::shared_ptr<Mesh> CityKit::Roof(Vec2 footprint) {
    static std::map<SizeKey, std::shared_ptr<Mesh>> cache;
    auto& slot = cache[KeyOf({footprint.x, 0, footprint.y}, {1, 1})];
    if (!slot) {
        // The pieces all stand on y = 0, so the parapet rises 0.9 - 0.3 = 0.6 m above the slab.
        // The side walls lose two wall thicknesses to fit between the other pair: on a 10 x 8 m
        // roof they are 7.4 m long, at x = ±4.85.
        const float w = footprint.x, d = footprint.y, wall = 0.3f, rise = 0.9f, slab = 0.3f;
        slot = Mesh::Make(
            Primitives::Merge({
                {Primitives::Box({w, slab, d}), At({0, slab / 2, 0})},
                {Primitives::Box({w, rise, wall}), At({0, rise / 2, d / 2 - wall / 2})},
                {Primitives::Box({w, rise, wall}), At({0, rise / 2, -d / 2 + wall / 2})},
                {Primitives::Box({wall, rise, d - 2 * wall}), At({w / 2 - wall / 2, rise / 2, 0})},
                {Primitives::Box({wall, rise, d - 2 * wall}), At({-w / 2 + wall / 2, rise / 2, 0})},
            }),
            "Roof");
    }
    return slot;
}

CityKit::CityKit() {
    // Sandstone, brick, concrete and a blue-grey tower.
    wallColours = {Rgb(0.80f, 0.70f, 0.55f), Rgb(0.64f, 0.34f, 0.27f), Rgb(0.63f, 0.64f, 0.66f),
                   Rgb(0.45f, 0.56f, 0.66f)};
    // The pictures' alpha is how much a texel mirrors the street: the panes, a lit one less, never the wall.
    const Vec4 glass(0.16f, 0.2f, 0.27f, 1), lit(1.f, 0.88f, 0.58f, 0.3f), glow(1.f, 0.72f, 0.32f, 0.2f);
    for (int i = 0; i < kStyles; ++i) {
        // Day and night pictures of a style share a seed, 1 to 4; the shopfronts take 11 to 14.
        const auto seed = static_cast<uint32_t>(i + 1);
        // wallColours must be filled before this loop. Their alpha is 1, which in a picture would
        // make the wall a mirror, so only the rgb is kept.
        const Vec4 wall(Vec3(wallColours[i]), 0), dim(Vec3(wall) * 0.55f, 0), shop(Vec3(wall) * 0.6f, 0);
        dayWindows[i] = Sharpened(StreetPictures::WindowGrid(wall, glass, lit, 4, 4, 0.08f, seed));
        nightWindows[i] =
            Sharpened(StreetPictures::WindowGrid(dim, {0.05f, 0.06f, 0.09f, 1}, glow, 4, 4, 0.45f, seed));
        facades[i] = Material::Textured("Facade" + std::to_string(i), dayWindows[i]);
        facades[i]->reflectivity = 0.45f;
        shopfronts[i] = Material::Textured(
            "Shopfront" + std::to_string(i),
            Sharpened(StreetPictures::WindowGrid(shop, {0.42f, 0.52f, 0.58f, 1}, {0.95f, 0.9f, 0.75f, 0.4f},
                                                 6, 2, 0.5f, seed + 10)));
        shopfronts[i]->reflectivity = 0.55f;
    }

    const Vec4 asphalt = Rgb(0.21f, 0.21f, 0.23f);
    road = Material::Textured("Road", StreetPictures::RoadMarkings(asphalt, Rgb(0.93f, 0.9f, 0.8f)));
    junction = Material::Make("Junction", asphalt);
    pavement =
        Material::Textured("Pavement", Texture::Checker(Rgb(0.6f, 0.6f, 0.58f), Rgb(0.56f, 0.56f, 0.55f), 8));
    plaza =
        Material::Textured("Plaza", Texture::Checker(Rgb(0.76f, 0.7f, 0.61f), Rgb(0.71f, 0.65f, 0.57f), 4));
    outskirts = Material::Make("Outskirts", Rgb(0.3f, 0.32f, 0.3f));
    roof = Material::Make("Roof", Rgb(0.36f, 0.36f, 0.38f));
    waterTank = Material::Make("WaterTank", Rgb(0.46f, 0.33f, 0.22f));

    lampPole = Material::Make("LampPole", Rgb(0.2f, 0.22f, 0.24f));
    lampHead = Material::Make("LampHead", Rgb(0.92f, 0.9f, 0.8f));
    trunk = Material::Make("Trunk", Rgb(0.38f, 0.26f, 0.17f));
    leaves = Material::Make("Leaves", Rgb(0.27f, 0.5f, 0.21f));
    leavesLight = Material::Make("LeavesLight", Rgb(0.4f, 0.6f, 0.25f));
    soil = Material::Make("Soil", Rgb(0.25f, 0.18f, 0.12f));
    wood = Material::Make("BenchWood", Rgb(0.58f, 0.4f, 0.23f));
    ironwork = Material::Make("Ironwork", Rgb(0.12f, 0.13f, 0.14f));
    planter = Material::Make("Planter", Rgb(0.6f, 0.58f, 0.55f));
    stone = Material::Make("FountainStone", Rgb(0.82f, 0.8f, 0.76f));
    water = Material::Make("Water", Rgb(0.25f, 0.5f, 0.75f), {0.03f, 0.08f, 0.14f});

    for (Vec3 c : {Vec3(0.78f, 0.1f, 0.1f), Vec3(0.1f, 0.28f, 0.75f), Vec3(0.95f, 0.75f, 0.1f),
                   Vec3(0.9f, 0.9f, 0.88f), Vec3(0.15f, 0.5f, 0.3f)})
        carPaints.push_back(FighterParts::Paint("CarPaint", c));
    for (const auto& paint : carPaints) paint->reflectivity = 0.3f;
    carGlass = Material::Make("CarGlass", Rgb(0.14f, 0.18f, 0.24f));
    carGlass->reflectivity = 0.6f;
    tyre = Material::Make("Tyre", Rgb(0.07f, 0.07f, 0.07f));
    headlight = FighterParts::Paint("Headlight", {1.f, 0.97f, 0.8f}, 0.6f);
    taillight = FighterParts::Paint("Taillight", {0.8f, 0.05f, 0.05f}, 0.5f);
    charred = Material::Make("Charred", Rgb(0.07f, 0.065f, 0.06f));
    rust = Material::Make("Rust", Rgb(0.24f, 0.12f, 0.07f));

    // From the base up: legs to 1.6 m, barrel to 3.4 m, then a lid centred at 3.47 m that sinks 5
    // mm into the barrel.
    const float legs = 1.6f, barrel = 1.8f;
    std::vector<std::pair<MeshData, Mat4>> parts = {
        {Primitives::Cylinder(1.1f, barrel, 16), At({0, legs + barrel / 2, 0})},
        {Primitives::Cylinder(1.2f, 0.15f, 16), At({0, legs + barrel + 0.07f, 0})},
    };
    // The legs' outer corners are 0.775 * √2 ≈ 1.096 m from the axis, just inside the barrel's 1.1
    // m radius.
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.7f, 0.7f})
            parts.push_back({Primitives::Box({0.15f, legs, 0.15f}), At({x, legs / 2, z})});
    tank = Mesh::Make(Primitives::Merge(parts), "WaterTank");

    MeshData stripes;
    // Stripe centres run from -3.5 to 3.5, 1 m apart, so stripes and gaps are both 0.5 m and the
    // crossing spans 7.5 m in x.
    for (int k = 0; k < 8; ++k)
        Primitives::Append(stripes, Primitives::Box({0.5f, 0.02f, 3.f}),
                           At({-3.5f + static_cast<float>(k), 0, 0}));
    zebra = Mesh::Make(std::move(stripes), "Zebra");
    markings = Material::Make("Markings", Rgb(0.9f, 0.88f, 0.8f));
}

}  // namespace sq
