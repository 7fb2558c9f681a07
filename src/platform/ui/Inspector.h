#pragma once
#include "platform/core/Ref.h"

namespace sq {

class GameObject;
class Scene;

// The developer's window on F1: the scene tree, and for the selected object its active flag, transform and
// the kinds of its components, with the position and the active flag editable.
class Inspector {
public:
    // F1 pressed this frame shows or hides it; returns whether it is shown.
    static bool HandleToggleKey();
    static bool visible() { return visible_; }
    static void SetVisible(bool on) { visible_ = on; }
    // An ImGui window; between ImGui's NewFrame and Render.
    static void Draw(Scene& scene);

private:
    static void Node(GameObject& object);
    static void Details(GameObject& object);

    static inline bool visible_ = false;
    static inline Ref<GameObject> selected_;
};

}  // namespace sq
