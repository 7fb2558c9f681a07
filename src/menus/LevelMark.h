#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;

// Marks a level tile as won (below the highest unlocked level) or as the one to play next (that level), from
// the stored progress when the menu opens: the tile's look, never the level rule's business.
class LevelMark : public Behaviour {
public:
    int level = 0;
    Ref<GameObject> wonMark;
    Ref<GameObject> nextMark;
    void Start() override;
};

}  // namespace sq
