#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace sq {

class Material;

// A rig of the scene takes one of six looks from the level number (levels 1 to 40).
class RuntimeMat : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> NewMaterial;
    std::shared_ptr<Material> replaces;  // the part material the look goes over; none: the whole rig

    // The entry of NewMaterial for a level, or -1 outside 1 to 40.
    static int IndexFor(int level);
    void Start() override;
};

}  // namespace sq
