#pragma once
#include <memory>

#include "platform/render/Material.h"

namespace sq {

class GameObject;

// A rig is a tree of primitive parts; it takes a new look as one, so a whole monster changes colour at once.
class RigMaterial {
public:
    // Sets `material` on every MeshRenderer under `root`, inactive parts included. Returns how many.
    static int Set(GameObject& root, const std::shared_ptr<Material>& material);
};

}  // namespace sq
