#pragma once
// The enemy templates of the gameplay scene, one per kind: inactive objects the spawner copies and activates.
#include "platform/core/Scene.h"

namespace sq {

struct EnemyAssets {
    // Where the templates hang (the spawner's object, say); null leaves them at the root.
    Transform* parent = nullptr;
};

// Kind 1 (quick street thug) to 5 (slow giant bruiser), tagged "Enemy", inactive, with its EnemyAI and
// NavMeshAgent switched off until the level's instructions end. Another kind is reported and builds kind 1.
GameObject& BuildEnemyTemplate(Scene& scene, int kind, const EnemyAssets& assets);

}  // namespace sq
