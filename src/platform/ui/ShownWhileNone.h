#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;

// Shows `target` only while none of `covers` is shown: a screen's own back button gives way to the back
// button of a panel opened over it, so one screen never offers two ways back.
class ShownWhileNone : public Behaviour {
public:
    Ref<GameObject> target;
    std::vector<Ref<GameObject>> covers;
    void LateUpdate() override;
};

}  // namespace sq
