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

// --list-labels: every label on screen with text, so a script can check that none is too small or spills:
// {"event":"label","path":…,"text":…,"rect":[x,y,w,h],"parent":[x,y,w,h]|null,"size":pixels a line,
//  "extent":[w,h]|null}; `extent` is the space the wrapped text takes, measured with the window's fonts
// (null without a window).
std::vector<nlohmann::json> ListLabels(const Scene& scene);

}  // namespace sq
