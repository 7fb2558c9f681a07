#pragma once
// The pieces fighters are built of: primitive meshes hung on rig joints. Meshes are shared by shape and size,
// so every copy of an enemy, and every monster wearing the same shape, draws in one instanced call.
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "scenes/fighters/FighterRig.h"

namespace sq {

class FighterParts {
public:
    // Spike: a cone, base down, tip up (horns, claws, spines).
    enum class Shape { Box, Sphere, Capsule, Cylinder, Spike };

    // A mesh filling a box of `size` (for a capsule or a cylinder: x across, y along its axis, z its depth).
    static std::shared_ptr<Mesh> MeshOf(Shape shape, Vec3 size);
    // A visible piece under `joint`, centred at `position` and turned by `euler` (degrees) in the joint's
    // space.
    static GameObject& Add(GameObject* joint, const std::string& name, Shape shape,
                           const std::shared_ptr<Material>& material, Vec3 position, Vec3 size,
                           Vec3 euler = {0, 0, 0});
    // Arms from shoulder to fist and legs from hip to foot, as `shape`s of the given thickness.
    static void Limbs(const FighterFrame& frame, Shape shape, const std::shared_ptr<Material>& arms,
                      float armThickness, const std::shared_ptr<Material>& legs, float legThickness);
    // A matte surface of one colour; `glow` makes it shine by itself (eyes, visors, lava).
    static std::shared_ptr<Material> Paint(const std::string& name, Vec3 colour, float glow = 0.f);
};

}  // namespace sq
