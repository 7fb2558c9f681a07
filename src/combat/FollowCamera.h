#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sq {

// The view of the level: behind and above the monster's "Camera" pivot (which the look pad tilts), eased
// toward that spot every frame, and pulled in before a wall so it never looks out from inside a building, or
// before a tree's crown or a lamp's head so neither hides the fight.
class FollowCamera : public Behaviour {
public:
    Ref<Transform> pivot;         // the player's child named "Camera"; found by tag when missing
    Vec3 offset{0, 1.4f, -7.5f};  // from the pivot, in its frame
    float lookAhead = 2.5f;       // metres ahead of the pivot that the view aims at
    float sharpness = 10.f;       // how quickly it catches up (per second)
    float wallMargin = 0.4f;

    // The layer of the player's own parts, which the view looks past: its sweep toward the wanted spot must
    // meet the walls and the ground behind the monster, not the monster.
    static constexpr int kPlayerLayer = 8;
    // The layer of what the view may not sit in but the fighters pass under: tree crowns, lamp heads. Their
    // volumes are triggers on this layer, part of the view's sweep and of nothing else.
    static constexpr int kViewBlockerLayer = 9;

    void LateUpdate() override;

private:
    bool placed_ = false;
};

}  // namespace sq
