#pragma once
// The playable monsters of the gameplay scene: eight rigs of primitive parts, each with its animator, health,
// limb weapons, body, controls, camera point and car rig, hung inactive under the player holder.
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "store/StoreData.h"

namespace sq {

struct MonsterAssets {
    // The shared, inactive blood splash copied at the monster's mouth on every hit it takes
    // (BuildBloodStain).
    Ref<GameObject> bloodStain;
};

inline constexpr int kMonsterCount = 8;

// Monster `index` (0..7, the monster selection's order) as the last child of `holder`, tagged "Player" and
// inactive. An index out of range is reported and builds monster 0.
GameObject& BuildMonster(Scene& scene, int index, Transform& holder, const MonsterAssets& assets);
// Monster `index`'s health, blows and special reach from store.json.
StoreData::Strength MonsterStrength(int index);
// A red splash that bursts when its copy appears and removes the copy a little later. Inactive: it is a
// template.
GameObject& BuildBloodStain(Scene& scene);

}  // namespace sq
