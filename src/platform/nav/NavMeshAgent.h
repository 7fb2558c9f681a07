#pragma once
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/nav/NavArea.h"

namespace sq {

class NavWorld;

// Walks its object over the navmesh as one agent of the scene's crowd. The crowd moves the object after
// Update; a move made by code in between is taken as a teleport. A disabled agent leaves the crowd and holds
// its place, and rejoins where its object stands when enabled again.
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent() = default;
    // A copy takes the settings and the destination; it joins the crowd on its own.
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float speed = 3.5f;            // m/s
    float acceleration = 8.f;      // m/s²
    float angularSpeed = 120.f;    // degrees per second
    float stoppingDistance = 0.f;  // metres short of the destination where the agent halts
    float radius = 0.5f;
    float height = 2.f;
    float baseOffset = 0.f;  // the object's pivot above the mesh surface
    bool updateRotation = true;
    int areaMask = kNavAllAreas;

    // Heads for the nearest point of the navmesh to `target`; false when the mesh has none for this agent's
    // areas.
    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    void ResetPath();

    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    void Stop() { SetStopped(true); }
    void Resume() { SetStopped(false); }

    // Moves the object and its agent to the nearest navmesh point to `position`.
    bool Warp(Vec3 position);

    Vec3 velocity() const;
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;
    bool ValidSettings() const;
    // The scene's navigation, built; null (and an error) when `point` is not a finite number.
    NavWorld* WorldFor(Vec3 point, const char* operation);

    // Runtime state, never copied.
    NavWorld* world_ = nullptr;
    int crowdIndex_ = -1;
    Vec3 placed_{0, 0, 0};   // where the crowd last put the object
    Vec3 triedAt_{0, 0, 0};  // where joining last failed, so it is retried only after a move
    bool triedJoin_ = false;
    bool offMeshReported_ = false;
    bool badSettingsReported_ = false;
    bool needsRequest_ = false;
    bool held_ = false;  // within stoppingDistance: the crowd target is dropped but the destination is kept
    uint64_t destinationRef_ = 0;

    bool hasDestination_ = false;
    Vec3 destination_{0, 0, 0};
    bool stopped_ = false;
};

}  // namespace sq
