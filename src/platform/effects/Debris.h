#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

// A piece flying off and lying about: it tumbles under gravity, bounces off and comes to rest on the still
// world (swept against static colliders; what moves, fighters included, it passes through), for `lifetime`
// seconds, then sinks out of sight over `sinkSeconds` and is removed, by `deadline()` at the latest. It moves
// itself rather than as a body of the physics world, so its contacts never reorder the world's own and a
// seeded game plays the same with pieces about or without.
class Debris : public Behaviour {
public:
    Vec3 velocity{0};     // metres a second
    Vec3 spin{0};         // degrees a second about each world axis
    float radius = 0.2f;  // of the sphere swept for it
    float lifetime = 3.f;
    float sinkSeconds = 1.f;
    float sinkDepth = 1.f;  // metres, enough to take it under the ground
    float bounce = 0.3f;    // share of the speed into a surface kept, out of it
    float grip = 0.6f;      // share of the speed along a surface kept at each touch

    float deadline() const { return born_ + lifetime + sinkSeconds; }
    bool resting() const { return resting_; }

    void Awake() override;
    void Update() override;

private:
    void Fly(float dt);

    float born_ = 0;
    bool resting_ = false;
};

}  // namespace sq
