#include "platform/core/Primitives.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace sq {

namespace {

constexpr float kPi = 3.14159265358979f;

// Adds a triangle wound counter-clockwise seen from the side its vertex normals face; slivers of no area (the
// rings at a pole, the rim of a cap) are dropped.
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
    const Vec3& pa = m.positions[a];
    Vec3 inward = glm::cross(m.positions[b] - pa, m.positions[c] - pa);
    if (glm::dot(inward, inward) < 1e-14f) return;
    Vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
    if (glm::dot(inward, n) > 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

void AddVertex(MeshData& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
}

// A grid of (cols + 1) x (rows + 1) vertices, row by row, stitched into quads.
void StitchGrid(MeshData& m, uint32_t first, int cols, int rows) {
    auto at = [&](int c, int r) { return first + static_cast<uint32_t>(r * (cols + 1) + c); };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            AddTriangle(m, at(c, r), at(c + 1, r), at(c + 1, r + 1));
            AddTriangle(m, at(c, r), at(c + 1, r + 1), at(c, r + 1));
        }
    }
}

// One flat face: `origin` is its corner, `u` and `v` its two edges.
void AddFace(MeshData& m, Vec3 origin, Vec3 u, Vec3 v, Vec3 normal, int cols, int rows) {
    auto first = static_cast<uint32_t>(m.positions.size());
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            float s = static_cast<float>(c) / static_cast<float>(cols);
            float t = static_cast<float>(r) / static_cast<float>(rows);
            AddVertex(m, origin + u * s + v * t, normal, {s, t});
        }
    }
    StitchGrid(m, first, cols, rows);
}

struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;  // in the (radial, y) plane
};

// Turns a profile, listed from the top down, about the Y axis.
MeshData Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData m;
    int rows = static_cast<int>(profile.size()) - 1;
    for (int r = 0; r <= rows; ++r) {
        const ProfilePoint& p = profile[static_cast<size_t>(r)];
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float a = u * 2.f * kPi;
            Vec3 dir(std::sin(a), 0, std::cos(a));
            Vec3 n = dir * p.normal.x + Vec3(0, p.normal.y, 0);
            AddVertex(m, dir * p.radius + Vec3(0, p.y, 0), glm::normalize(n),
                      {u, 1.f - static_cast<float>(r) / rows});
        }
    }
    StitchGrid(m, 0, segments, rows);
    return m;
}

// The points of a quarter circle from the pole (angle 0) to the equator (angle pi/2), centred at `centreY`.
void AddArc(std::vector<ProfilePoint>& out, float radius, float centreY, int steps, bool top) {
    for (int i = 0; i <= steps; ++i) {
        int k = top ? i : steps - i;
        float a = static_cast<float>(k) / static_cast<float>(steps) * kPi * 0.5f;
        float side = top ? 1.f : -1.f;
        out.push_back(
            {radius * std::sin(a), centreY + side * radius * std::cos(a), {std::sin(a), side * std::cos(a)}});
    }
}

bool Valid(float v, const char* what) {
    if (std::isfinite(v) && v >= 0) return true;
    Log::Error("Primitives: {} {} is not a size; the mesh is left empty", what, v);
    return false;
}

int Clamped(int count, int least) {
    return std::clamp(count, least, 256);
}

}  // namespace

MeshData Primitives::Box(Vec3 size) {
    MeshData m;
    if (!Valid(size.x, "box width") || !Valid(size.y, "box height") || !Valid(size.z, "box depth")) return m;
    Vec3 h = size * 0.5f;
    struct Face {
        Vec3 normal, up;
        float width, height;
    };
    const Face faces[] = {
        {{1, 0, 0}, {0, 1, 0}, size.z, size.y}, {{-1, 0, 0}, {0, 1, 0}, size.z, size.y},
        {{0, 1, 0}, {0, 0, 1}, size.x, size.z}, {{0, -1, 0}, {0, 0, -1}, size.x, size.z},
        {{0, 0, 1}, {0, 1, 0}, size.x, size.y}, {{0, 0, -1}, {0, 1, 0}, size.x, size.y},
    };
    for (const Face& f : faces) {
        // Seen from outside the viewer looks along -normal; its right hand is normal x up.
        Vec3 right = glm::cross(f.normal, f.up);
        Vec3 centre = f.normal * h;
        Vec3 u = right * f.width, v = f.up * f.height;
        AddFace(m, centre - u * 0.5f - v * 0.5f, u, v, f.normal, 1, 1);
    }
    return m;
}

MeshData Primitives::Sphere(float radius, int segments, int rings) {
    if (!Valid(radius, "sphere radius")) return {};
    std::vector<ProfilePoint> profile;
    rings = Clamped(rings, 2);
    for (int i = 0; i <= rings; ++i) {
        float a = static_cast<float>(i) / static_cast<float>(rings) * kPi;
        profile.push_back({radius * std::sin(a), radius * std::cos(a), {std::sin(a), std::cos(a)}});
    }
    return Lathe(profile, Clamped(segments, 3));
}

MeshData Primitives::Capsule(float radius, float height, int segments, int capRings) {
    if (!Valid(radius, "capsule radius") || !Valid(height, "capsule height")) return {};
    float half = std::max(height * 0.5f - radius, 0.f);
    std::vector<ProfilePoint> profile;
    capRings = Clamped(capRings, 1);
    AddArc(profile, radius, half, capRings, true);
    AddArc(profile, radius, -half, capRings, false);
    return Lathe(profile, Clamped(segments, 3));
}

MeshData Primitives::Cylinder(float radius, float height, int segments) {
    if (!Valid(radius, "cylinder radius") || !Valid(height, "cylinder height")) return {};
    float h = height * 0.5f;
    // The rim points come twice, once with the cap's normal and once with the side's, for a sharp edge.
    std::vector<ProfilePoint> profile = {
        {0, h, {0, 1}},       {radius, h, {0, 1}},   {radius, h, {1, 0}},
        {radius, -h, {1, 0}}, {radius, -h, {0, -1}}, {0, -h, {0, -1}},
    };
    return Lathe(profile, Clamped(segments, 3));
}

MeshData Primitives::Plane(float width, float depth, int subdivisions) {
    MeshData m;
    if (!Valid(width, "plane width") || !Valid(depth, "plane depth")) return m;
    int n = Clamped(subdivisions, 1);
    AddFace(m, {-width * 0.5f, 0, -depth * 0.5f}, {width, 0, 0}, {0, 0, depth}, {0, 1, 0}, n, n);
    return m;
}

bool Primitives::Append(MeshData& into, const MeshData& part, const Mat4& placement) {
    size_t count = part.positions.size();
    for (uint32_t i : part.indices) {
        if (i >= count) {
            Log::Error("Primitives::Merge: a part has index {} past its {} vertices; it is left out", i,
                       count);
            return false;
        }
    }
    auto base = static_cast<uint32_t>(into.positions.size());
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    // A mirroring placement turns the winding inside out; swapping two corners turns it back.
    bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    bool hasNormals = part.normals.size() == count, hasUvs = part.uvs.size() == count;
    for (size_t i = 0; i < count; ++i) {
        into.positions.push_back(Vec3(placement * Vec4(part.positions[i], 1)));
        Vec3 n = hasNormals ? normalMatrix * part.normals[i] : Vec3(0, 1, 0);
        float len = glm::length(n);
        into.normals.push_back(len > 1e-12f ? n / len : Vec3(0, 1, 0));
        into.uvs.push_back(hasUvs ? part.uvs[i] : Vec2(0, 0));
    }
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        uint32_t a = part.indices[t] + base, b = part.indices[t + 1] + base, c = part.indices[t + 2] + base;
        if (mirrored) std::swap(b, c);
        into.indices.insert(into.indices.end(), {a, b, c});
    }
    return true;
}

MeshData Primitives::Merge(const std::vector<std::pair<MeshData, Mat4>>& parts) {
    MeshData m;
    for (const auto& [part, placement] : parts) Append(m, part, placement);
    return m;
}

}  // namespace sq
