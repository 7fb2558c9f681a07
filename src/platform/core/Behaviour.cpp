/*
 * Passes a behaviour's enabling, routines and timed calls on to its scene, and looks up its named
 * operations itself. Requests to the scene carry *this, which tells it whose routine or call is
 * meant. Operations are pairs of name and handler searched in order, so the first match is the one
 * called.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace sq {

// A copy keeps its designer state and operations, and lives its own life from Awake on.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other),
      enabled_(other.enabled_),
      unusedHooks_(other.unusedHooks_),
      operations_(other.operations_) {}

void Behaviour::SetEnabled(bool on) {
    // Setting the same value again stops here, so the scene hears of real changes alone.
    if (enabled_ == on) return;
    gameObject().scene().SetBehaviourEnabled(*this, on);
}

bool Behaviour::isActiveAndEnabled() const {
    // Both are needed: a behaviour can be enabled while its object, or one above it, is inactive.
    return enabled_ && gameObject().activeInHierarchy();
}

RoutineId Behaviour::StartRoutine(Routine routine) {
    return scene().StartRoutine(*this, std::move(routine));
}
void Behaviour::StopRoutine(RoutineId id) {
    scene().StopRoutine(*this, id);
}
void Behaviour::StopAllRoutines() {
    scene().StopRoutines(*this);
}

void Behaviour::Invoke(std::string_view operation, float delay) {
    scene().AddInvoke(*this, operation, delay, 0.f);
}
void Behaviour::InvokeRepeating(std::string_view operation, float delay, float rate) {
    // A zero, negative or NaN rate is passed as 0, exactly what Invoke sends, so it makes the same
    // request as a plain Invoke.
    scene().AddInvoke(*this, operation, delay, rate > 0.f ? rate : 0.f);
}
void Behaviour::CancelInvoke(std::string_view operation) {
    scene().CancelInvokes(*this, operation, false);
}
void Behaviour::CancelInvoke() {
    // The true flag tells this apart from cancelling by name, where the flag is false.
    scene().CancelInvokes(*this, {}, true);
}
bool Behaviour::IsInvoking(std::string_view operation) const {
    return scene().HasInvoke(*this, operation);
}

bool Behaviour::HasOperation(std::string_view operation) const {
    for (auto& [n, h] : operations_)
        if (n == operation) return true;
    return false;
}

bool Behaviour::CallOperation(std::string_view operation, const MessageArg& arg) {
    for (auto& [n, h] : operations_) {
        if (n == operation) {
            Handler handler = h;  // the operation may expose more and move the table
            handler(*this, arg);
            return true;
        }
    }
    // An unknown name is not logged here; the caller learns of it from the false.
    return false;
}

namespace detail {
void LogBadArgument(const Behaviour& b, const std::string& operation) {
    Log::Error("'{}': operation '{}' was called without the value it takes", b.gameObject().name, operation);
}
}  // namespace detail

}  // namespace sq
