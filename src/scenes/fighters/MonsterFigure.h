#pragma once
// A playable monster as the menus show it: the same rig, parts and animator as in play, standing idle, with
// nothing that fights, moves or collides.
#include "platform/core/Scene.h"

namespace sq {

// Monster `index` (0..7) as a child of `parent`, active. An index out of range is reported and builds
// monster 0.
GameObject& BuildMonsterFigure(Scene& scene, int index, Transform& parent);

}  // namespace sq
