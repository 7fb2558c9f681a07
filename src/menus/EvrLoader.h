#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// Places the scene's environment: a copy of the (inactive) template at this object's place, once.
class EvrLoader : public Behaviour {
public:
    Ref<GameObject> Environment;
    void Start() override;
};

}  // namespace sq
