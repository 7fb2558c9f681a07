/*
 * Describes each button of a scene as one JSON object, using the same firstCall that the click
 * trace uses, so the listing and the trace name the same operation.
 */
#include "platform/ui/ButtonListing.h"

#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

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
        // A button with only function listeners has null for both "calls" and "argument". An
        // operation bound without an argument also has a null argument, so "calls" is what tells
        // the two apart.
        std::optional<Button::Call> call = b->firstCall();
        lines.push_back({{"event", "button"},
                         {"path", b->gameObject().path()},
                         {"calls", call ? nlohmann::json(call->calls) : nlohmann::json(nullptr)},
                         {"argument", call ? ArgumentJson(call->argument) : nlohmann::json(nullptr)},
                         {"shown", b->isActiveAndEnabled()},
                         {"interactable", b->interactable.value()}});
    }
    return lines;
}

}  // namespace sq
