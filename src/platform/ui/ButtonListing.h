#pragma once
// --list-buttons: every button of a scene, shown or not, as one JSON object each, so a script can find the
// paths to click and what each click calls.
#include <nlohmann/json.hpp>
#include <vector>

namespace sq {

class Scene;

// {"event":"button","path":…,"calls":"Behaviour.Operation"|null,"argument":…|null,"shown":…,
//  "interactable":…} per button, in scene order.
std::vector<nlohmann::json> ListButtons(const Scene& scene);

}  // namespace sq
