#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// The alternative menu's controller as far as the character selection reaches it: the screens it moves
// between.
class Menu : public Behaviour {
public:
    Ref<GameObject> MissionSelectionScreen;
    Ref<GameObject> PlayerSelectionScreen;
};

}  // namespace sq
