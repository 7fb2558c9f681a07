#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace sq {

class Material;

// An enemy's outfit, one of seventeen, chosen by the level number (levels 1 to 40).
class RuntimeMonster : public Behaviour {
public:
    std::vector<std::shared_ptr<Material>> Enemies;
    std::shared_ptr<Material> replaces;  // the part material the outfit goes over; none: the whole rig

    // The entry of Enemies for a level, or -1 outside 1 to 40.
    static int IndexFor(int level);
    void Start() override;
};

}  // namespace sq
