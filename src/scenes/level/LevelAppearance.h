#pragma once
// What a level looks like beyond the city itself: the enemies' outfits, the fountain statue's look, the road
// surface and the mission sky, each chosen when the level opens. The looks are designer data in
// assets/appearance.json.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;
class Scene;

// Whether assets/appearance.json could be read (after one error naming the file and field when it could not):
// a level does not open without its looks.
bool LevelAppearanceReadable();

// The road surface's colours of a level (1–40), as the level paints its roads: asphalt and line; the first
// road's outside that range, and grey when the looks cannot be read.
struct RoadColours {
    Vec3 asphalt{0.25f, 0.25f, 0.27f}, line{0.9f, 0.9f, 0.85f};
};
RoadColours RoadColoursOf(int level);

// The mission sky's object. Made before the play controller, so the controller's sky of a level 1 to 20 is
// the one in force and later levels keep the mission's.
GameObject& BuildMissionSky(Scene& scene);

// Outfits on the enemy templates (their copies take them as they start), the surface on every road piece
// under `city`, and the fountain statue at `fountainTop`.
void DressLevel(Scene& scene, const std::vector<Ref<GameObject>>& enemyTemplates, GameObject& city,
                Vec3 fountainTop);

}  // namespace sq
