#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// A car that breaks when the monster bumps into it: its broken version, a hidden child, takes its place.
class DestroyCar : public Behaviour {
public:
    Ref<Transform> ChildBus;

    void OnCollisionEnter(Collision& collision) override;
};

}  // namespace sq
