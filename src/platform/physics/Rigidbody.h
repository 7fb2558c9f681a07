#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class btRigidBody;
class btCompoundShape;

namespace sq {

class Collider;
class PhysicsWorld;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : unsigned {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// A body simulated by the physics world. Every solid collider on its object and below it (down to the next
// Rigidbody) makes up its shape. A kinematic body follows its Transform; a dynamic one writes its pose back
// to the Transform after every step. A body that turns dynamic keeps the velocity of its last kinematic
// motion.
class Rigidbody : public Behaviour {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float kilograms);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    // Linear and angular damping per second (0 = none).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    unsigned constraints() const { return constraints_; }
    void SetConstraints(unsigned freeze);

    // m/s.
    Vec3 velocity() const;
    void SetVelocity(Vec3 v);
    // Degrees per second about each world axis.
    Vec3 angularVelocity() const;
    void SetAngularVelocity(Vec3 degreesPerSecond);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Moves the body to the pose at the next step (a kinematic body sweeps there; a dynamic one is placed
    // there).
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    bool Usable(Vec3 v, const char* what) const;
    void ApplySettings();

    float mass_ = 1.f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    unsigned constraints_ = kFreezeNone;
    Vec3 velocity_{0};  // kept while the body is out of the world
    Vec3 angularVelocity_{0};
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> parts_;  // in the compound's child order
    int slot_ = -1;
    int group_ = 0;
    bool partsDirty_ = true;
    bool kinematicInWorld_ = false;  // the mode the Bullet body is in
    Vec3 posSeen_{0};                // pose read from or written to the Transform at the last step
    Quat rotSeen_{1, 0, 0, 0};
    Vec3 preStepVelocity_{0};
    Vec3 kinematicVelocity_{0};
    Vec3 kinematicAngular_{0};
    double kinematicSeenAt_ = 0;  // game time of the frame whose pose posSeen_ is
};

}  // namespace sq
