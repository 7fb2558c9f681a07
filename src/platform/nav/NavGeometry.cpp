/*
 * Gathers navmesh sources into one list of world-space triangles and fingerprints the result. Add
 * checks a mesh completely before it appends anything, so a rejected source leaves the arrays as
 * they were. The arrays must stay in step: areas has one entry per triangle, and obstacles refer
 * to ranges in that same order.
 */
#include "platform/nav/NavGeometry.h"

#include <functional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshSource.h"

namespace sq {

bool NavGeometry::Add(const NavMeshSource& source) {
    if (!source.mesh) {
        Log::Error("'{}': navmesh source has no mesh; left out", source.gameObject().name);
        return false;
    }
    const MeshData& mesh = *source.mesh;
    const Mat4& toWorld = source.transform().localToWorldMatrix();
    const size_t count = mesh.positions.size();
    for (uint32_t i : mesh.indices) {
        if (i >= count) {
            Log::Error("'{}': navmesh source has a triangle index past its {} positions; left out",
                       source.gameObject().name, count);
            return false;
        }
    }
    // Each vertex takes three floats, so with 24 floats stored base is 8 and the new mesh's index
    // 2 becomes 10.
    const auto base = static_cast<int>(vertices.size() / 3);
    // Points are collected apart first, because a bad position may turn up after good ones.
    std::vector<float> world;
    world.reserve(count * 3);
    for (const Vec3& p : mesh.positions) {
        Vec3 w = Vec3(toWorld * Vec4(p, 1.f));
        if (!math::IsFinite(w)) {
            Log::Error("'{}': navmesh source has a position that is not a finite number; left out",
                       source.gameObject().name);
            return false;
        }
        world.insert(world.end(), {w.x, w.y, w.z});
    }
    vertices.insert(vertices.end(), world.begin(), world.end());
    const auto first = static_cast<int>(areas.size());
    const size_t tris = mesh.triangleCount();
    for (size_t t = 0; t < tris * 3; ++t) triangles.push_back(base + static_cast<int>(mesh.indices[t]));
    areas.insert(areas.end(), tris, static_cast<uint8_t>(source.area));
    if (source.area == NavArea::NotWalkable && tris > 0) obstacles.push_back({first, static_cast<int>(tris)});
    return true;
}

bool NavGeometry::HasWalkable() const {
    for (uint8_t a : areas)
        if (a != static_cast<uint8_t>(NavArea::NotWalkable)) return true;
    return false;
}

uint64_t NavGeometry::Hash(const NavBuildSettings& settings) const {
    auto bytes = [](const auto& v) {
        return std::string_view(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(v[0]));
    };
    std::hash<std::string_view> h;
    // Hashes raw bytes, which works because the settings are all floats with no padding between
    // them. A member that introduced padding could make equal settings hash differently.
    uint64_t seed = h(std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings));
    for (uint64_t part : {h(bytes(vertices)), h(bytes(triangles)), h(bytes(areas)), h(bytes(obstacles))})
        seed ^= part + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
    return seed;
}

}  // namespace sq
