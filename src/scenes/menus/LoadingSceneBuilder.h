#pragma once

namespace sq {

class Scene;

// "LoadingScene": the bar and its percentage while "MainMenu" is on its way.
void BuildLoadingScene(Scene& scene);

}  // namespace sq
