/*
 * Puts a material on a rig, either throughout or only where a given one is in use, and picks that
 * material from a list by index.
 */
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
        // Compares the pointers, so only renderers sharing this very material object match, not
        // ones with an equal-looking copy.
        if (r->material() != replaces) continue;
        r->SetMaterial(look);
        any = true;
    }
    return any;
}

void ApplyLevelLook(GameObject& rig, const std::vector<std::shared_ptr<Material>>& list, int index,
                    const std::shared_ptr<Material>& replaces, const char* field) {
    // A negative index means no look and passes silently, while one past the end, such as 3 in a
    // list of 3, is logged.
    if (index < 0) return;
    if (index < static_cast<int>(list.size())) {
        ApplyRigLook(rig, list[static_cast<size_t>(index)], replaces);
        return;
    }
    Log::Error("'{}': {} has {} entries, so entry {} is skipped", rig.name, field, list.size(), index);
}

}  // namespace sq
