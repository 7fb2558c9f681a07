#include "store/RigLook.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RigMaterial.h"

namespace sq {

bool ApplyRigLook(GameObject& rig, const std::shared_ptr<Material>& look,
                  const std::shared_ptr<Material>& replaces) {
    if (!look) return false;
    if (!replaces) return RigMaterial::Set(rig, look) > 0;
    bool any = false;
    for (MeshRenderer* r : rig.GetComponentsInChildren<MeshRenderer>(true)) {
        if (r->material() != replaces) continue;
        r->SetMaterial(look);
        any = true;
    }
    return any;
}

const std::shared_ptr<Material>* LookAt(const std::vector<std::shared_ptr<Material>>& list, int index,
                                        const GameObject& owner, const char* field) {
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    Log::Error("'{}': {} has {} entries, so entry {} is skipped", owner.name, field, list.size(), index);
    return nullptr;
}

}  // namespace sq
