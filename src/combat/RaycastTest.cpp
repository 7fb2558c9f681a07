/*
 * Casts a ray along the object's forward each frame, logs a hit and draws the same stretch as a
 * debug line.
 */
#include "combat/RaycastTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics.h"

namespace sq {

void RaycastTest::Update() {
    Vec3 origin = transform().position();
    Vec3 ahead = transform().forward();
    if (Physics::Raycast(origin, ahead, kReach)) Log::Info("There is something in front of the object!");
    Physics::DrawDebugLine(origin, origin + ahead * kReach, Vec3(1, 0, 0));
}

}  // namespace sq
