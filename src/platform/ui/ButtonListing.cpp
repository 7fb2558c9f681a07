/*
 * Describes a scene's buttons and labels as JSON objects for scripts, reading the layout as it
 * stands without refreshing it. Buttons are listed even when hidden, with flags for their state;
 * labels only when they are active and have text. Both take their rectangles from the same
 * corner-based helper, which gives null for an object without a RectTransform.
 */
#include "platform/ui/ButtonListing.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InterfaceRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace sq {

namespace {
nlohmann::json ArgumentJson(const MessageArg& arg) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            // A button with no argument holds monostate, which becomes JSON null; the other
            // alternatives convert as they are.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        arg);
}

// The smallest whole-pixel rectangle holding the element, as [x, y, width, height] from the screen's
// bottom-left.
nlohmann::json ScreenRect(const GameObject& o) {
    const RectTransform* rt = RectTransform::Find(o);
    if (!rt) return nullptr;
    // Starting from inverted infinities, the first corner sets all four bounds. Taking the
    // extremes of the corners also covers a rotated or mirrored element.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec3& c : rt->worldCorners()) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    const long x = std::lround(x0), y = std::lround(y0);
    // The size is measured between the rounded edges, so neighbours that share an edge still share
    // it: edges at 10.4 and 20.6 give x 10 and width 11, though the bare width is 10.2.
    return {x, y, std::lround(x1) - x, std::lround(y1) - y};
}
}  // namespace

std::vector<nlohmann::json> ListButtons(const Scene& scene) {
    std::vector<nlohmann::json> lines;
    for (Button* b : scene.FindObjectsOfType<Button>(true)) {
        lines.push_back({{"event", "button"},
                         {"path", b->gameObject().path()},
                         {"calls", b->calls()},
                         {"argument", ArgumentJson(b->argument())},
                         {"rect", ScreenRect(b->gameObject())},
                         {"shown", b->isActiveAndEnabled()},
                         {"interactable", b->interactable.value()}});
    }
    return lines;
}

std::vector<nlohmann::json> ListLabels(const Scene& scene) {
    std::vector<nlohmann::json> lines;
    const bool measured = InterfaceRenderer::CanMeasure();
    for (Text* t : scene.FindObjectsOfType<Text>(false)) {
        if (!t->isActiveAndEnabled() || t->text().empty()) continue;
        const GameObject& o = t->gameObject();
        const Transform* parent = o.transform().parent();
        // The scale turns the font size into screen pixels: size 24 under a scale of 1.5 is listed
        // as 36. The absolute value keeps a flipped label's size positive.
        const float scale = std::abs(o.transform().lossyScale().y);
        // Stays null when text cannot be measured, so a script can tell "unknown" from an extent
        // of zero.
        nlohmann::json extent = nullptr;
        if (measured) {
            const Vec2 e = InterfaceRenderer::MeasureText(*t);
            extent = {std::lround(e.x), std::lround(e.y)};
        }
        lines.push_back({{"event", "label"},
                         {"path", o.path()},
                         {"text", t->text()},
                         {"rect", ScreenRect(o)},
                         {"parent", parent ? ScreenRect(parent->gameObject()) : nlohmann::json(nullptr)},
                         {"size", std::lround(static_cast<float>(t->fontSize) * scale)},
                         {"extent", extent}});
    }
    return lines;
}

}  // namespace sq
