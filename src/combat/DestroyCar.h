#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// A car that breaks when the monster bumps into it: its broken version, a hidden child, takes its place.
// The monster's character body stops a skin short of what it walks into, so it never touches; a car meant to
// break also carries a thin trigger around its body, and the monster entering that counts as the bump.
class DestroyCar : public Behaviour {
public:
    Ref<Transform> ChildBus;

    void OnCollisionEnter(Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void BumpedBy(const GameObject& other);
};

}  // namespace sq
