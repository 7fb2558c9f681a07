#include "scenes/fighters/FighterParts.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/Primitives.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace sq {

namespace {

// A cylinder whose top ring is pulled in to the axis; the side normals lean up by the cone's slope.
MeshData Cone(float radius, float height) {
    MeshData m = Primitives::Cylinder(radius, height, 12);
    const float top = height * 0.5f;
    for (size_t i = 0; i < m.positions.size(); ++i) {
        Vec3& p = m.positions[i];
        Vec3& n = m.normals[i];
        bool side = std::abs(n.y) < 0.5f;
        if (p.y > 0) p = Vec3(0, top, 0);
        if (side) n = glm::normalize(Vec3(n.x * height, radius, n.z * height));
    }
    return m;
}

// The round shapes at four levels of detail: full, then as they shrink on screen (see kLodShares). The
// coarsest is also what a fighter's shadow is cast from: a limb a few texels wide in the sun's map.
struct Detail {
    int segments, rings, capRings;
};
constexpr Detail kDetail[] = {{20, 12, 5}, {14, 8, 3}, {10, 6, 2}, {9, 4, 1}};
// A part drawn smaller than this share of the view's height takes the next coarser level; so few pixels
// hide the facets.
constexpr float kLodShares[] = {0.12f, 0.045f, 0.012f};

MeshData Make(FighterParts::Shape shape, Vec3 s, int level = 0) {
    using Shape = FighterParts::Shape;
    const Detail& d = kDetail[level];
    switch (shape) {
        case Shape::Box:
            return Primitives::Box(s);
        case Shape::Sphere:
            return Primitives::Sphere(0.5f, d.segments, d.rings);
        case Shape::Capsule:
            return Primitives::Capsule(s.x * 0.5f, std::max(s.y, s.x), d.segments - 4, d.capRings);
        case Shape::Cylinder:
            return Primitives::Cylinder(s.x * 0.5f, s.y, d.segments - 4);
        case Shape::Spike:
            return Cone(0.5f, 1.f);
    }
    return {};
}

bool Round(FighterParts::Shape shape) {
    using Shape = FighterParts::Shape;
    return shape == Shape::Sphere || shape == Shape::Capsule || shape == Shape::Cylinder;
}

// Shapes whose mesh is made at unit size and stretched by the object's scale.
bool Stretched(FighterParts::Shape shape) {
    return shape == FighterParts::Shape::Sphere || shape == FighterParts::Shape::Spike;
}

int Millimetres(float metres) {
    return static_cast<int>(std::lround(metres * 1000.f));
}

}  // namespace

std::shared_ptr<Mesh> FighterParts::MeshOf(Shape shape, Vec3 size) {
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<Mesh>> cache;
    Vec3 key = Stretched(shape) ? Vec3(1) : size;
    if (shape == Shape::Capsule || shape == Shape::Cylinder)
        key.z = key.x;  // the depth is the object's scale
    auto& slot = cache[{static_cast<int>(shape), Millimetres(key.x), Millimetres(key.y), Millimetres(key.z)}];
    if (!slot) {
        slot = Mesh::Make(Make(shape, key), "FighterPart");
        if (Round(shape))
            slot->SetLods({{kLodShares[0], Mesh::Make(Make(shape, key, 1), "FighterPart lod1")},
                           {kLodShares[1], Mesh::Make(Make(shape, key, 2), "FighterPart lod2")},
                           {kLodShares[2], Mesh::Make(Make(shape, key, 3), "FighterPart lod3")}});
    }
    return slot;
}

GameObject& FighterParts::Add(GameObject* joint, const std::string& name, Shape shape,
                              const std::shared_ptr<Material>& material, Vec3 position, Vec3 size,
                              Vec3 euler) {
    GameObject& part = joint->scene().CreateGameObject(name, &joint->transform());
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    if (Stretched(shape))
        part.transform().SetLocalScale(size);
    else if ((shape == Shape::Capsule || shape == Shape::Cylinder) && size.x > 0)
        part.transform().SetLocalScale({1, 1, size.z / size.x});
    part.AddComponent<MeshRenderer>(MeshOf(shape, size), material);
    return part;
}

void FighterParts::Limbs(const FighterFrame& f, Shape shape, const std::shared_ptr<Material>& arms,
                         float armThickness, const std::shared_ptr<Material>& legs, float legThickness) {
    const float arm = f.plan.armLength, leg = f.plan.legLength - 0.1f;
    for (GameObject* joint : {f.parts.armL, f.parts.armR})
        Add(joint, "Arm", shape, arms, {0, -arm * 0.5f, 0}, {armThickness, arm, armThickness});
    for (GameObject* joint : {f.parts.legL, f.parts.legR})
        Add(joint, "Leg", shape, legs, {0, -leg * 0.5f, 0}, {legThickness, leg, legThickness});
}

std::shared_ptr<Material> FighterParts::Paint(const std::string& name, Vec3 colour, float glow) {
    return Material::Make(name, Vec4(colour, 1), colour * glow);
}

}  // namespace sq
