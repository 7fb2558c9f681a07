#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameManager;

// Shows a fire effect at its Player object once the special attack's effect has been shown; scene data (an
// animation event, a timer) calls DestoyCars.
class Destroy : public Behaviour {
public:
    Ref<GameObject> Player;
    Ref<GameObject> destroycar;
    Ref<GameObject> Fire;
    Ref<GameManager> hud;  // the level's play controller, found when it starts

    Destroy();
    void Start() override;
    void DestoyCars();
};

}  // namespace sq
