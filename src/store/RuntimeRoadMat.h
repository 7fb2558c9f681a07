#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

namespace sq {

class Material;

// A road piece takes the surface of the level's band of ten (levels 1 to 40).
class RuntimeRoadMat : public Behaviour {
public:
    std::shared_ptr<Material> Road1, Road2, Road3, Road4;

    // The surface for a level, or null outside 1 to 40.
    const std::shared_ptr<Material>* RoadFor(int level) const;
    void Start() override;
};

}  // namespace sq
