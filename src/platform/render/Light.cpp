/*
 * Keeps an enabled light on its scene's render list and takes it off when disabled.
 */
#include "platform/render/Light.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderWorld.h"

namespace sq {

void Light::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
}
void Light::OnDisable() {
    RenderWorld::Of(scene()).Remove(this);
}

}  // namespace sq
