/*
 * Turns world-space triangles into the bytes of one Detour navmesh tile. Build sets up the
 * cell-based configuration, voxelises the triangles with the areas TriangleAreas allows, has
 * AddObstacle fill the solid objects, then passes the result through Recast's filters, regions,
 * contours and polygon meshes to Detour. Each stage reads what the one before it produced, so the
 * order is fixed. Nothing is kept between calls, and every failed stage ends the build with an
 * empty vector.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/Log.h"

namespace sq {
namespace {

// Recast's own complaints go to the development log; its timers stay off.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Only errors are passed on; Recast's warnings and progress messages are dropped here.
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Error("navmesh build: {}", msg);
    }
};

// Ties each Recast object to its own free function, so the early returns in Build and AddObstacle
// release whatever was already allocated.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Points at the x, y, z of vertex `i`. The index is widened before the multiplication, so a large
// mesh cannot overflow int; it is not range-checked here.
const float* Vertex(const NavGeometry& g, int i) {
    return &g.vertices[static_cast<size_t>(i) * 3];
}

// Walkable areas keep their id only where the slope allows it. Our meshes wind counter-clockwise seen from
// outside in a left-handed world, so the outward normal is (v2 - v0) x (v1 - v0).
std::vector<uint8_t> TriangleAreas(const NavGeometry& g, float maxSlopeDegrees) {
    // A unit normal's y is the cosine of the slope, so a steeper triangle has a smaller y. At 45
    // degrees the limit is about 0.707: a 30 degree road (0.866) keeps its area, a 60 degree one
    // (0.5) does not.
    const float minUp = std::cos(maxSlopeDegrees * 0.017453292f);
    std::vector<uint8_t> out(g.areas.size(), RC_NULL_AREA);
    for (size_t t = 0; t < g.areas.size(); ++t) {
        if (g.areas[t] == static_cast<uint8_t>(NavArea::NotWalkable)) continue;
        const float* a = Vertex(g, g.triangles[t * 3]);
        const float* b = Vertex(g, g.triangles[t * 3 + 1]);
        const float* c = Vertex(g, g.triangles[t * 3 + 2]);
        float e0[3], e1[3], n[3];
        rcVsub(e0, c, a);
        rcVsub(e1, b, a);
        rcVcross(n, e0, e1);
        float len = std::sqrt(rcVdot(n, n));
        // Scaling the limit by the length saves normalising. Triangles of zero area fail the first
        // test, and downward-facing ones the second as long as the limit is not negative.
        if (len > 0 && n[1] >= minUp * len) out[t] = g.areas[t];
    }
    return out;
}

// An obstacle fills every column it covers from its lowest to its highest surface, so nothing walkable is
// left inside a building and its roof is not walkable either. Rasterised after the walkable ground so that
// the merge keeps the obstacle's area for the taller span.
bool AddObstacle(rcContext& ctx, rcHeightfield& solid, const NavGeometry& g, const NavGeometry::Obstacle& o,
                 int mergeClimb) {
    float bmin[3], bmax[3];
    rcVcopy(bmin, Vertex(g, g.triangles[static_cast<size_t>(o.firstTriangle) * 3]));
    rcVcopy(bmax, bmin);
    for (int t = o.firstTriangle; t < o.firstTriangle + o.triangleCount; ++t)
        for (int k = 0; k < 3; ++k) {
            rcVmin(bmin, Vertex(g, g.triangles[static_cast<size_t>(t) * 3 + k]));
            rcVmax(bmax, Vertex(g, g.triangles[static_cast<size_t>(t) * 3 + k]));
        }
    const float cs = solid.cs;
    // The covered cells form a half-open range, clipped to the grid. With 0.3 m cells, an object
    // from 1.0 to 2.0 m past the grid's edge gives floor(3.33) = 3 and ceil(6.67) + 1 = 8, so
    // columns 3 to 7.
    const int x0 = std::clamp(static_cast<int>(std::floor((bmin[0] - solid.bmin[0]) / cs)), 0, solid.width);
    const int z0 = std::clamp(static_cast<int>(std::floor((bmin[2] - solid.bmin[2]) / cs)), 0, solid.height);
    const int x1 =
        std::clamp(static_cast<int>(std::ceil((bmax[0] - solid.bmin[0]) / cs)) + 1, 0, solid.width);
    const int z1 =
        std::clamp(static_cast<int>(std::ceil((bmax[2] - solid.bmin[2]) / cs)) + 1, 0, solid.height);
    // An obstacle with no column inside the grid has nothing to fill, which is not a failure.
    if (x1 <= x0 || z1 <= z0) return true;

    // The obstacle is voxelised alone first, so that its own spans can be told from the ground's.
    // The scratch field shares the cell sizes and the floor height of `solid`, so its span heights
    // carry over unchanged and its columns only need the x0, z0 offset.
    Heightfield local(rcAllocHeightfield());
    const float lmin[3] = {solid.bmin[0] + x0 * cs, solid.bmin[1], solid.bmin[2] + z0 * cs};
    const float lmax[3] = {solid.bmin[0] + x1 * cs, solid.bmax[1], solid.bmin[2] + z1 * cs};
    if (!local || !rcCreateHeightfield(&ctx, *local, x1 - x0, z1 - z0, lmin, lmax, cs, solid.ch))
        return false;
    // This area does not reach `solid`; only the span heights are read back.
    std::vector<uint8_t> areas(static_cast<size_t>(o.triangleCount), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), static_cast<int>(g.vertices.size() / 3),
                              &g.triangles[static_cast<size_t>(o.firstTriangle) * 3], areas.data(),
                              o.triangleCount, *local, 0))
        return false;
    for (int z = 0; z < local->height; ++z)
        for (int x = 0; x < local->width; ++x) {
            const rcSpan* s = local->spans[x + z * local->width];
            if (!s) continue;
            // Spans in a column are linked from the bottom up, so the first holds the lowest
            // surface. A floor span 0-1 and a roof span 40-42 become one span 0-42.
            unsigned smin = s->smin, smax = s->smax;
            for (; s; s = s->next) smax = std::max<unsigned>(smax, s->smax);
            if (smax <= smin) smax = smin + 1;
            // Where spans merge, tops within mergeClimb cells of each other keep the higher area
            // id; otherwise the taller span's area stays. The top is capped because a span stores
            // its height in a few bits.
            if (!rcAddSpan(&ctx, solid, x0 + x, z0 + z, static_cast<unsigned short>(smin),
                           static_cast<unsigned short>(std::min<unsigned>(smax, RC_SPAN_MAX_HEIGHT)),
                           RC_NULL_AREA, mergeClimb))
                return false;
        }
    return true;
}

}  // namespace

std::vector<uint8_t> NavMeshBuilder::Build(const NavGeometry& g, const NavBuildSettings& s) {
    if (!g.HasWalkable()) return {};
    BuildContext ctx;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is never smaller or
    // more agile than the real one. By default 2 m becomes 20 cells, 0.5 m becomes 2 and 0.4 m
    // becomes 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Recast wants region sizes as areas in cells, so the side lengths are squared: 8 gives 64 and
    // 20 gives 400.
    cfg.minRegionArea = static_cast<int>(rcSqr(s.regionMinSize));
    cfg.mergeRegionArea = static_cast<int>(rcSqr(s.regionMergeSize));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    const int nverts = static_cast<int>(g.vertices.size() / 3);
    const int ntris = static_cast<int>(g.areas.size());
    rcCalcBounds(g.vertices.data(), nverts, cfg.bmin, cfg.bmax);
    // By default 4096 cells of 0.3 m, about 1229 m. The limit also applies to the vertical extent,
    // and must be checked before the grid is sized and allocated.
    const float widest = static_cast<float>(s.maxCellsASide) * cfg.cs;
    bool fits = cfg.cs > 0 && cfg.ch > 0;
    for (int i = 0; i < 3; ++i)
        fits = fits && std::isfinite(cfg.bmin[i]) && std::isfinite(cfg.bmax[i]) &&
               cfg.bmax[i] - cfg.bmin[i] <= widest;
    if (!fits) {
        Log::Error(
            "navmesh build: the geometry spans from ({}, {}, {}) to ({}, {}, {}), wider than the {} m a side "
            "the build takes; no navmesh",
            cfg.bmin[0], cfg.bmin[1], cfg.bmin[2], cfg.bmax[0], cfg.bmax[1], cfg.bmax[2], widest);
        return {};
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return {};
    std::vector<uint8_t> areas = TriangleAreas(g, cfg.walkableSlopeAngle);
    // Obstacle triangles are drawn here too, with the null area TriangleAreas left them; the loop
    // below then fills their insides.
    if (!rcRasterizeTriangles(&ctx, g.vertices.data(), nverts, g.triangles.data(), areas.data(), ntris,
                              *solid, cfg.walkableClimb))
        return {};
    for (const NavGeometry::Obstacle& o : g.obstacles)
        if (!AddObstacle(ctx, *solid, g, o, cfg.walkableClimb)) return {};

    // This filter can make spans walkable again, when they are a climbable step above walkable
    // ground. It runs first so that the next two can still reject those spans for ledges or low
    // headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return {};
    // The compact field holds all that later stages need, so the large voxel grid is released
    // early.
    solid.reset();
    // Pulls the walkable area back from walls and edges by the agent's radius, so an agent's
    // centre may stand anywhere on the finished mesh. It has to happen before regions are cut from
    // that area.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    ContourSet cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return {};
    if (pmesh->npolys == 0) return {};

    // Detour's query filters test flags, so each polygon gets the mask bit of its area: Walk (1)
    // becomes 1 << 0 = 1 and Road (2) becomes 1 << 1 = 2.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = static_cast<unsigned short>(NavAreaBit(static_cast<NavArea>(pmesh->areas[i])));

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these three in metres, unlike the cell counts in `cfg`.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    // Recast puts a surface on the top of its cell, up to one cell height above the real floor; lowering the
    // mesh by one cell puts floors that lie on a cell boundary (the lowest one always does) exactly where
    // they are.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.bmin[1] -= cfg.ch;
    params.bmax[1] -= cfg.ch;
    // Polygon vertices are cell offsets from bmin and moved with it; detail vertices are world
    // positions and must be lowered one by one.
    for (int i = 0; i < dmesh->nverts; ++i) dmesh->verts[i * 3 + 1] -= cfg.ch;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("navmesh build: Detour refused the polygon mesh ({} vertices, {} polygons)", pmesh->nverts,
                   pmesh->npolys);
        return {};
    }
    // Detour allocated the buffer, so it is copied into the vector and released with Detour's own
    // dtFree.
    std::vector<uint8_t> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace sq
