/*
 * Takes ownership of components, switches a scene object's active flag, builds its path and
 * delivers named operations to its behaviours. Attaching a component, changing the flag and
 * changing parent each end in a call to the Scene. The Transform has to be attached first, because
 * activation and path both go through it.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/core/Trace.h"

namespace sq {

GameObject::GameObject(Scene& scene, std::string objectName) : Object(std::move(objectName)), scene_(&scene) {
    AddComponent<Transform>();
}

// Only the object's own fields are copied; transform_ stays null until a Transform is attached to
// the copy.
GameObject::GameObject(Scene& scene, const GameObject& original)
    : Object(original),
      tag(original.tag),
      layer(original.layer),
      scene_(&scene),
      activeSelf_(original.activeSelf_) {}

GameObject::~GameObject() {
    // Components go last-added first, so the Transform is still there while the others say goodbye.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    c->name = name;
    unusedHooks_ = 0;
    Component& ref = *c;
    if (auto* t = dynamic_cast<Transform*>(&ref); t && !transform_) transform_ = t;
    components_.push_back(std::move(c));
    scene_->OnComponentAdded(ref);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (Trace::enabled()) Trace::Emit("active", {{"path", path()}, {"active", active}});
    Transform* p = transform_->parent();
    scene_->OnActiveChanged(*this, p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::OnParentChanged() {
    Transform* p = transform_->parent();
    scene_->OnActiveChanged(*this, p ? p->gameObject().activeInHierarchy() : true);
}

std::string GameObject::path() const {
    std::string out = name;
    for (Transform* p = transform_->parent(); p; p = p->parent()) out = p->gameObject().name + "/" + out;
    return out;
}

int GameObject::SendMessage(std::string_view operation, const MessageArg& arg) {
    if (!activeInHierarchy_) return 0;
    int n = 0;
    // Indexed, with the size reread each pass, because an operation may add components and so
    // reallocate the vector.
    for (size_t i = 0; i < components_.size(); ++i) {
        Behaviour* b = components_[i]->AsBehaviour();
        if (!b || !b->HasOperation(operation)) continue;
        // Counted before the call, so the result does not depend on how the operation ends.
        ++n;
        Guarded(*b, operation, [&] { b->CallOperation(operation, arg); });
    }
    return n;
}

}  // namespace sq
