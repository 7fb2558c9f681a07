#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Button;
class GameObject;

// Shows the padlock over a button while the button cannot be pressed: the lock is the scene's look, never
// the controllers' business.
class LockBadge : public Behaviour {
public:
    Ref<Button> button;
    Ref<GameObject> padlock;
    void LateUpdate() override;
};

}  // namespace sq
