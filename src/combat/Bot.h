#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace sq {

class Image;

// Plays the level as a player at the keyboard would: it only presses keys and moves the mouse (the same
// inputs the keyboard control and the action buttons' keys read), decided from what a player sees — where the
// enemies are, which of them still stand, the health bar, the special button's cover. It walks the streets to
// the nearest enemy, turns to face it, punches and kicks, slams when a crowd is close, and backs off when its
// health runs low.
class Bot : public Behaviour {
public:
    Ref<Image> healthBar;  // the HUD's health bar: the bot reads it as a player does
    Ref<GameObject> specialCover;
    float reach = 2.0f;        // metres from the enemy at which fists land
    float lowHealth = 0.2f;    // fraction of the bar below which it backs off for a while
    float turnPerFrame = 9.f;  // degrees

    void LateUpdate() override;

private:
    GameObject* NearestEnemy(Vec3 from, int& closeCount) const;
    Vec3 Waypoint(Vec3 from, Vec3 to);
    void Hold(KeyCode key, bool down);
    void Tap(KeyCode key);

    std::vector<KeyCode> held_;
    std::vector<KeyCode> releaseNext_;
    std::vector<Vec3> path_;
    double pathTime_ = -1;
    double nextBlow_ = 0;
    double retreatUntil_ = 0;
    int blow_ = 0;
};

}  // namespace sq
