#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;

// Keeps a 3D stage shown exactly while the panel it sits on is shown, so its camera and light go with it.
class StageWithPanel : public Behaviour {
public:
    Ref<GameObject> stage;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace sq
