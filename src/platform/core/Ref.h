#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace sq {

// Thrown when a missing Ref is used. The engine catches it at every entry point and ends just that operation,
// which is how a missing designer reference stops what it was needed for without taking the frame down.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The only way one object refers to another. It never dangles: once the target is destroyed it reads as
// missing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : life_(target ? target->life() : nullptr) {}
    Ref(T& target) : life_(target.life()) {}
    Ref(const Ref& other) : life_(detail::RemapLife(other.life_)) {}
    Ref(Ref&&) noexcept = default;
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : life_(detail::RemapLife(other.lifeBlock())) {}

    Ref& operator=(const Ref& other) {
        life_ = detail::RemapLife(other.life_);
        return *this;
    }
    Ref& operator=(Ref&&) noexcept = default;

    // The target, or null when it was never set or is gone.
    T* get() const { return life_ && life_->object ? static_cast<T*>(life_->object) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool missing() const { return get() == nullptr; }

    T& operator*() const {
        T* p = get();
        if (!p)
            throw MissingReference(life_ ? "the referenced object has been destroyed" : "reference not set");
        return *p;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    const std::shared_ptr<ObjectLife>& lifeBlock() const { return life_; }

private:
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace sq
