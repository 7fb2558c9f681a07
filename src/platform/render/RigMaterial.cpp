/*
 * Gives each mesh renderer under a root the same material, and turns a null one away before any
 * part is touched.
 */
#include "platform/render/RigMaterial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace sq {

int RigMaterial::Set(GameObject& root, const std::shared_ptr<Material>& material) {
    if (!material) {
        Log::Error("'{}': RigMaterial::Set without a material; the rig keeps its look", root.name);
        return 0;
    }
    // The walk takes in inactive parts, so one shown later already has the new look.
    auto parts = root.GetComponentsInChildren<MeshRenderer>(true);
    for (MeshRenderer* r : parts) r->SetMaterial(material);
    return static_cast<int>(parts.size());
}

}  // namespace sq
