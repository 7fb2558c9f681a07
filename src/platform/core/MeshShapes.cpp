#include "platform/core/MeshShapes.h"

namespace sq {
namespace {

// One quad facing `normal`, spanning ±u and ±v around `center`. Corners c - u - v, c + u - v, c + u + v run
// counter-clockwise seen from the normal's side when cross(v, u) points along the normal; otherwise u flips.
void AddFace(MeshData& m, Vec3 center, Vec3 normal, Vec3 u, Vec3 v) {
    if (glm::dot(glm::cross(v, u), normal) < 0) u = -u;
    auto base = static_cast<uint32_t>(m.positions.size());
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (Vec2 c : corners) {
        m.positions.push_back(center + u * c.x + v * c.y);
        m.normals.push_back(normal);
        m.uvs.push_back((c + 1.f) * 0.5f);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

}  // namespace

MeshData MeshShapes::Box(Vec3 size) {
    MeshData m;
    Vec3 h = size * 0.5f;
    Vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    AddFace(m, y, {0, 1, 0}, x, z);
    AddFace(m, -y, {0, -1, 0}, x, z);
    AddFace(m, x, {1, 0, 0}, z, y);
    AddFace(m, -x, {-1, 0, 0}, z, y);
    AddFace(m, z, {0, 0, 1}, x, y);
    AddFace(m, -z, {0, 0, -1}, x, y);
    return m;
}

MeshData MeshShapes::Plane(Vec2 size) {
    MeshData m;
    AddFace(m, {0, 0, 0}, {0, 1, 0}, {size.x * 0.5f, 0, 0}, {0, 0, size.y * 0.5f});
    return m;
}

}  // namespace sq
