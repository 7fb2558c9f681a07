/*
 * Keeps a renderer listed in its scene's RenderWorld while it is enabled, and works out the pose
 * and world box it is drawn with. The box is built from drawMatrix, so a held pose carries it
 * along with the picture.
 */
#include "platform/render/MeshRenderer.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"

namespace sq {

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (!material)
        return Log::Error("'{}': SetMaterial without a material; the old one stays", gameObject().name);
    if (material == material_) return;
    material_ = std::move(material);
    scene().Service<RenderSettings>().NoteLookChanged();
    if (Trace::enabled() && !scene().building())
        Trace::Emit("material", {{"path", gameObject().path()}, {"name", material_->name}});
}

Mat4 MeshRenderer::drawMatrix() const {
    if (const Transform* root = holdRoot_.get()) return root->localToWorldMatrix() * held_;
    return transform().localToWorldMatrix();
}

void MeshRenderer::HoldPose(Transform& root) {
    // Taken only when no hold is running, so calling again during a hold does not refreeze the
    // limb at a later pose.
    if (!holdRoot_) held_ = glm::inverse(root.localToWorldMatrix()) * transform().localToWorldMatrix();
    holdRoot_ = root;
}

Bounds MeshRenderer::worldBounds() const {
    Bounds local = mesh ? mesh->bounds() : Bounds{};
    const Mat4 m = drawMatrix();
    Vec3 centre = Vec3(m * Vec4(local.center(), 1));
    Vec3 half = local.size() * 0.5f, extent{0, 0, 0};
    // Adds up how far each turned half-axis reaches along the world axes, which spares
    // transforming eight corners. A quarter turn about z makes half sizes (2, 1, 1) into (1, 2,
    // 1).
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(m[axis])) * half[axis];
    return {centre - extent, centre + extent};
}

void MeshRenderer::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}
void MeshRenderer::OnDisable() {
    RenderWorld::Of(scene()).Remove(this);
}

}  // namespace sq
