#include "platform/ui/ButtonListing.h"

#include <cmath>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace sq {

namespace {
nlohmann::json ArgumentJson(const MessageArg& arg) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        arg);
}
}  // namespace

std::vector<nlohmann::json> ListButtons(const Scene& scene) {
    std::vector<nlohmann::json> lines;
    for (Button* b : scene.FindObjectsOfType<Button>(true)) {
        std::optional<Button::Call> call = b->firstCall();
        // Where a finger would press it: the middle of its rectangle, in screen pixels from the bottom left.
        nlohmann::json center = nullptr;
        if (RectTransform* rt = RectTransform::Find(b->gameObject())) {
            std::array<Vec3, 4> c = rt->worldCorners();
            Vec3 mid = (c[0] + c[2]) * 0.5f;
            center = {std::round(mid.x * 10) / 10, std::round(mid.y * 10) / 10};
        }
        lines.push_back({{"event", "button"},
                         {"path", b->gameObject().path()},
                         {"calls", call ? nlohmann::json(call->calls) : nlohmann::json(nullptr)},
                         {"argument", call ? ArgumentJson(call->argument) : nlohmann::json(nullptr)},
                         {"shown", b->isActiveAndEnabled()},
                         {"interactable", b->interactable.value()},
                         {"center", center}});
    }
    return lines;
}

}  // namespace sq
