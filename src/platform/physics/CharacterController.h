#pragma once
#include "platform/physics/Collider.h"

namespace sq {

enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4
};

// A walking body: an upright capsule moved by sweeps against the world's solid colliders. It slides along
// walls, steps up kerbs no higher than `stepOffset`, stands on ground no steeper than `slopeLimit` and falls
// under gravity when nothing holds it. For triggers it counts as a moving collider.
class CharacterController : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.f;  // degrees
    float skinWidth = 0.02f;

    // Walks with this velocity (m/s) for the frame; its y is ignored and gravity is added by the body. Meant
    // to be called once per frame from Update. Returns isGrounded.
    bool SimpleMove(Vec3 velocity);
    // Moves by `motion` now, sliding along what it meets; no gravity of its own.
    unsigned Move(Vec3 motion);

    bool isGrounded() const { return grounded_; }
    // The velocity of the last move, m/s.
    Vec3 velocity() const { return velocity_; }
    unsigned collisionFlags() const { return flags_; }

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    Vec3 ShapeCenter() const override { return center; }
    void ShapeKey(float out[8]) const override;

private:
    struct Sweep;
    bool Cast(Vec3 from, Vec3 to, Sweep& hit) const;
    Vec3 SlideHorizontal(Vec3 from, Vec3 delta);
    Vec3 Recover(Vec3 at) const;
    float Radius() const;
    float HalfHeight() const;

    bool grounded_ = false;
    float fallSpeed_ = 0;
    Vec3 velocity_{0};
    unsigned flags_ = kCollidedNone;
};

}  // namespace sq
