#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

class Mesh;
class Material;
class ShaderProgram;

// Gathers a pass's meshes and draws every run of the same mesh (and material) in calls of up to kCopies
// objects, each call one draw of that many copies of the mesh with the objects' matrices in the shader's
// `uModels`; the runs go roughly front to back.
class MeshBatcher {
public:
    struct Item {
        const Mesh* mesh;
        const Material* material;  // null in a depth-only pass
        Mat4 model;
        float
            depth;  // nearer first within a run, so hidden pixels fail the depth test before they are shaded
    };

    // The length of the shaders' `uModels` array: the objects one call draws at most.
    static constexpr int kCopies = 32;

    MeshBatcher() = default;
    MeshBatcher(const MeshBatcher&) = delete;
    MeshBatcher& operator=(const MeshBatcher&) = delete;

    void Clear() { items_.clear(); }
    void Add(const Mesh* mesh, const Material* material, const Mat4& model, float depth) {
        items_.push_back({mesh, material, model, depth});
    }
    size_t size() const { return items_.size(); }

    // Draws everything added; `useMaterial` is called before each run of another picture (textured
    // materials) or of mirroring against not mirroring (`Material::mirrors`), and returns the program it
    // left in use; the colour, glow and mirroring of each object go
    // in the shader's `uColors` and `uEmissions`. Returns the calls made.
    int Draw(const std::function<ShaderProgram&(const Material*)>& useMaterial);
    // Sets the driver drawing after every `calls` calls (0: never) instead of once at the pass's end, so a
    // driver that draws on the CPU starts its threads on the first objects while the rest are still sent.
    void SetFlushEvery(int calls) { flushEvery_ = calls; }

private:
    struct Run {
        size_t begin, end;
    };
    std::vector<Item> items_;
    std::vector<Run> runs_;
    std::vector<Mat4> matrices_;
    std::vector<Vec4> colours_;
    std::vector<Vec4> emissions_;  // the glow, and in w how much of the reflection probe it mirrors
    int flushEvery_ = 0;
};

}  // namespace sq
