#include "platform/render/MeshBatcher.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/GpuContext.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sq {

namespace {
// The model matrix of each instance takes four attribute slots after the mesh's own three.
constexpr GLuint kModelSlot = 3;
}  // namespace

MeshBatcher::~MeshBatcher() {
    if (instanceBuffer_ && context_ == GpuContext::current()) glDeleteBuffers(1, &instanceBuffer_);
}

int MeshBatcher::Draw(const std::function<void(const Material*)>& useMaterial) {
    if (items_.empty()) return 0;
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.material != b.material) return a.material < b.material;
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.depth < b.depth;
    });
    matrices_.clear();
    matrices_.reserve(items_.size());
    for (const Item& i : items_) matrices_.push_back(i.model);

    if (context_ != GpuContext::current() || !instanceBuffer_) {
        glGenBuffers(1, &instanceBuffer_);
        context_ = GpuContext::current();
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    auto bytes = static_cast<GLsizeiptr>(matrices_.size() * sizeof(Mat4));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // a fresh store: no wait on the last pass
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, matrices_.data());

    // Runs of one mesh and material go nearest first, so what stands in front fills the depth buffer before
    // the pixels it hides are shaded.
    runs_.clear();
    for (size_t begin = 0; begin < items_.size();) {
        size_t end = begin + 1;
        while (end < items_.size() && items_[end].mesh == items_[begin].mesh &&
               items_[end].material == items_[begin].material)
            ++end;
        runs_.push_back({begin, end});
        begin = end;
    }
    std::stable_sort(runs_.begin(), runs_.end(),
                     [&](const Run& a, const Run& b) { return items_[a.begin].depth < items_[b.begin].depth; });

    int calls = 0;
    const Material* current = nullptr;
    bool first = true;
    for (const Run& run : runs_) {
        const Item& head = items_[run.begin];
        if (first || head.material != current) {
            current = head.material;
            first = false;
            useMaterial(current);
        }
        int indexCount = head.mesh->Bind();
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        for (GLuint c = 0; c < 4; ++c) {
            GLuint slot = kModelSlot + c;
            glEnableVertexAttribArray(slot);
            auto offset = static_cast<uintptr_t>(run.begin * sizeof(Mat4) + c * sizeof(Vec4));
            glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                                  reinterpret_cast<const void*>(offset));
            glVertexAttribDivisor(slot, 1);
        }
        if (indexCount > 0) {
            glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(run.end - run.begin));
            ++calls;
        }
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace sq
