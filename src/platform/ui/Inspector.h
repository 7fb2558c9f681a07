#pragma once
#include <functional>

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
    // Controls of a layer the interface cannot see (the renderer's scale), drawn at the top of the window.
    static void SetSettingsSection(std::function<void()> draw) { settingsSection_ = std::move(draw); }

private:
    static void Node(GameObject& object);
    static void Details(GameObject& object);

    static inline bool visible_ = false;
    static inline Ref<GameObject> selected_;
    static inline std::function<void()> settingsSection_;
};

}  // namespace sq
