/*
 * Holds a scene object's components and finds them by type on the object itself, down its subtree
 * or up its parents. AddComponent builds the component, records how to copy it and passes it to
 * AttachComponent, which links it back to this object and tells the Scene. Searches use
 * dynamic_cast, so asking for a base class also finds derived components, in the order they were
 * added. The Component lookups at the end forward to the owning object and are defined here
 * because they need GameObject complete.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace sq {

class Scene;

// A thing in the scene: a name, a tag, an active flag, one Transform and its components. The Scene owns it.
class GameObject : public Object {
public:
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isDestroyed() const { return pendingDestroy_; }
    // Names from the root down, joined by '/': "HUD/PunchBtn".
    std::string path() const;

    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every behaviour of this object that exposes it; returns how many did.
    int SendMessage(std::string_view operation, const MessageArg& arg = {});

private:
    friend class Scene;
    friend class Transform;
    friend class ContactTracker;
    GameObject(Scene& scene, std::string name);
    GameObject(Scene& scene, const GameObject& original);  // Instantiate's copy of the object itself
    void AttachComponent(std::unique_ptr<Component> c);
    void OnParentChanged();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const;

    Scene* scene_;
    // Points into components_, which owns it; the first Transform attached is kept and a later one
    // does not replace it.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so SendMessage and active-only searches skip
    // a new object until this is set.
    bool activeInHierarchy_ = false;
    bool pendingDestroy_ = false;
    // Behaviour hooks that every behaviour here was found to leave empty: a behaviour's empty hooks stay
    // empty, so only a new component can make one wanted again.
    uint8_t unusedHooks_ = 0;
};

namespace detail {
template <class T>
std::unique_ptr<Component> CloneComponent(const Component& c) {
    // Decided at compile time, so AddComponent also accepts types that cannot be copied; for
    // those, a copy attempt logs an error and yields null.
    if constexpr (std::is_copy_constructible_v<T>) {
        // The cast relies on AddComponent storing this function for the exact type it constructed.
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        Log::Error("'{}': a component of this kind cannot be copied; the copy goes without it", c.name);
        return nullptr;
    }
}
}  // namespace detail

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    // The concrete type is lost once the component is held as a Component, so its copier is
    // recorded while T is still known.
    c->clone_ = &detail::CloneComponent<T>;
    AttachComponent(std::move(c));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool first) const {
    // An inactive object ends the search for its whole subtree, so an active-only search started
    // on one finds nothing.
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (first) return;
        }
    }
    // Depth first: an object's own components come before its children's, and one child's subtree
    // is finished before the next.
    for (Transform* child : transform_->children()) {
        child->gameObject().CollectInChildren(out, includeInactive, first);
        // The recursion shares one list, so a hit anywhere below also stops the remaining
        // siblings.
        if (first && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, so its own component wins over a parent's; active flags are not
    // consulted.
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // gameObject_ is set in AttachComponent, after construction, so these lookups cannot be used
    // from a component's constructor.
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace sq
