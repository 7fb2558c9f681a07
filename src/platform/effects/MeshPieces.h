#pragma once
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/MeshData.h"

namespace sq {

class Mesh;

// One piece of a broken mesh, in the mesh's own space: a box, convex by make.
struct MeshPiece {
    Vec3 center{0};
    Vec3 size{0};
    float volume() const { return size.x * size.y * size.z; }
};

// How a mesh breaks: its bounds cut by a grid into cells about `pieceSize` metres a side at the size it is
// drawn (at most kMaxPerAxis along an axis), each cell filled as much as the mesh fills it. A cell's filling
// is sampled on a small lattice, and the piece is the cell shrunk to that share around the samples inside, so
// the pieces' volume sums to the mesh's. Computed once per mesh and size, then kept.
class MeshPieces {
public:
    static constexpr int kMaxPerAxis = 8;

    static const std::vector<MeshPiece>& Of(const std::shared_ptr<Mesh>& mesh, Vec3 scale, float pieceSize);
    static std::vector<MeshPiece> Cut(const MeshData& mesh, Vec3 scale, float pieceSize);
    // The volume a closed mesh encloses (its own space); for an open one, what its triangles close off.
    static float Volume(const MeshData& mesh);
    static bool Inside(const MeshData& mesh, Vec3 point);
};

}  // namespace sq
