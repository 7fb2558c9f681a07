/*
 * Shows the target exactly while no cover is active; null covers are skipped, and an empty list
 * shows it.
 */
#include "platform/ui/ShownWhileNone.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace sq {

void ShownWhileNone::LateUpdate() {
    const bool covered = std::any_of(covers.begin(), covers.end(),
                                     [](const Ref<GameObject>& c) { return c && c->activeSelf(); });
    if (target->activeSelf() == covered) target->SetActive(!covered);
}

}  // namespace sq
