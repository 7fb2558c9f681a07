#include "platform/render/ReflectionProbe.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderWorld.h"

namespace sq {

bool ReflectionProbe::allowed() {
    return !RenderScale::Get().atLowest();
}

bool ReflectionProbe::on() const {
    return isActiveAndEnabled() && allowed();
}

void ReflectionProbe::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
    fresh_ = false;
}

void ReflectionProbe::OnDisable() {
    RenderWorld::Of(scene()).Remove(this);
    due_ = false;
}

void ReflectionProbe::LateUpdate() {
    // While off nothing reflects and nothing is captured; the picture made before is kept, so turned on again
    // it is captured anew only if the look changed meanwhile.
    if (!allowed()) return;
    uint64_t look = scene().Service<RenderSettings>().lookVersion();
    if (fresh_ && look == seen_) return;
    seen_ = look;
    fresh_ = true;
    due_ = true;
    ++captures_;
    Trace::Emit("probe", {{"path", gameObject().path()}, {"captures", captures_}});
}

}  // namespace sq
