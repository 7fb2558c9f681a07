#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/MeshData.h"

class btCollisionShape;
class btCollisionObject;

namespace sq {

class PhysicsWorld;
class Rigidbody;
class CharacterController;

// A shape in the physics world. As a Behaviour, `enabled` switches it: enabling adds it to the world,
// disabling (or deactivating its object) takes it out and ends its contacts without an Exit. Without a
// Rigidbody above it, a collider follows its Transform every step (static until code or an animation first
// moves it).
class Collider : public Behaviour {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger = false;

    // The nearest Rigidbody on this object or above it, if any.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape; empty at the object's position while the collider is not in the
    // world.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The Bullet shape for the given world scale, centred on the collider's own origin (`center` is applied
    // by the world); null with an error logged when the values are unusable.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    // Offset of the shape from the object's origin, in the object's local space.
    virtual Vec3 ShapeCenter() const { return Vec3(0); }
    // The values the shape is built from, so the world can notice when a designer changes one.
    virtual void ShapeKey(float out[8]) const = 0;
    // Logs once, until the shape is good again, and gives the null shape to return.
    std::unique_ptr<btCollisionShape> ReportBad(const std::string& what) const;
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class CharacterController;
    friend class ContactTracker;

    enum class Mode : uint8_t { Out, Static, Moved, Attached, BodyPart, Character };

    PhysicsWorld* world_ = nullptr;
    Mode mode_ = Mode::Out;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // null while the shape is a part of a body
    Rigidbody* body_ = nullptr;                  // the body this collider belongs to or moves with
    Behaviour* owner_ = nullptr;      // the Rigidbody or CharacterController whose group this is in
    Transform* transform_ = nullptr;  // this object's, kept while in the world
    Transform* parentSeen_ = nullptr;
    int slot_ = -1;       // index in the world's list
    int group_ = 0;       // a character's own group
    int partIndex_ = -1;  // child index in the body's compound
    float key_[8] = {};
    Vec3 scaleSeen_{1};
    Mat4 poseSeen_{1.f};
    uint32_t poseStampSeen_ = 0;
    bool trigger_ = false;  // isTrigger as the world last saw it
    bool movedByCode_ = false;
    mutable bool badLogged_ = false;
};

}  // namespace sq
