#pragma once
// --list-buttons: every button of a scene, shown or not, as one JSON object each, so a script can find the
// paths to click, what each click calls and where the button sits.
#include <nlohmann/json.hpp>
#include <vector>

namespace sq {

class Scene;

// {"event":"button","path":…,"calls":["Behaviour.Operation",…],"argument":…|null,"rect":[x,y,w,h],
//  "shown":…,"interactable":…} per button, in scene order; the rectangle in screen pixels as laid out now.
std::vector<nlohmann::json> ListButtons(const Scene& scene);

}  // namespace sq
