#pragma once

namespace sq {

class Scene;

// The level: the city, the eight playable monsters under their holder, the five enemy templates, the effects,
// the cameras, the HUD and panels, and the play controller, spawner and tutorial wired together. The same
// scene serves every level; the spawner fills it from the level record when it opens.
void BuildGameplay(Scene& scene);

}  // namespace sq
