/*
 * Owns a scene's navmesh, a query object and a Detour crowd, and keeps the scene's agents in step
 * with them. Build gathers the sources, takes the tile from the cache or has it built, and creates
 * the three Detour objects. Each Update lets agents join or teleport, pushes their settings and
 * targets, steps the crowd once, and copies the results back to the objects. The link between the
 * two sides is the agent's crowdIndex_, valid only for the current crowd, along with flags such as
 * needsRequest_ and held_. The point, ray and path queries work on the mesh directly, without the
 * crowd.
 */
#include "platform/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavMeshSource.h"

namespace sq {
namespace {

// Limits the nodes one search may open; a search that runs out gives a partial path.
constexpr int kQueryNodes = 2048;
constexpr int kFirstCrowdCapacity = 64;
// Cars are the widest agents; the crowd sizes its neighbour grid and its snapping box by this.
constexpr float kMaxAgentRadius = 2.f;
// A target that moved less than this since the last request slides along the mesh instead of a new path
// search, which keeps a chasing crowd from replanning every frame.
constexpr float kSlideTargetDistance = 2.f;
constexpr int kMaxPathPolys = 256;
// Metres of slack, used both to call an agent arrived and to push goals a little further from an
// edge than strictly needed.
constexpr float kArrived = 0.05f;

Vec3 ToVec(const float* p) {
    return {p[0], p[1], p[2]};
}

// Works because the builder stores each polygon's area bit as its flags. A mask of 0 matches no
// polygon.
dtQueryFilter Filter(int areaMask) {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & kNavAllAreas));
    f.setExcludeFlags(0);
    return f;
}

}  // namespace

// The crowd keeps only the next few corners. If the last one is not the path's end, a straight
// line to the target stands in for the rest, so the result can be too short on a winding path.
// Corners 3 m and 4 m apart with the target 5 m beyond give 12.
float NavWorld::Remaining(const dtCrowdAgent& ag) {
    float d = 0;
    const float* prev = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
        d += dtVdist(prev, &ag.cornerVerts[i * 3]);
        prev = &ag.cornerVerts[i * 3];
    }
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        d += dtVdist(prev, ag.targetPos);
    return d;
}

void NavWorld::MeshDeleter::operator()(dtNavMesh* p) const {
    dtFreeNavMesh(p);
}
void NavWorld::QueryDeleter::operator()(dtNavMeshQuery* p) const {
    dtFreeNavMeshQuery(p);
}
void NavWorld::CrowdDeleter::operator()(dtCrowd* p) const {
    dtFreeCrowd(p);
}

NavWorld::NavWorld(Scene& scene) : scene_(scene) {}

// An agent may outlive the world, so its back pointer and its index are cleared here.
NavWorld::~NavWorld() {
    for (NavMeshAgent* a : agents_) {
        a->world_ = nullptr;
        a->crowdIndex_ = -1;
    }
}

// Can run again for a rebuild: the old state goes first, and agents rejoin in Update. built_ is
// set ahead of the early returns, so a failed build counts as built too.
void NavWorld::Build() {
    built_ = true;
    fromCache_ = false;
    // The remembered answer holds a polygon reference into the old mesh.
    lastDestination_ = {};
    polygons_ = 0;
    // Crowd and query point into the mesh, so they are released before it.
    crowd_.reset();
    query_.reset();
    mesh_.reset();
    for (NavMeshAgent* a : agents_) {
        a->crowdIndex_ = -1;
        // An agent that stood off the old mesh gets a try on the new one without having to move.
        a->triedJoin_ = false;
        a->needsRequest_ = a->hasDestination_;
    }

    NavGeometry geometry;
    for (NavMeshSource* s : scene_.FindObjectsOfType<NavMeshSource>())
        if (s->enabled()) geometry.Add(*s);
    if (!geometry.HasWalkable())
        return Log::Error("navigation: scene '{}' has no walkable geometry; its agents stand still",
                          scene_.name());

    // The key takes in the settings as well as the geometry, since both shape the tile.
    const uint64_t key = geometry.Hash(settings);
    NavMeshCache::Tile tile = NavMeshCache::Find(key);
    fromCache_ = tile != nullptr;
    if (!tile) {
        auto built = NavMeshBuilder::Build(geometry, settings);
        if (built.empty())
            return Log::Error(
                "navigation: no walkable polygons came out of scene '{}'; its agents stand still",
                scene_.name());
        tile = std::make_shared<const std::vector<uint8_t>>(std::move(built));
        NavMeshCache::Store(key, tile);
    }

    // Detour writes its links into the tile, so every navmesh gets its own copy of the cached bytes.
    const int size = static_cast<int>(tile->size());
    auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
    std::memcpy(data, tile->data(), tile->size());
    mesh_.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the bytes once init succeeds and frees them itself,
    // which is why they come from dtAlloc.
    if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        if (mesh_) dtFree(data);
        mesh_.reset();
        return Log::Error("navigation: Detour could not load the navmesh of scene '{}'", scene_.name());
    }
    query_.reset(dtAllocNavMeshQuery());
    query_->init(mesh_.get(), kQueryNodes);
    // The cast picks the public const overload of getTile. The builder produces a single tile, at
    // index 0.
    polygons_ = static_cast<const dtNavMesh&>(*mesh_).getTile(0)->header->polyCount;
    // Doubles until everyone fits: 100 agents give 128.
    int capacity = kFirstCrowdCapacity;
    while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
    MakeCrowd(capacity);
}

// Replaces the crowd, which makes all earlier agent indices meaningless; the caller has to add the
// agents again.
void NavWorld::MakeCrowd(int capacity) {
    crowd_.reset(dtAllocCrowd());
    crowd_->init(capacity, kMaxAgentRadius, mesh_.get());
    crowdCapacity_ = capacity;
    // init gives all eight avoidance slots the same parameters; agents use slot 0.
    dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(0);
    p.velBias = crowdSettings.avoidanceVelocityBias;
    p.adaptiveDivs = static_cast<unsigned char>(crowdSettings.avoidanceDivisions);
    p.adaptiveRings = static_cast<unsigned char>(crowdSettings.avoidanceRings);
    p.adaptiveDepth = static_cast<unsigned char>(crowdSettings.avoidanceDepth);
    crowd_->setObstacleAvoidanceParams(0, &p);
    // One filter per possible area mask, stored at the mask's own value, so Params can use the
    // mask as the filter index. kNavAllAreas must therefore stay below Detour's number of crowd
    // filters.
    for (int mask = 0; mask <= kNavAllAreas; ++mask) *crowd_->getEditableFilter(mask) = Filter(mask);
}

// Only lists the agent; it enters the crowd through Join.
void NavWorld::Register(NavMeshAgent& agent) {
    agent.world_ = this;
    agents_.push_back(&agent);
}

void NavWorld::Unregister(NavMeshAgent& agent) {
    Leave(agent);
    std::erase(agents_, &agent);
    agent.world_ = nullptr;
}

// `extents` are half sizes of the search box. Detour reports success with a zero reference when
// the box holds nothing, hence both tests. Returns 0 and leaves `out` alone in that case.
uint64_t NavWorld::Nearest(Vec3 p, Vec3 extents, int areaMask, Vec3& out) const {
    if (!query_) return 0;
    dtQueryFilter filter = Filter(areaMask);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&p.x, &extents.x, &filter, &ref, nearest)) || !ref) return 0;
    out = ToVec(nearest);
    return ref;
}

// Growing boxes keep the usual near search cheap. With the mesh starting 20 m away along x, the 2
// and 8 m boxes find nothing and the 32 m box does. Past the last box the answer is 0.
uint64_t NavWorld::NearestFar(Vec3 p, int areaMask, Vec3& out) const {
    for (float reach : {2.f, 8.f, 32.f, 128.f}) {
        Vec3 extents(reach, std::max(reach, settings.agentHeight), reach);
        if (uint64_t ref = Nearest(p, extents, areaMask, out)) return ref;
    }
    return 0;
}

uint64_t NavWorld::Destination(Vec3 p, const NavMeshAgent& agent, Vec3& out) {
    // A pack chasing the player asks for the same point many times a frame.
    DestinationQuery& last = lastDestination_;
    // Everything the answer depends on is compared, radius included, because DestinationFor shifts
    // goals by it. A failed lookup has a zero ref and is searched again.
    if (last.ref && last.asked == p && last.areaMask == agent.areaMask && last.radius == agent.radius) {
        out = last.found;
        return last.ref;
    }
    uint64_t ref = DestinationFor(p, agent, out);
    last = {p, agent.areaMask, agent.radius, out, ref};
    return ref;
}

uint64_t NavWorld::DestinationFor(Vec3 p, const NavMeshAgent& agent, Vec3& out) const {
    uint64_t ref = NearestFar(p, agent.areaMask, out);
    if (!ref || !(agent.radius > 0)) return ref;
    // The crowd keeps an agent its radius away from the mesh's edges, so a goal nearer than that to an edge
    // could never be reached: the agent would hover around it. Move such a goal in from the edge.
    dtQueryFilter filter = Filter(agent.areaMask);
    float distance = 0, wall[3], away[3];
    // The search reaches only as far as the radius, so a distance of at least that means no edge
    // is too close and the goal stands.
    if (dtStatusFailed(query_->findDistanceToWall(static_cast<dtPolyRef>(ref), &out.x, agent.radius, &filter,
                                                  &distance, wall, away)) ||
        distance >= agent.radius)
        return ref;
    // On the edge itself Detour gives no direction: go on away from where the goal was asked for.
    Vec3 inward = ToVec(away);
    if (distance < 1e-3f || !math::IsFinite(inward)) {
        // A goal asked for outside the mesh was snapped onto its edge, so the line from the asked
        // point to the snapped one leads inward. If the two coincide there is no direction to use,
        // and the goal stays.
        inward = Vec3(out.x - p.x, 0, out.z - p.z);
        if (glm::dot(inward, inward) < 1e-6f) return ref;
        inward = glm::normalize(inward);
    }
    Vec3 inside;
    // With radius 0.5 and an edge 0.2 m away, the goal moves 0.35 m and ends 0.55 m from that
    // edge.
    const Vec3 pushed = out + inward * (agent.radius - distance + kArrived);
    // The box is narrow sideways so the goal cannot snap somewhere else, and tall enough for
    // slopes. If the push leaves the mesh, as in a tight passage, the original goal is kept.
    if (uint64_t r =
            Nearest(pushed, Vec3(kArrived, settings.agentHeight, kArrived), agent.areaMask, inside)) {
        out = inside;
        return r;
    }
    return ref;
}

bool NavWorld::Join(NavMeshAgent& agent) {
    if (!crowd_) return false;
    Transform& t = agent.transform();
    const Vec3 at = t.position();
    Vec3 onMesh;
    // baseOffset is taken off first, because the mesh lies below the object's pivot by that much.
    const uint64_t ref = Nearest(at - Vec3(0, agent.baseOffset, 0), Vec3(2.f, settings.agentHeight, 2.f),
                                 agent.areaMask, onMesh);
    if (!ref) {
        // Reported once until the agent has joined again; triedAt_ lets Update skip it while it
        // stays put.
        if (!agent.offMeshReported_)
            Log::Error("'{}': placed off the navigation mesh at ({:.2f}, {:.2f}, {:.2f}); it stands still",
                       agent.gameObject().name, at.x, at.y, at.z);
        agent.offMeshReported_ = true;
        agent.triedJoin_ = true;
        agent.triedAt_ = at;
        return false;
    }
    // Bad settings are reported and the agent stands: it has had no good values to keep.
    dtCrowdAgentParams params{};
    // Params leaves the struct zeroed when it refuses, so the agent has no speed. Filter 0 would
    // match no polygon and addAgent could not place it, hence all areas.
    if (!Params(agent, params)) params.queryFilterType = static_cast<unsigned char>(kNavAllAreas);
    int index = crowd_->addAgent(&onMesh.x, &params);
    if (index < 0) {
        // Full: a crowd cannot grow, so a bigger one takes everybody over where they stand.
        struct Member {
            NavMeshAgent* agent;
            Vec3 at;
            dtCrowdAgentParams params;
        };
        // Positions and params are copied out first, because MakeCrowd destroys the crowd they
        // live in. Paths are not carried over, so needsRequest_ has them asked for again.
        std::vector<Member> members;
        for (NavMeshAgent* a : agents_) {
            if (a->crowdIndex_ < 0) continue;
            const dtCrowdAgent* ag = crowd_->getAgent(a->crowdIndex_);
            members.push_back({a, ToVec(ag->npos), ag->params});
        }
        MakeCrowd(crowdCapacity_ * 2);
        for (auto& [a, pos, p] : members) {
            a->crowdIndex_ = crowd_->addAgent(&pos.x, &p);
            a->needsRequest_ = a->hasDestination_;
            a->held_ = false;
        }
        index = crowd_->addAgent(&onMesh.x, &params);
        if (index < 0) return false;
    }
    agent.crowdIndex_ = index;
    agent.offMeshReported_ = false;
    agent.triedJoin_ = false;
    agent.held_ = false;
    // Records the object's own position, not the snapped one; otherwise the next Update would see
    // a difference and teleport it.
    agent.placed_ = at;
    agent.needsRequest_ = agent.hasDestination_;
    return true;
}

// Does nothing for an agent outside the crowd, so callers need not check first.
void NavWorld::Leave(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
}

// Leaving and rejoining drops the old path and velocity. If the new place is off the mesh, the
// agent stays out of the crowd.
void NavWorld::Teleport(NavMeshAgent& agent, Vec3 position) {
    Leave(agent);
    agent.transform().SetPosition(position);
    agent.triedJoin_ = false;
    Join(agent);
}

// The settings are public fields and the crowd holds its own copy, so they are pushed again each
// frame. A refused set leaves the crowd's last values in force.
void NavWorld::PushParams(NavMeshAgent& agent) {
    dtCrowdAgentParams p;
    if (!Params(agent, p)) return;
    // Braking in time to halt at stoppingDistance: the crowd itself slows down only within two radii of its
    // target, too late for a fast car, which then overshoots and circles its goal.
    const dtCrowdAgent& ag = *crowd_->getAgent(agent.crowdIndex_);
    if (!agent.held_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
        // From v = sqrt(2ad), the highest speed that still stops within d. At 8 m/s² with 1 m left
        // that is 4 m/s, so a top speed of 3.5 still holds; with 0.25 m left it is 2 m/s.
        const float left = std::max(0.f, Remaining(ag) - agent.stoppingDistance);
        p.maxSpeed = std::min(p.maxSpeed, std::sqrt(2.f * p.maxAcceleration * left));
    }
    crowd_->updateAgentParameters(agent.crowdIndex_, &p);
}

bool NavWorld::Params(NavMeshAgent& agent, dtCrowdAgentParams& p) {
    if (!agent.ValidSettings()) {
        // Reported once per bad spell: good values clear the flag.
        if (!agent.badSettingsReported_)
            Log::Error(
                "'{}': agent speed, acceleration, radius or height is negative or not a finite number; the "
                "last good values stay",
                agent.gameObject().name);
        agent.badSettingsReported_ = true;
        return false;
    }
    agent.badSettingsReported_ = false;
    p = {};
    p.radius = agent.radius;
    p.height = agent.height;
    p.maxAcceleration = agent.acceleration;
    p.maxSpeed = agent.speed;
    p.collisionQueryRange = agent.radius * crowdSettings.collisionQueryRadii;
    p.pathOptimizationRange = agent.radius * crowdSettings.pathOptimizationRadii;
    p.separationWeight = crowdSettings.separationWeight;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType = static_cast<unsigned char>(agent.areaMask & kNavAllAreas);
    p.userData = &agent;
    return true;
}

// Turns the stored destination into a crowd target. The flag is cleared even for a stopped agent,
// which is then not steered until something raises it again.
void NavWorld::Steer(NavMeshAgent& agent) {
    agent.needsRequest_ = false;
    if (!agent.hasDestination_ || agent.stopped_) return;
    const int index = agent.crowdIndex_;
    dtCrowdAgent* ag = crowd_->getEditableAgent(index);
    const Vec3 goal = agent.destination_;
    // Already close enough in a straight line: the target is dropped once, and held_ remembers
    // that.
    if (agent.stoppingDistance > 0 && math::Distance(ToVec(ag->npos), goal) <= agent.stoppingDistance) {
        if (!agent.held_) crowd_->resetMoveTarget(index);
        agent.held_ = true;
        return;
    }
    agent.held_ = false;
    // Sliding is tried only when the current path is valid and really ends at its target, since a
    // partial path has no goal to slide.
    if (ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->targetRef &&
        ag->corridor.getLastPoly() == ag->targetRef &&
        math::Distance(ToVec(ag->targetPos), goal) < kSlideTargetDistance &&
        ag->corridor.moveTargetPosition(&goal.x, query_.get(),
                                        crowd_->getFilter(ag->params.queryFilterType))) {
        const float* reached = ag->corridor.getTarget();
        // A wall can stop the slide short. Only a result within 1 cm of the goal, measured flat,
        // is accepted; anything else falls through to a full request.
        if (dtVdist2DSqr(reached, &goal.x) < 1e-4f) {
            // Keeps the crowd's target in line with the corridor, because Remaining and the next
            // slide measure from it.
            dtVcopy(ag->targetPos, &goal.x);
            ag->targetRef = ag->corridor.getLastPoly();
            return;
        }
    }
    crowd_->requestMoveTarget(index, static_cast<dtPolyRef>(agent.destinationRef_), &goal.x);
}

void NavWorld::Follow(NavMeshAgent& agent, float deltaTime) {
    const dtCrowdAgent* ag = crowd_->getAgent(agent.crowdIndex_);
    Transform& t = agent.transform();
    const Vec3 p(ag->npos[0], ag->npos[1] + agent.baseOffset, ag->npos[2]);
    // placed_ must match what was written, since Update takes a difference for a teleport. A
    // standing agent's transform is left untouched.
    if (p != agent.placed_) {
        t.SetPosition(p);
        agent.placed_ = p;
    }
    const Vec3 flat(ag->vel[0], 0, ag->vel[2]);
    // Below 1 cm/s the direction is mostly noise, so the heading stays. At 120 degrees per second,
    // a 1/60 s frame turns by up to 2 degrees.
    if (agent.updateRotation && glm::dot(flat, flat) > 1e-4f && math::IsFinite(agent.angularSpeed))
        t.SetRotation(
            math::RotateTowards(t.rotation(), math::LookRotation(flat), agent.angularSpeed * deltaTime));
    // Steer tests the straight line when a request comes in; this tests the path length while
    // walking. The braking in PushParams makes the last bit ever slower, so kArrived ends it.
    if (agent.stoppingDistance > 0 && !agent.held_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        Remaining(*ag) <= agent.stoppingDistance + kArrived) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        agent.held_ = true;
    }
}

void NavWorld::Update(float deltaTime) {
    EnsureBuilt();
    // The negated comparison also turns away a NaN time step.
    if (!crowd_ || !(deltaTime > 0)) return;
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent& a = *agents_[i];
        const Vec3 at = a.transform().position();
        if (a.crowdIndex_ < 0) {
            if (a.triedJoin_ && at == a.triedAt_) continue;
            // Join may replace the crowd and renumber its members, so an index must not be held
            // across this call.
            if (!Join(a)) continue;
        } else if (glm::dot(at - a.placed_, at - a.placed_) > 1e-8f) {
            Teleport(a, at);
            if (a.crowdIndex_ < 0) continue;
        } else {
            PushParams(a);
        }
        if (a.needsRequest_) Steer(a);
    }
    // The crowd steps once, after all agents have their settings and targets, so they avoid one
    // another on equal terms. Follow then reads the result.
    crowd_->update(deltaTime, nullptr);
    for (NavMeshAgent* a : agents_)
        if (a->crowdIndex_ >= 0) Follow(*a, deltaTime);
}

bool NavWorld::SamplePosition(Vec3 point, float maxDistance, Vec3& out, int areaMask) {
    EnsureBuilt();
    if (!math::IsFinite(point) || !(maxDistance >= 0)) return false;
    Vec3 found;
    // The search volume is a box, whose corners lie further out than maxDistance. With a limit of
    // 1, a point off by 0.9 along both x and z is 1.27 m away and is refused.
    if (!Nearest(point, Vec3(maxDistance), areaMask, found) || math::Distance(found, point) > maxDistance)
        return false;
    out = found;
    return true;
}

// Walks along the mesh surface and returns true when an edge blocks the way.
bool NavWorld::Raycast(Vec3 from, Vec3 to, Vec3& hit, int areaMask) {
    EnsureBuilt();
    Vec3 start;
    const dtPolyRef ref =
        static_cast<dtPolyRef>(Nearest(from, Vec3(2.f, settings.agentHeight, 2.f), areaMask, start));
    // With no start on the mesh the result is false and `hit` is left as it was.
    if (!ref || !math::IsFinite(to)) return false;
    dtQueryFilter filter = Filter(areaMask);
    float t = 0, normal[3];
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    query_->raycast(ref, &start.x, &to.x, &filter, &t, normal, path, &count, kMaxPathPolys);
    // Detour gives FLT_MAX when the ray reaches its end. Otherwise t is a fraction of the way:
    // 0.25 on an 8 m ray is a hit 2 m along. The height comes from that line, not from the
    // surface.
    if (t == FLT_MAX) {
        hit = to;
        return false;
    }
    hit = start + (to - start) * t;
    return true;
}

// The start must be close to the mesh, while the end may be far off it. `corners` is emptied
// first, so a failure leaves it empty.
bool NavWorld::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners, int areaMask) {
    EnsureBuilt();
    corners.clear();
    Vec3 start, end;
    const auto startRef =
        static_cast<dtPolyRef>(Nearest(from, Vec3(2.f, settings.agentHeight, 2.f), areaMask, start));
    const auto endRef = static_cast<dtPolyRef>(math::IsFinite(to) ? NearestFar(to, areaMask, end) : 0);
    if (!startRef || !endRef) return false;
    dtQueryFilter filter = Filter(areaMask);
    dtPolyRef path[kMaxPathPolys];
    int count = 0;
    if (dtStatusFailed(
            query_->findPath(startRef, endRef, &start.x, &end.x, &filter, path, &count, kMaxPathPolys)) ||
        count == 0)
        return false;
    // The search ends at the nearest polygon it got to if the goal is out of reach. Moving the end
    // onto that polygon keeps the corners inside the found corridor, and the result is still true.
    if (path[count - 1] != endRef) query_->closestPointOnPoly(path[count - 1], &end.x, &end.x, nullptr);
    float straight[kMaxPathPolys * 3];
    int n = 0;
    query_->findStraightPath(&start.x, &end.x, path, count, straight, nullptr, nullptr, &n, kMaxPathPolys);
    for (int i = 0; i < n; ++i) corners.push_back(ToVec(&straight[i * 3]));
    return n > 0;
}

}  // namespace sq

namespace sq {

void NavWorld::DebugEdges(std::vector<DebugEdge>& out) {
    EnsureBuilt();
    if (!mesh_) return;
    const dtNavMesh& mesh = *mesh_;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Unused tile slots have no header.
        if (!tile || !tile->header) continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            bool road = poly.getArea() == static_cast<unsigned char>(NavArea::Road);
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                // The modulo closes the outline from the last vertex to the first. An edge shared
                // by two polygons is added by both.
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                // Raised 5 cm so that drawn lines do not sink into the floor.
                out.push_back({ToVec(a) + Vec3(0, 0.05f, 0), ToVec(b) + Vec3(0, 0.05f, 0), road});
            }
        }
    }
}

}  // namespace sq
