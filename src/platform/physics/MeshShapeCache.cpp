/*
 * Builds Bullet triangle trees directly over a mesh's own index and position arrays, and hands
 * back the live tree when the same mesh is asked for again. The table holds weak pointers, so
 * ownership stays with the callers.
 */
#include "platform/physics/MeshShapeCache.h"

#include <btBulletCollisionCommon.h>
#include <fmt/format.h>

namespace sq {

namespace {
// Members are destroyed in reverse order: the shape first, then the arrays it reads, then the hold
// on the mesh that owns the memory.
struct Built {
    std::shared_ptr<const MeshData> mesh;
    btTriangleIndexVertexArray arrays;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

std::string Check(const MeshData& m) {
    if (m.triangleCount() == 0 || m.indices.size() % 3 != 0) return "mesh has no whole triangles";
    for (uint32_t i : m.indices)
        if (i >= m.positions.size())
            return fmt::format("mesh index {} is past its {} positions", i, m.positions.size());
    for (const Vec3& p : m.positions)
        if (!math::IsFinite(p)) return "mesh has a position that is not a finite number";
    return {};
}
}  // namespace

std::shared_ptr<btBvhTriangleMeshShape> MeshShapeCache::Get(const std::shared_ptr<const MeshData>& mesh,
                                                            std::string& error) {
    if (!mesh) {
        error = "mesh collider has no mesh";
        return nullptr;
    }
    // A live tree keeps its mesh alive, so that address cannot pass to another mesh; an expired
    // entry falls through to a fresh build.
    if (auto it = shapes_.find(mesh.get()); it != shapes_.end())
        if (auto shape = it->second.lock()) return shape;
    error = Check(*mesh);
    if (!error.empty()) return nullptr;

    auto built = std::make_shared<Built>();
    built->mesh = mesh;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->triangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(mesh->positions.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->positions.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    built->arrays.addIndexedMesh(part, PHY_INTEGER);
    built->shape = std::make_unique<btBvhTriangleMeshShape>(&built->arrays, true);
    // This pointer aims at the shape but shares the count of the whole Built, so dropping the last
    // one frees everything.
    std::shared_ptr<btBvhTriangleMeshShape> shape(built, built->shape.get());
    for (auto it = shapes_.begin(); it != shapes_.end();)
        it = it->second.expired() ? shapes_.erase(it) : std::next(it);
    shapes_[mesh.get()] = shape;
    return shape;
}

}  // namespace sq
