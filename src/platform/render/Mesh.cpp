/*
 * Checks a shape's arrays once, at construction, so the upload can read them side by side, and
 * leaves all GL work to the first Bind. Bind is const and keeps its results in mutable members:
 * the vertex array, both buffers, the context they belong to and the number of copies they hold
 * change together. The handles count only while that context is current; in another one the mesh
 * is uploaded afresh from the CPU copy.
 */
#include "platform/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/GpuContext.h"

namespace sq {

Mesh::Mesh(MeshData data, std::string name) : data_(std::move(data)), name_(std::move(name)) {
    size_t n = data_.positions.size();
    bool broken = data_.indices.size() % 3 != 0;
    // An index equal to the vertex count is already out of range. One bad index condemns the whole
    // mesh.
    for (uint32_t i : data_.indices) broken = broken || i >= n;
    if (broken) {
        Log::Error("Mesh '{}': its indices do not make whole triangles of its {} vertices; it draws nothing",
                   name_, n);
        data_.indices.clear();
    }
    // Normals or uvs of the wrong count are replaced whole, not padded, because Bind reads all
    // three arrays with one index.
    if (data_.normals.size() != n) data_.normals.assign(n, Vec3(0, 1, 0));
    if (data_.uvs.size() != n) data_.uvs.assign(n, Vec2(0, 0));
    bounds_ = data_.bounds();
}

Mesh::~Mesh() {
    // GL names mean something only in the context that made them; deleted in another, the same
    // numbers could belong to unrelated objects.
    if (!vao_ || context_ != GpuContext::current()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void Mesh::SetLods(std::vector<Lod> lods) {
    // Written as a negation so that a NaN share is dropped too; it would break the ordering the
    // sort relies on.
    std::erase_if(lods, [](const Lod& l) { return !l.mesh || !(l.share > 0); });
    std::sort(lods.begin(), lods.end(), [](const Lod& a, const Lod& b) { return a.share > b.share; });
    lods_ = std::move(lods);
}

const Mesh& Mesh::ForShare(float share) const {
    // Shares fall along the list, so the last match is the coarsest. With 0.5 and 0.2, a share of
    // 0.3 gives the first, 0.1 the second, and exactly 0.5 still this mesh.
    const Mesh* m = this;
    for (const Lod& l : lods_)
        if (share < l.share) m = l.mesh.get();
    return *m;
}

bool Mesh::uploaded() const {
    return vao_ != 0 && context_ != 0 && context_ == GpuContext::current();
}

Mesh::Bound Mesh::Bind(int copies) const {
    const auto vertices = static_cast<int>(data_.positions.size());
    const auto indices = static_cast<int>(data_.indices.size());
    // A copy more than the budget allows is never made; one always is.
    constexpr int kVertexBudget = 1 << 15;
    // Doubles until the request is covered or the next step would pass the budget: 5 copies of a
    // small mesh become 8, while 3000 vertices stop at 8 (24000), since 16 would need 48000.
    int wanted = 1;
    while (wanted < copies && wanted * 2 * std::max(vertices, 1) <= kVertexBudget) wanted *= 2;
    if (uploaded() && copies_ >= wanted) {
        glBindVertexArray(vao_);
        return {indices, copies_};
    }
    // Only buffers of the current context that are too small are deleted; handles from another
    // context are simply overwritten.
    if (uploaded()) {
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
    context_ = GpuContext::current();
    copies_ = wanted;
    std::vector<float> interleaved;
    interleaved.reserve(static_cast<size_t>(vertices) * 9 * static_cast<size_t>(wanted));
    std::vector<uint32_t> index;
    index.reserve(static_cast<size_t>(indices) * static_cast<size_t>(wanted));
    for (int c = 0; c < wanted; ++c) {
        for (size_t i = 0; i < data_.positions.size(); ++i) {
            const Vec3 &p = data_.positions[i], &n = data_.normals[i];
            const Vec2& uv = data_.uvs[i];
            interleaved.insert(interleaved.end(),
                               {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y, static_cast<float>(c)});
        }
        // Moves the indices to their own copy's vertices: with 24 vertices, index 5 of copy 2
        // becomes 53.
        for (uint32_t i : data_.indices) index.push_back(i + static_cast<uint32_t>(c * vertices));
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records this binding, so it has to be bound already; later draws then need
    // only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * sizeof(uint32_t)),
                 index.data(), GL_STATIC_DRAW);
    constexpr GLsizei kStride = 9 * sizeof(float);
    constexpr GLint kSizes[] = {3, 3, 2, 1};
    // `at` counts floats, so the attributes start at 0, 3, 6 and 8 of the nine.
    for (GLuint slot = 0, at = 0; slot < 4; at += static_cast<GLuint>(kSizes[slot]), ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, kSizes[slot], GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(at * sizeof(float))));
    }
    return {indices, copies_};
}

}  // namespace sq
