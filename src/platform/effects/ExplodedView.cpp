/*
 * Sends each visible mesh part out from the parts' average position and back, by one tween a part.
 * No flag is kept: the view counts as playing while a part still has a Tween.
 */
#include "platform/effects/ExplodedView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Tween.h"

namespace sq {

bool ExplodedView::playing() const {
    // Hidden parts are searched too, and a Tween put there by something else also holds Play back.
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true))
        if (r->GetComponent<Tween>()) return true;
    return false;
}

bool ExplodedView::Play() {
    if (!gameObject().activeInHierarchy() || playing()) return false;
    std::vector<MeshRenderer*> parts = gameObject().GetComponentsInChildren<MeshRenderer>();
    if (parts.empty()) return false;
    // The centre is the middle of the parts, not the model's feet.
    Vec3 centre(0);
    for (MeshRenderer* r : parts) centre += r->transform().position();
    centre /= static_cast<float>(parts.size());
    for (MeshRenderer* r : parts) {
        Transform& t = r->transform();
        Vec3 out = (t.position() - centre) * spread;
        float length = glm::length(out);
        // With the defaults a part 1 metre out moves 0.6; one 2 metres out would move 1.2 and is
        // held to 0.8.
        if (length > reach) out *= reach / length;
        // From the world back into the part's own parent's space.
        Vec3 to = t.parent() ? t.parent()->InverseTransformPoint(t.position() + out) : t.position() + out;
        Tween::MoveLocalThereAndBack(r->gameObject(), to, outSeconds, holdSeconds, backSeconds);
    }
    return true;
}

}  // namespace sq
