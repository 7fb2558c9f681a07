#include "platform/effects/Debris.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace sq {

void Debris::Awake() {
    born_ = Time::timeAsDouble();
}

void Debris::Update() {
    double age = Time::timeAsDouble() - born_;
    if (age >= lifetime + sinkSeconds) return scene().Destroy(gameObject());
    if (age < lifetime) return;
    if (!sinking_) {
        sinking_ = true;
        // Out of the world: it sinks straight down, through the ground, at the pace it is given.
        if (auto* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
        if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    }
    float rate = sinkSeconds > 0 ? sinkDepth / sinkSeconds : 0.f;
    transform().SetPosition(transform().position() - Vec3(0, rate * Time::deltaTime(), 0));
}

}  // namespace sq
