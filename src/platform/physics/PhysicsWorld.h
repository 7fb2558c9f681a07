#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/MeshData.h"
#include "platform/core/Scene.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/DebugLine.h"
#include "platform/physics/MeshShapeCache.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;

namespace sq {

class Collider;
class PairCache;
class Rigidbody;
class CharacterController;

// The scene's Bullet world. Colliders and bodies add themselves when enabled. Step() runs one physics step:
// poses are read from the Transforms, Bullet steps once, dynamic bodies write their poses back, then the
// contact callbacks of the step run.
class PhysicsWorld : public SceneService {
public:
    static constexpr float kGravity = -9.81f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Step(float dt);
    Vec3 gravity() const { return gravity_; }
    void SetGravity(Vec3 g);

    // Queries; layerMask bits are GameObject layers. The ray's direction need not be unit length.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask = -1,
                 bool queryTriggers = true) const;
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                    int layerMask = -1, bool queryTriggers = true) const;
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, int layerMask = -1,
                                         bool queryTriggers = true) const;

    // Segments outlining every collider in the world, and this frame's probe lines, for the debug view.
    void DebugLines(std::vector<DebugLine>& out) const;
    void AddProbeLine(const DebugLine& line);
    static constexpr size_t kMaxLinesPerMesh = 4096;

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // Physics-layer side.
    void Add(Collider& c);
    void Remove(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    Bounds BoundsOf(const Collider& c) const;
    MeshShapeCache& meshes() { return meshes_; }
    btDiscreteDynamicsWorld& bullet() const { return *world_; }
    // The collider behind a Bullet object (and the compound child index reported with it).
    static Collider* ColliderOf(const btCollisionObject* object, int part);
    static const btCollisionObject* ObjectOf(const Collider& c);
    static Vec3 VelocityOf(const Collider& c);
    // Bullet pose of a collider's shape from its Transform now.
    static void ShapePose(const Collider& c, Vec3& position, Quat& rotation);

    // Bits kept in each Bullet object's user index, read by the pair filter.
    enum Flags : int { kTrigger = 1, kMoving = 2, kDynamic = 4, kBody = 8, kCharacter = 16 };

private:
    void Insert(Collider& c);
    void Extract(Collider& c);
    void Regroup(Collider& c);
    bool Rebuild(Collider& c);
    static void SeePose(Collider& c);
    void InsertBody(Rigidbody& b);
    void ExtractBody(Rigidbody& b);
    void RebuildParts(Rigidbody& b);
    void Sync(float dt);
    void SyncBody(Rigidbody& b, float dt);
    void WriteBack();
    void Gather();
    int NextGroup() { return ++groupCounter_; }

    Scene& scene_;
    Vec3 gravity_{0, kGravity, 0};
    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<PairCache> pairs_;  // outlives the broadphase, which uses it
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    MeshShapeCache meshes_;
    ContactTracker tracker_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> dead_;
    uint64_t destroysSeen_ = 0;  // the scene's destroyRequests() at the last look for marked colliders
    int groupCounter_ = 0;
    bool regroupAll_ = false;
    std::vector<DebugLine> probeLines_;  // drawn during the frame they were added in
    uint64_t probeFrame_ = 0;
};

}  // namespace sq
