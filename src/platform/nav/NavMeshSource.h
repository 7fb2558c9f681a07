#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/MeshData.h"
#include "platform/nav/NavArea.h"

namespace sq {

// Marks static geometry for the navmesh: `mesh` in this object's local space, taken with the object's world
// pose when the navmesh is built. Sources added or moved after the build are not seen.
class NavMeshSource : public Behaviour {
public:
    NavMeshSource() = default;
    NavMeshSource(std::shared_ptr<const MeshData> m, NavArea a) : mesh(std::move(m)), area(a) {}

    std::shared_ptr<const MeshData> mesh;
    NavArea area = NavArea::Walk;
};

}  // namespace sq
