#include "combat/DestroyCar.h"

#include "platform/core/GameObject.h"
#include "platform/effects/Breakable.h"
#include "platform/physics/Collision.h"

namespace sq {

void DestroyCar::OnCollisionEnter(Collision& collision) {
    BumpedBy(collision.gameObject());
}

void DestroyCar::OnTriggerEnter(Collider& other) {
    BumpedBy(other.gameObject());
}

void DestroyCar::BumpedBy(const GameObject& other) {
    if (!other.CompareTag("Player")) return;
    // Loose first: the broken one stays when the whole car is hidden.
    Transform& broken = *ChildBus;
    broken.SetParent(nullptr, true);
    broken.gameObject().SetActive(true);
    // The whole bus bursts apart around its wreck.
    if (auto* pieces = GetComponentInChildren<Breakable>()) pieces->Break();
    gameObject().SetActive(false);
}

}  // namespace sq
