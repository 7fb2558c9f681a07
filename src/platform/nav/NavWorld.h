#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavArea.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavCrowdSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace sq {

class NavMeshAgent;

// The scene's navmesh and its crowd of agents. The navmesh is built once, from every active NavMeshSource, at
// the first navigation update or query (or on Build); the same geometry loaded again comes from the process's
// cache.
class NavWorld : public SceneService {
public:
    explicit NavWorld(Scene& scene);
    ~NavWorld() override;
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    NavBuildSettings settings;       // read by Build
    NavCrowdSettings crowdSettings;  // read by Build, and every frame for the ranges

    // (Re)builds the navmesh; agents rejoin at their objects' positions on the next update.
    void Build();
    bool isBuilt() const { return built_; }
    bool isEmpty() const { return !query_; }
    bool builtFromCache() const { return fromCache_; }
    int polygonCount() const { return polygons_; }
    // The outline of every polygon, for the debug view: segments in world space (roads and walkways apart).
    struct DebugEdge {
        Vec3 from, to;
        bool road;
    };
    void DebugEdges(std::vector<DebugEdge>& out);

    // Step 6 of the frame: agents take code moves of their objects, the crowd steps, objects follow the
    // agents.
    void Update(float deltaTime);

    // The nearest point of the navmesh within maxDistance of `point`.
    bool SamplePosition(Vec3 point, float maxDistance, Vec3& out, int areaMask = kNavAllAreas);
    // Walks the surface from `from` toward `to`; true when an edge of the mesh stops it, at `hit`.
    bool Raycast(Vec3 from, Vec3 to, Vec3& hit, int areaMask = kNavAllAreas);
    // The corners of the shortest path, `from` and the reached end included; false when no path starts.
    bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, int areaMask = kNavAllAreas);

    int agentCount() const { return static_cast<int>(agents_.size()); }

private:
    friend class NavMeshAgent;
    struct MeshDeleter {
        void operator()(dtNavMesh* p) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* p) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* p) const;
    };

    void EnsureBuilt() {
        if (!built_) Build();
    }
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    // Nearest polygon to `p` within the box of half size `extents` that the mask admits; 0 when none.
    uint64_t Nearest(Vec3 p, Vec3 extents, int areaMask, Vec3& out) const;
    // Tries ever larger boxes, for destinations that may lie inside a building or off the city's edge.
    uint64_t NearestFar(Vec3 p, int areaMask, Vec3& out) const;
    // Where the agent should head for when sent to `p`.
    uint64_t Destination(Vec3 p, const NavMeshAgent& agent, Vec3& out);
    uint64_t DestinationFor(Vec3 p, const NavMeshAgent& agent, Vec3& out) const;

    void MakeCrowd(int capacity);
    bool Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void Teleport(NavMeshAgent& agent, Vec3 position);
    void PushParams(NavMeshAgent& agent);
    bool Params(NavMeshAgent& agent, dtCrowdAgentParams& out);
    void Steer(NavMeshAgent& agent);
    void Follow(NavMeshAgent& agent, float deltaTime);
    // Path length left: along the agent's next corners, then straight to its target.
    static float Remaining(const dtCrowdAgent& agent);

    Scene& scene_;
    bool built_ = false;
    bool fromCache_ = false;
    int polygons_ = 0;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    int crowdCapacity_ = 0;
    std::vector<NavMeshAgent*> agents_;
    struct DestinationQuery {
        Vec3 asked{0, 0, 0};
        int areaMask = 0;
        float radius = 0;
        Vec3 found{0, 0, 0};
        uint64_t ref = 0;
    };
    DestinationQuery lastDestination_;
};

}  // namespace sq
