/*
 * Start launches a routine that waits `seconds`, then has the scene destroy the whole object.
 */
#include "platform/core/DestroyAfter.h"

#include "platform/core/Scene.h"

namespace sq {

void DestroyAfter::Start() {
    if (onlyWhenLoose && transform().parent()) return;
    StartRoutine(Remove());
}

Routine DestroyAfter::Remove() {
    co_await Wait(seconds);
    scene().Destroy(gameObject());
}

}  // namespace sq
