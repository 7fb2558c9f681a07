#pragma once
#include <type_traits>
#include <utility>

namespace sq {

class Component;

// A designer field of an interface component that reads and assigns like the plain value, and tells its
// component when an assignment really changes it (for the trace). A copied component rebinds the copy to
// itself with the two-argument constructor.
template <class T>
class Watched {
public:
    using Notify = void (*)(const Component& owner, const T& value);

    Watched(const Component& owner, Notify notify, T value = {})
        : owner_(&owner), notify_(notify), value_(std::move(value)) {}
    Watched(const Component& owner, const Watched& other)
        : owner_(&owner), notify_(other.notify_), value_(other.value_) {}
    Watched(const Watched&) = delete;

    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T value) {
        if (value == value_) return *this;
        value_ = std::move(value);
        notify_(*owner_, value_);
        return *this;
    }

    const T& value() const { return value_; }
    friend bool operator==(const Watched& a, const T& b) { return a.value_ == b; }
    operator const T&() const { return value_; }
    explicit operator bool() const requires(!std::is_same_v<T, bool>) { return static_cast<bool>(value_); }
    // Pointer-like values.
    auto operator->() const requires requires(const T& v) { v.get(); }
    { return value_.get(); }
    auto get() const requires requires(const T& v) { v.get(); }
    { return value_.get(); }

private:
    const Component* owner_;
    Notify notify_;
    T value_;
};

}  // namespace sq
