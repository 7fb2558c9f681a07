#pragma once

namespace sq {

class Scene;

// A small alternative menu around the character carousel: its player selection and an empty mission
// selection.
void BuildCarouselMainMenu(Scene& scene);

}  // namespace sq
