#pragma once
// The one box collider maker of the city's builders: buildings, walls, furniture and cars alike.
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace sq {

inline BoxCollider& Solid(GameObject& o, Vec3 size, Vec3 center = {0, 0, 0}) {
    auto& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.center = center;
    return box;
}

}  // namespace sq
