#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MeshData.h"

namespace sq {

// Geometry to draw. The CPU copy stays (physics and the navmesh may read it); the GPU buffers are made the
// first time a frame draws the mesh, so a headless run never touches GL.
class Mesh {
public:
    explicit Mesh(MeshData data, std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Make(MeshData data, std::string name = {}) {
        return std::make_shared<Mesh>(std::move(data), std::move(name));
    }

    const MeshData& data() const { return data_; }
    const Bounds& bounds() const { return bounds_; }
    const std::string& name() const { return name_; }

    // Coarser versions of the same shape, each drawn instead while the object covers less than `share` of
    // the view's height; the coarsest also stands in for the mesh in the sun's shadow pass.
    struct Lod {
        float share;
        std::shared_ptr<Mesh> mesh;
    };
    void SetLods(std::vector<Lod> lods);  // any order; sorted by falling share
    const std::vector<Lod>& lods() const { return lods_; }
    const Mesh& ForShare(float share) const;
    const Mesh& ShadowStandIn() const { return lods_.empty() ? *this : *lods_.back().mesh; }
    bool uploaded() const;

    // Renderer side: binds the vertex array (positions at 0, normals at 1, uvs at 2, and at 3 which copy a
    // vertex belongs to), uploading first if needed. The buffers hold up to `copies` copies of the shape one
    // after another, as many as fit a budget of vertices, so one call draws several objects of it each with
    // its own matrix: a software rasteriser pays for every instance of an instanced call as for a call of
    // its own. Returns the indices of one copy and the copies the buffers hold.
    struct Bound {
        int indices = 0;
        int copies = 1;
    };
    Bound Bind(int copies = 1) const;

private:
    MeshData data_;
    Bounds bounds_;
    std::string name_;
    std::vector<Lod> lods_;
    mutable uint32_t vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    mutable uint64_t context_ = 0;
    mutable int copies_ = 0;
};

}  // namespace sq
