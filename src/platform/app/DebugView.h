#pragma once
#include "platform/core/Math.h"

namespace sq {

class Scene;

// F3 in a window: every collider's outline (parked grey, moving blue, triggers green, as the physics layer
// colours them) and the navmesh's polygons (walkways cyan, roads orange) drawn over the frame.
class DebugView {
public:
    static bool visible() { return visible_; }
    static void SetVisible(bool on) { visible_ = on; }
    // Between ImGui's NewFrame and Render; toggles on F3 and draws when shown.
    static void Draw(Scene& scene, Vec2 windowSize);

private:
    static inline bool visible_ = false;
};

}  // namespace sq
