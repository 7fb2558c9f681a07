#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace sq {

class GameObject;
class Transform;
class Scene;
class Component;
class Behaviour;

namespace detail {
using CloneFn = std::unique_ptr<Component> (*)(const Component&);
}

// Anything attached to a GameObject. The object owns its components; a component lives as long as its object,
// or until it is destroyed on its own.
class Component : public Object {
public:
    Component() = default;
    // A copy belongs to no object until Instantiate attaches it.
    Component(const Component& other) : Object(other) {}
    Component& operator=(const Component&) = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    bool isDestroyed() const { return pendingDestroy_; }
    // The behaviour this component is, or null: the engine asks for every contact and message, and a
    // virtual call is far cheaper than a cast there.
    virtual Behaviour* AsBehaviour() { return nullptr; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    detail::CloneFn clone_ = nullptr;
    bool pendingDestroy_ = false;
};

}  // namespace sq
