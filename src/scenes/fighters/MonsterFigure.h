#pragma once
// A playable monster as the menus show it: the same rig, parts and animator as in play, standing idle, with
// nothing that fights, moves or collides.
#include "platform/core/Scene.h"
#include "platform/effects/OrbitCamera.h"  // the stage's Turntable

namespace sq {

class Behaviour;

// Monster `index` (0..7) as a child of `parent`, active. An index out of range is reported and builds
// monster 0.
GameObject& BuildMonsterFigure(Scene& scene, int index, Transform& parent);

// Keeps a 3D stage shown exactly while the panel it sits on is shown, so its camera and light go with it.
class StageWithPanel : public Behaviour {
public:
    Ref<GameObject> stage;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sq
