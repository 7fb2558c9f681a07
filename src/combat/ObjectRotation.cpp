#include "combat/ObjectRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace sq {

void ObjectRotation::Update() {
    if (!canMove) return;
    float step = speed * Time::deltaTime();
    Transform& t = transform();
    if (x) t.Rotate(Vec3(step, 0, 0));
    // The other two components of these turns are the current orientation's quaternion parts, read as plain
    // numbers: zero for an object only ever spun about this one axis.
    if (y) {
        Quat q = t.rotation();
        t.Rotate(Vec3(q.x, step, q.z));
    }
    if (z) {
        Quat q = t.rotation();
        t.Rotate(Vec3(q.x, q.y, step));
    }
}

}  // namespace sq
