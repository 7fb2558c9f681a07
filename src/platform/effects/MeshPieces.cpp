/*
 * Cuts a mesh into boxes that roughly fill its shape. Cut lays a grid over the bounds, tests
 * sample points in every cell with Inside, and makes one box from each cell that holds some of the
 * solid. That costs a pass over the triangles for each sample, so Of keeps the results by mesh,
 * scale and piece size.
 */
#include "platform/effects/MeshPieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/render/Mesh.h"

namespace sq {

namespace {

constexpr int kSamples = 4;  // per axis of a cell

// Whether the ray from `origin` along `dir` crosses the triangle (a, b, c) ahead of it.
bool Crosses(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, Vec3 c) {
    Vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
    // Close to zero when the ray runs along the triangle's plane, where the divisions below would
    // blow up.
    float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f) return false;
    Vec3 s = origin - a;
    float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) return false;
    Vec3 q = glm::cross(s, e1);
    float v = glm::dot(dir, q) / det;
    if (v < 0 || u + v > 1) return false;
    return glm::dot(e2, q) / det > 0;
}

}  // namespace

// Counts on a closed surface: a ray from inside leaves once more than it enters, while a hole can
// turn the answer round.
bool MeshPieces::Inside(const MeshData& mesh, Vec3 point) {
    // Odd crossings of a ray that leans off every axis, so it slips past edges and seams of box faces.
    const Vec3 dir = glm::normalize(Vec3(1, 0.0137f, 0.0071f));
    int crossings = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        crossings += Crosses(point, dir, mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                             mesh.positions[mesh.indices[i + 2]]);
    return crossings % 2 == 1;
}

// Sums signed tetrahedra from the origin to each triangle; those facing the other way cancel what
// lies outside the mesh. The final abs makes the winding direction irrelevant.
float MeshPieces::Volume(const MeshData& mesh) {
    double sum = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
             c = mesh.positions[mesh.indices[i + 2]];
        sum += glm::dot(a, glm::cross(b, c));
    }
    return static_cast<float>(std::abs(sum) / 6.0);
}

std::vector<MeshPiece> MeshPieces::Cut(const MeshData& mesh, Vec3 scale, float pieceSize) {
    std::vector<MeshPiece> pieces;
    Bounds b = mesh.bounds();
    Vec3 size = b.size();
    if (mesh.triangleCount() == 0 || !(size.x > 0 && size.y > 0 && size.z > 0)) return pieces;
    Vec3 drawn = size * glm::abs(scale);
    float edge = std::max(pieceSize, 1e-3f);
    int n[3];
    // The count comes from the drawn size: 2 metres at 0.7 a piece is 2.86, so 3 cells. The cells
    // themselves stay in mesh units.
    for (int a = 0; a < 3; ++a)
        n[a] = std::clamp(static_cast<int>(std::lround(drawn[a] / edge)), 1, kMaxPerAxis);
    Vec3 cell = size / Vec3(n[0], n[1], n[2]);
    for (int i = 0; i < n[0]; ++i)
        for (int j = 0; j < n[1]; ++j)
            for (int k = 0; k < n[2]; ++k) {
                Vec3 corner = b.min + cell * Vec3(i, j, k);
                Vec3 sum(0);
                int inside = 0;
                for (int x = 0; x < kSamples; ++x)
                    for (int y = 0; y < kSamples; ++y)
                        for (int z = 0; z < kSamples; ++z) {
                            Vec3 p = corner + cell * (Vec3(x, y, z) + 0.5f) / static_cast<float>(kSamples);
                            if (Inside(mesh, p)) sum += p, ++inside;
                        }
                if (inside == 0) continue;
                // The cube root makes the box's volume match the filled share: 8 of 64 samples
                // inside is 0.125, so each side is half the cell's. The box sits at the mean of
                // the inside samples.
                float share = static_cast<float>(inside) / (kSamples * kSamples * kSamples);
                pieces.push_back({sum / static_cast<float>(inside), cell * std::cbrt(share)});
            }
    return pieces;
}

const std::vector<MeshPiece>& MeshPieces::Of(const std::shared_ptr<Mesh>& mesh, Vec3 scale, float pieceSize) {
    using Key = std::tuple<const Mesh*, long, long, long, long>;
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::vector<MeshPiece> pieces;
    };
    static std::map<Key, Entry> cache;
    // Rounded to thousandths so that tiny float differences share an entry; the sign is dropped
    // because Cut ignores it too.
    auto mm = [](float v) { return std::lround(std::abs(v) * 1000.f); };
    Key key{mesh.get(), mm(scale.x), mm(scale.y), mm(scale.z), mm(pieceSize)};
    auto it = cache.find(key);
    // A mesh freed and another made at its address is not the same mesh.
    if (it != cache.end() && it->second.mesh.lock() == mesh) return it->second.pieces;
    Entry& e = cache[key];
    e = {mesh, Cut(mesh->data(), scale, pieceSize)};
    return e.pieces;
}

}  // namespace sq
