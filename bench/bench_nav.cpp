// Navigation over the benchmark city: building its navmesh, and a crowd of 200 chasing a moving target,
// through our components and through DetourCrowd driven directly.
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "BenchCity.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MeshShapes.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/NavWorld.h"

namespace sq {
namespace {

constexpr float kStep = 1.f / 60;
// CrowdBare gives its crowd room for 256 agents and addresses them by index, so this must not
// exceed that.
constexpr int kAgents = 200;
// Both crowds run the same 20 s from the same start, so they see the same bunching around the target.
constexpr int kFrames = 1200;

void AddSource(Scene& s, MeshData mesh, NavArea area, Vec3 at) {
    GameObject& o = s.CreateGameObject(NavAreaName(area));
    o.transform().SetPosition(at);
    o.AddComponent<NavMeshSource>(std::make_shared<const MeshData>(std::move(mesh)), area);
}

void AddCity(Scene& s) {
    const BenchCity& city = BenchCity::Get();
    for (const BenchBox& r : city.roads())
        AddSource(s, MeshShapes::Plane({r.size.x, r.size.z}), NavArea::Road, r.center);
    for (const BenchBox& b : city.blocks())
        AddSource(s, MeshShapes::Plane({b.size.x, b.size.z}), NavArea::Walk, b.center);
    for (const BenchBox& b : city.buildings())
        AddSource(s, MeshShapes::Box(b.size), NavArea::NotWalkable, b.center);
}

// The chased target runs round the four streets nearest the centre at 5 m/s.
Vec3 TargetAt(int frame) {
    const float side = BenchCity::kStreetPitch, lap = 4 * side;
    // A lap is 160 m, or 32 s, so the 1200 frames of a run cover 100 m of it. Frame 600 is 50 m
    // along: the second test leaves d = 10 and gives (20, 0, -10).
    float d = std::fmod(frame * kStep * 5.f, lap);
    const float h = side / 2;
    if (d < side) return {-h + d, 0, -h};
    // Each failed test has already taken one side off d, so the order of these lines matters; the
    // last return takes off the third side itself.
    if ((d -= side) < side) return {h, 0, -h + d};
    if ((d -= side) < side) return {h - d, 0, h};
    return {-h, 0, h - (d - side)};
}

// The build before the loop fills the cache, so the cached variant can reuse it from its first
// iteration. The other variant empties the cache inside the timed loop and pays for a full build
// each time.
void NavMeshBuild(benchmark::State& state, bool cached) {
    Engine engine;
    engine.scenes().AddScene("City", AddCity);
    engine.Boot(0);
    NavWorld& nav = engine.scene().Service<NavWorld>();
    nav.Build();
    for (auto _ : state) {
        if (!cached) NavMeshCache::Clear();
        nav.Build();
    }
    state.counters["polygons"] = nav.polygonCount();
}
BENCHMARK_CAPTURE(NavMeshBuild, first, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(NavMeshBuild, cached, true)->Unit(benchmark::kMillisecond);

void CrowdOurs(benchmark::State& state) {
    Engine engine;
    engine.scenes().AddScene("City", [](Scene& s) {
        AddCity(s);
        for (Vec3 p : BenchCity::Get().StreetPoints(kAgents)) {
            GameObject& o = s.CreateGameObject("Enemy");
            o.transform().SetPosition(p);
            o.AddComponent<NavMeshAgent>();
        }
    });
    engine.Boot(0);
    NavWorld& nav = engine.scene().Service<NavWorld>();
    std::vector<NavMeshAgent*> agents = engine.scene().FindObjectsOfType<NavMeshAgent>();
    // The navmesh is built on the first navigation step, so one update is run before timing
    // starts.
    nav.Update(kStep);
    int frame = 0;
    for (auto _ : state) {
        const Vec3 target = TargetAt(frame++);
        for (NavMeshAgent* a : agents) a->SetDestination(target);
        nav.Update(kStep);
    }
    benchmark::DoNotOptimize(agents.front()->transform().position());
}

// The same crowd set up by hand: the same navmesh, avoidance, filters and agent settings, the same sliding of
// a target that moved a little, and the same write-back of positions and turns to plain objects.
void CrowdBare(benchmark::State& state) {
    Engine engine;
    engine.scenes().AddScene("City", AddCity);
    engine.Boot(0);
    Scene& scene = engine.scene();
    NavGeometry geometry;
    for (NavMeshSource* s : scene.FindObjectsOfType<NavMeshSource>()) geometry.Add(*s);
    const std::vector<uint8_t> tile = NavMeshBuilder::Build(geometry, NavBuildSettings{});
    // DT_TILE_FREE_DATA makes the mesh free the tile with dtFree, so the bytes are copied out of
    // the vector into memory from dtAlloc.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    std::memcpy(data, tile.data(), tile.size());
    dtNavMesh* mesh = dtAllocNavMesh();
    mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA);
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, 2048);
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(256, 2.f, mesh);
    const NavCrowdSettings tune;
    // Starting from the preset in slot 0 keeps Detour's defaults for the fields that are not set
    // here.
    dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
    avoid.velBias = tune.avoidanceVelocityBias;
    avoid.adaptiveDivs = static_cast<unsigned char>(tune.avoidanceDivisions);
    avoid.adaptiveRings = static_cast<unsigned char>(tune.avoidanceRings);
    avoid.adaptiveDepth = static_cast<unsigned char>(tune.avoidanceDepth);
    crowd->setObstacleAvoidanceParams(0, &avoid);
    crowd->getEditableFilter(0)->setIncludeFlags(kNavAllAreas);

    // Zeroing also selects avoidance preset 0 and filter 0, the two adjusted above.
    dtCrowdAgentParams p{};
    p.radius = 0.5f;
    p.height = 2.f;
    p.maxAcceleration = 8.f;
    p.maxSpeed = 3.5f;
    p.collisionQueryRange = p.radius * tune.collisionQueryRadii;
    p.pathOptimizationRange = p.radius * tune.pathOptimizationRadii;
    p.separationWeight = tune.separationWeight;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    std::vector<Transform*> objects;
    for (Vec3 at : BenchCity::Get().StreetPoints(kAgents)) {
        GameObject& o = scene.CreateGameObject("Enemy");
        o.transform().SetPosition(at);
        objects.push_back(&o.transform());
        // A new crowd fills its slots in order, so agent i and objects[i] belong together in the
        // loops below.
        crowd->addAgent(&at.x, &p);
    }
    const float extents[3] = {2, 2, 2};
    int frame = 0;
    for (auto _ : state) {
        Vec3 target = TargetAt(frame++), onMesh;
        dtPolyRef ref = 0;
        query->findNearestPoly(&target.x, extents, crowd->getFilter(0), &ref, &onMesh.x);
        for (int i = 0; i < kAgents; ++i) {
            dtCrowdAgent* ag = crowd->getEditableAgent(i);
            // The corridor is slid only when the agent has a valid path that still ends at its
            // target polygon and the new point is under 2 m away. These tests come before
            // moveTargetPosition because that call changes the corridor; its result counts only if
            // it ends within 1 cm of the wanted point on the ground plane (1e-4 is squared).
            if (ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
                ag->corridor.getLastPoly() == ag->targetRef && dtVdist(ag->targetPos, &onMesh.x) < 2.f &&
                ag->corridor.moveTargetPosition(&onMesh.x, query, crowd->getFilter(0)) &&
                dtVdist2DSqr(ag->corridor.getTarget(), &onMesh.x) < 1e-4f) {
                // The agent's own record must follow the corridor, or the last-polygon test above
                // could fail on a later frame.
                dtVcopy(ag->targetPos, &onMesh.x);
                ag->targetRef = ag->corridor.getLastPoly();
            } else {
                // A full path request; in the first frame every agent comes here, having no target
                // yet.
                crowd->requestMoveTarget(i, ref, &onMesh.x);
            }
        }
        crowd->update(kStep, nullptr);
        for (int i = 0; i < kAgents; ++i) {
            const dtCrowdAgent* ag = crowd->getAgent(i);
            objects[i]->SetPosition({ag->npos[0], ag->npos[1], ag->npos[2]});
            const Vec3 flat(ag->vel[0], 0, ag->vel[2]);
            // Below 0.01 m/s the direction means little, so the old facing stays. Turning is
            // capped at 120 degrees a second, 2 degrees a frame.
            if (glm::dot(flat, flat) > 1e-4f)
                objects[i]->SetRotation(
                    math::RotateTowards(objects[i]->rotation(), math::LookRotation(flat), 120.f * kStep));
        }
    }
    // The crowd and the query point into the mesh, so they go first; freeing the mesh also frees
    // the tile.
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

void CrowdUpdate200(benchmark::State& state, bool bare) {
    bare ? CrowdBare(state) : CrowdOurs(state);
}
// Every repetition calls the function anew, so each starts from frame 0 with a fresh crowd.
BENCHMARK_CAPTURE(CrowdUpdate200, ours, false)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFrames)
    ->Repetitions(3);
BENCHMARK_CAPTURE(CrowdUpdate200, bare, true)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFrames)
    ->Repetitions(3);

}  // namespace
}  // namespace sq
