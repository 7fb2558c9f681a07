#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/MeshData.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sq {

// Draws a mesh with a material at its object's pose. Many renderers share one mesh and one material; those
// that share both are drawn together in one instanced call.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
        : mesh(std::move(m)), material_(std::move(mat)) {}
    MeshRenderer(const MeshRenderer& other) = default;

    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;
    // Never moves nor changes (a merged piece of the city): its shadow is drawn into the sun's map once and
    // kept while the map stays where it is.
    bool isStatic = false;

    const std::shared_ptr<Material>& material() const { return material_; }
    // A missing material is refused: the renderer keeps the one it has.
    void SetMaterial(std::shared_ptr<Material> material);

    // The mesh's bounds carried to the world by the pose it is drawn at (a box around the turned box).
    Bounds worldBounds() const;

    // The pose it is drawn at: its object's, or while held, the pose it had relative to `root` when the hold
    // began, carried by the root's pose now. A hit stop freezes a fighter's limbs as seen, while the
    // fighter's own motion and everything its animation drives (hit windows, events) go on.
    Mat4 drawMatrix() const;
    void HoldPose(Transform& root);
    void ReleasePose() { holdRoot_ = nullptr; }
    bool poseHeld() const { return static_cast<bool>(holdRoot_); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material_;
    Ref<Transform> holdRoot_;
    Mat4 held_{1.f};
};

}  // namespace sq
