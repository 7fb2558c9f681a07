#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sq {

// Puts a camera in front of the player, a little above, each time it is shown, and keeps it on the dancer's
// chest while it is shown (the victory view).
class FrontView : public Behaviour {
public:
    Ref<GameObject> target;
    Vec3 offset{1.5f, 2.6f, 7.f};  // in the target's frame
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace sq
