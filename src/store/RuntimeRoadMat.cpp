/*
 * On start, gives this object's renderer the road surface for the current level.
 */
#include "store/RuntimeRoadMat.h"

#include "menus/LevelSelControler.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "progress/Constants.h"

namespace sq {

const std::shared_ptr<Material>* RuntimeRoadMat::RoadFor(int level) const {
    if (level < 1 || level > 40) return nullptr;
    const std::shared_ptr<Material>* bands[] = {&Road1, &Road2, &Road3, &Road4};
    // Integer division makes the bands: level 10 gives 9 / 10 = 0, still Road1, and level 11 gives
    // 1, Road2.
    return bands[(level - 1) / 10];
}

void RuntimeRoadMat::Start() {
    const std::shared_ptr<Material>* road = RoadFor(LevelSelControler::Level_No);
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    // A level out of range, an empty slot or a missing renderer leaves the surface as it was.
    if (road && *road && renderer) renderer->SetMaterial(*road);
}

}  // namespace sq
