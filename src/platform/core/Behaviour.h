#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace sq {

class Collider;
struct Collision;

// The one value a message, a delayed call or an animation event may carry.
using MessageArg = std::variant<std::monostate, float, int, std::string>;

// A component with `enabled` and the lifecycle hooks. Hooks are empty by default; the engine notices which of
// Update, LateUpdate, FixedUpdate and the contact hooks a class leaves alone and stops calling them.
class Behaviour : public Component {
public:
    Behaviour* AsBehaviour() final { return this; }
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour&) = delete;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Routines end with StopAllRoutines, or when the object is destroyed or deactivated, or the scene goes.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls of an exposed operation by name; they count scaled time, survive deactivation and
    // disabling, and end with the object.
    void Invoke(std::string_view operation, float delay);
    void InvokeRepeating(std::string_view operation, float delay, float rate);
    void CancelInvoke(std::string_view operation);
    void CancelInvoke();
    bool IsInvoking(std::string_view operation) const;

    bool HasOperation(std::string_view operation) const;
    // Calls an exposed operation; false when this behaviour has none of that name.
    bool CallOperation(std::string_view operation, const MessageArg& arg = {});

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { unusedHooks_ |= kUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void OnTriggerEnter(Collider&) { unusedHooks_ |= kTriggerEnterHook; }
    virtual void OnTriggerStay(Collider&) { unusedHooks_ |= kTriggerStayHook; }
    virtual void OnTriggerExit(Collider&) { unusedHooks_ |= kTriggerExitHook; }
    virtual void OnCollisionEnter(Collision&) { unusedHooks_ |= kCollisionEnterHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    // Operations callable by name (delayed calls, messages, animation events, buttons), exposed once.
    template <class T>
    void Expose(std::string operation, void (T::*fn)());
    template <class T, class A>
    void Expose(std::string operation, void (T::*fn)(A));

private:
    friend class Scene;
    friend class RoutineScheduler;
    friend class GameObject;
    using Handler = std::function<void(Behaviour&, const MessageArg&)>;
    friend class ContactTracker;
    static constexpr uint8_t kUpdateHook = 1, kLateUpdateHook = 2, kFixedUpdateHook = 4;
    // The contact hooks a behaviour leaves empty are skipped by the physics world's events from the first
    // time one is found empty.
    static constexpr uint8_t kTriggerEnterHook = 8, kTriggerStayHook = 16, kTriggerExitHook = 32,
                             kCollisionEnterHook = 64;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool on_ = false;  // OnEnable has run and OnDisable has not
    bool queuedStart_ = false;
    uint8_t unusedHooks_ = 0;
    uint8_t listed_ = 0;  // which hook lists hold this behaviour
    int routineCount_ = 0;
    std::vector<std::pair<std::string, Handler>> operations_;
};

namespace detail {

template <class A>
bool ArgAs(const MessageArg& arg, A& out) {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return out = *s, true;
    } else if constexpr (std::is_arithmetic_v<V>) {
        if (auto* f = std::get_if<float>(&arg)) return out = static_cast<V>(*f), true;
        if (auto* i = std::get_if<int>(&arg)) return out = static_cast<V>(*i), true;
    }
    return false;
}

void LogBadArgument(const Behaviour& b, const std::string& operation);

}  // namespace detail

template <class T>
void Behaviour::Expose(std::string operation, void (T::*fn)()) {
    operations_.emplace_back(std::move(operation),
                             [fn](Behaviour& b, const MessageArg&) { (static_cast<T&>(b).*fn)(); });
}

template <class T, class A>
void Behaviour::Expose(std::string operation, void (T::*fn)(A)) {
    std::string name = operation;
    operations_.emplace_back(std::move(operation), [fn, name](Behaviour& b, const MessageArg& arg) {
        std::remove_cvref_t<A> value{};
        if (!detail::ArgAs(arg, value)) return detail::LogBadArgument(b, name);
        (static_cast<T&>(b).*fn)(value);
    });
}

}  // namespace sq
