/*
 * Draws navigation edges and physics lines over the finished picture by projecting their
 * world-space ends and adding 2D lines to ImGui's foreground list. A scene without a main camera
 * gets nothing, and a missing service just skips its part.
 */
#include "platform/app/DebugView.h"

#include <imgui.h>

#include <vector>

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/nav/NavWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace sq {

namespace {
// IM_COL32 shifts the channels together without clamping, so components must lie within 0 to 1;
// 0.5 becomes 127.
ImU32 Colour(Vec3 c, float alpha = 1.f) {
    return IM_COL32(static_cast<int>(c.x * 255), static_cast<int>(c.y * 255), static_cast<int>(c.z * 255),
                    static_cast<int>(alpha * 255));
}

// A segment projected onto the window; false when either end is behind the eye.
bool Project(const Camera& cam, Vec3 a, Vec3 b, float height, ImVec2& pa, ImVec2& pb) {
    Vec3 sa = cam.WorldToScreenPoint(a), sb = cam.WorldToScreenPoint(b);
    // A segment with one end too near or behind is dropped whole, not clipped.
    if (sa.z <= cam.nearClipPlane || sb.z <= cam.nearClipPlane) return false;
    // ImGui counts y downwards from the top: in a window 600 high, 100 becomes 500.
    pa = ImVec2(sa.x, height - sa.y);
    pb = ImVec2(sb.x, height - sb.y);
    return true;
}
}  // namespace

void DebugView::Draw(Scene& scene, Vec2 windowSize) {
    // Handled before the visibility test, or F3 could not bring a hidden view back.
    if (Input::GetKeyDown(KeyCode::F3)) visible_ = !visible_;
    if (!visible_) return;
    Camera* cam = Camera::MainOf(scene);
    if (!cam) return;
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    ImVec2 a, b;
    if (auto* nav = scene.FindService<NavWorld>()) {
        std::vector<NavWorld::DebugEdge> edges;
        nav->DebugEdges(edges);
        for (const auto& e : edges)
            if (Project(*cam, e.from, e.to, windowSize.y, a, b))
                list.AddLine(a, b, e.road ? IM_COL32(255, 150, 40, 150) : IM_COL32(60, 220, 255, 150), 1.f);
    }
    if (auto* physics = scene.FindService<PhysicsWorld>()) {
        std::vector<DebugLine> lines;
        physics->DebugLines(lines);
        for (const DebugLine& l : lines)
            if (Project(*cam, l.from, l.to, windowSize.y, a, b)) list.AddLine(a, b, Colour(l.color), 1.5f);
    }
    list.AddText(ImVec2(10, windowSize.y - 24), IM_COL32(255, 255, 255, 220), "debug view (F3)");
}

}  // namespace sq
