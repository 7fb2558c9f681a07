#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

class Mesh;
class Material;

// Gathers a pass's meshes and draws every run of the same mesh (and material) as one instanced call, with the
// objects' matrices in one buffer uploaded once per pass; the runs go roughly front to back.
class MeshBatcher {
public:
    struct Item {
        const Mesh* mesh;
        const Material* material;  // null in a depth-only pass
        Mat4 model;
        float
            depth;  // nearer first within a run, so hidden pixels fail the depth test before they are shaded
    };

    MeshBatcher() = default;
    ~MeshBatcher();
    MeshBatcher(const MeshBatcher&) = delete;
    MeshBatcher& operator=(const MeshBatcher&) = delete;

    void Clear() { items_.clear(); }
    void Add(const Mesh* mesh, const Material* material, const Mat4& model, float depth) {
        items_.push_back({mesh, material, model, depth});
    }
    size_t size() const { return items_.size(); }

    // Draws everything added; `useMaterial` is called before each run of another material. Returns the calls
    // made.
    int Draw(const std::function<void(const Material*)>& useMaterial);

private:
    struct Run {
        size_t begin, end;
    };
    std::vector<Item> items_;
    std::vector<Run> runs_;
    std::vector<Mat4> matrices_;
    uint32_t instanceBuffer_ = 0;
    uint64_t context_ = 0;
};

}  // namespace sq
