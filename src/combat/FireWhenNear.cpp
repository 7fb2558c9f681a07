/*
 * Polls the distance to the target from one endless routine.
 */
#include "combat/FireWhenNear.h"

#include "platform/core/GameObject.h"

namespace sq {

void FireWhenNear::Start() {
    StartRoutine(Watch());
}

Routine FireWhenNear::Watch() {
    for (;;) {
        // Waiting before the check means a missing target still pauses the loop.
        co_await Wait(every);
        if (target && math::Distance(target->transform().position(), transform().position()) < range)
            gameObject().SendMessage("DestoyCars");
    }
}

}  // namespace sq
