#include "platform/render/MeshBatcher.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ShaderProgram.h"

namespace sq {

namespace {
// What a run shares: the picture, for a textured material, and whether it mirrors the probe (a shader of its
// own, so the rest never pays for the cube's lookup); an untextured one's colours go with each object, so
// objects of one mesh in different colours still draw together.
struct State {
    const Material* picture;
    bool mirrors;
    bool operator==(const State&) const = default;
    bool operator<(const State& o) const {
        return picture != o.picture ? picture < o.picture : mirrors < o.mirrors;
    }
};
State StateOf(const Material* m) {
    if (!m) return {nullptr, false};
    return {m->texture ? m : nullptr, m->mirrors()};
}
}  // namespace

int MeshBatcher::Draw(const std::function<ShaderProgram&(const Material*)>& useMaterial) {
    if (items_.empty()) return 0;
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (StateOf(a.material) != StateOf(b.material)) return StateOf(a.material) < StateOf(b.material);
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.depth < b.depth;
    });
    matrices_.clear();
    colours_.clear();
    emissions_.clear();
    for (const Item& i : items_) {
        matrices_.push_back(i.model);
        colours_.push_back(i.material ? i.material->color : Vec4(1));
        emissions_.push_back(i.material ? Vec4(i.material->emission, math::Clamp01(i.material->reflectivity))
                                        : Vec4(0));
    }

    // Runs of one mesh and state go nearest first, so what stands in front fills the depth buffer before
    // the pixels it hides are shaded.
    runs_.clear();
    for (size_t begin = 0; begin < items_.size();) {
        size_t end = begin + 1;
        while (end < items_.size() && items_[end].mesh == items_[begin].mesh &&
               StateOf(items_[end].material) == StateOf(items_[begin].material))
            ++end;
        runs_.push_back({begin, end});
        begin = end;
    }
    std::stable_sort(runs_.begin(), runs_.end(), [&](const Run& a, const Run& b) {
        return items_[a.begin].depth < items_[b.begin].depth;
    });

    int calls = 0;
    State current{};
    ShaderProgram* program = nullptr;
    for (const Run& run : runs_) {
        const Item& head = items_[run.begin];
        if (!program || StateOf(head.material) != current) {
            current = StateOf(head.material);
            program = &useMaterial(head.material);
        }
        const int objects = static_cast<int>(run.end - run.begin);
        const Mesh::Bound bound = head.mesh->Bind(std::min(objects, kCopies));
        if (bound.indices == 0) continue;
        const int perCall = std::clamp(bound.copies, 1, kCopies);
        for (int done = 0; done < objects; done += perCall) {
            const int n = std::min(perCall, objects - done);
            const size_t first = run.begin + static_cast<size_t>(done);
            program->Set("uModels", &matrices_[first], n);
            if (head.material) {
                program->Set("uColors", &colours_[first], n);
                program->Set("uEmissions", &emissions_[first], n);
            }
            glDrawElements(GL_TRIANGLES, bound.indices * n, GL_UNSIGNED_INT, nullptr);
            ++calls;
            if (flushEvery_ > 0 && calls % flushEvery_ == 0) glFlush();
        }
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace sq
