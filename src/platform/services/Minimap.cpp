/*
 * Hides an object's marker before asking the scene to destroy it, so shown() turns false first.
 */
#include "platform/services/Minimap.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace sq {

void Minimap::RemoveMarker(GameObject& object) {
    if (auto* marker = object.GetComponent<MinimapMarker>()) {
        marker->shown_ = false;
        object.scene().Destroy(*marker);
    }
}

}  // namespace sq
