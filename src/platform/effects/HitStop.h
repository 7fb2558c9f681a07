#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// A hit stop: a model's parts hold the pose they are seen in for a few frames, while the model itself still
// moves and its animation, hit windows and physics run on underneath (so a stop changes nothing but the
// picture). Frames, not seconds: a stop lasts as long at any speed of the game clock.
class HitStop : public Behaviour {
public:
    // Stops `model` for the next `frames` drawn frames; a stop under way is lengthened, never shortened.
    static void Freeze(GameObject& model, int frames);

    int framesLeft() const { return framesLeft_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void Hold();
    void Release();

    int framesLeft_ = 0;  // frames still to be drawn held
    bool held_ = false;
};

}  // namespace sq
