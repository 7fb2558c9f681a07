/*
 * Merges meshes in two passes: the first sorts active renderers into batches and appends their
 * geometry, the second makes one child of `root` for each batch. No object is created until the
 * search through the children is over.
 */
#include "platform/render/StaticBatching.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Primitives.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace sq {

namespace {

bool ActiveUpTo(const GameObject& o, const GameObject& root) {
    // Checks `root` itself but nothing above it, so a root under an inactive parent can still be
    // combined.
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        if (!t->gameObject().activeSelf()) return false;
        if (&t->gameObject() == &root) return true;
    }
    return true;
}

}  // namespace

int StaticBatching::Combine(GameObject& root, float cellSize) {
    if (!std::isfinite(cellSize) || cellSize <= 0) {
        Log::Error("'{}': static batching with a cell of {} m; nothing merged", root.name, cellSize);
        return 0;
    }
    using Key = std::tuple<const Material*, bool, long, long>;
    struct Batch {
        std::shared_ptr<Material> material;
        bool castShadows;
        MeshData data;
    };
    std::map<Key, Batch> batches;
    // Vertices are stored in the root's space, since the merged objects become its children.
    Mat4 toRoot = root.transform().worldToLocalMatrix();
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        if (!r->enabled() || !r->mesh || !r->material() || !ActiveUpTo(r->gameObject(), root)) continue;
        Vec3 c = r->worldBounds().center();
        // Floor keeps the squares even across zero: with 40 m cells, x = 5 falls in cell 0 and x =
        // -5 in cell -1. A mesh goes whole into its centre's square.
        Key key{r->material().get(), r->castShadows, std::lround(std::floor(c.x / cellSize)),
                std::lround(std::floor(c.z / cellSize))};
        Batch& b = batches.try_emplace(key, Batch{r->material(), r->castShadows, {}}).first->second;
        // An original is turned off only once its geometry is in the batch.
        if (Primitives::Append(b.data, r->mesh->data(), toRoot * r->transform().localToWorldMatrix()))
            r->SetEnabled(false);
    }
    int made = 0;
    for (auto& [key, b] : batches) {
        GameObject& o =
            root.scene().CreateGameObject(root.name + " batch " + std::to_string(made), &root.transform());
        auto& r = o.AddComponent<MeshRenderer>(Mesh::Make(std::move(b.data), o.name), b.material);
        r.castShadows = b.castShadows;
        r.isStatic = true;
        ++made;
    }
    return made;
}

}  // namespace sq
