#pragma once
#include <cstdint>
#include <memory>
#include <string>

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
    bool uploaded() const;

    // Renderer side: binds the vertex array (positions at 0, normals at 1, uvs at 2), uploading first if
    // needed. Returns the number of indices to draw.
    int Bind() const;

private:
    MeshData data_;
    Bounds bounds_;
    std::string name_;
    mutable uint32_t vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    mutable uint64_t context_ = 0;
};

}  // namespace sq
