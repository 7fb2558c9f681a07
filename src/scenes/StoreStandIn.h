#pragma once

namespace sq {

class Scene;

// Small menu scenes around the store panel and the character carousel, so both can be played, traced and
// pictured on their own: a main panel with Play, the store, and a level selection with level 1 and 2; the
// alternative menu's player selection and an empty mission selection.
void BuildStoreMenuScene(Scene& scene);
void BuildCarouselMainMenu(Scene& scene);

}  // namespace sq
