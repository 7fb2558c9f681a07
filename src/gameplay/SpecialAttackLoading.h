#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameManager;
class Image;

// The recharge cover over the special-attack button: full at a press, draining by a set fraction each frame.
class SpecialAttackLoading : public Behaviour {
public:
    Ref<Image> loadingCover;
    Ref<GameManager> hud;

    void Start() override;
    void Update() override;
};

}  // namespace sq
