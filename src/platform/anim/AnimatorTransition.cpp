/*
 * Fills in a transition's conditions, exit time and fade, with setters that return the same
 * transition so calls chain. A parameter name is resolved to an index at once, so the controller
 * must already have that parameter. A bad name clears `valid`, which makes firable() false; a bad
 * number is logged and leaves the earlier setting in place.
 */
#include "platform/anim/AnimatorTransition.h"

#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace sq {

AnimatorTransition& AnimatorTransition::Require(std::string_view parameter, bool value) {
    int p = owner_->FindParameter(parameter);
    if (p < 0) {
        Log::Error(
            "controller '{}': a transition asks for parameter '{}', which it does not have; the transition "
            "never fires",
            owner_->name(), parameter);
        valid = false;
        return *this;
    }
    if (!value && owner_->parameters()[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger) {
        Log::Error("controller '{}': trigger '{}' can only be asked to be set; the transition never fires",
                   owner_->name(), parameter);
        valid = false;
        return *this;
    }
    conditions.push_back({p, value});
    return *this;
}

namespace {
bool Acceptable(const AnimatorController& c, float value, const char* what) {
    if (math::IsFinite(value) && value >= 0.f) return true;
    Log::Error("controller '{}': ignored {} {}; it takes 0 or more", c.name(), what, value);
    return false;
}
}  // namespace

// Negative values are refused because firable() reads a negative exitTime as "none";
// ExitTime(-0.5f) on a new transition leaves it at -1.
AnimatorTransition& AnimatorTransition::ExitTime(float normalized) {
    if (Acceptable(*owner_, normalized, "exit time")) exitTime = normalized;
    return *this;
}

AnimatorTransition& AnimatorTransition::Fade(float seconds) {
    if (Acceptable(*owner_, seconds, "fade time")) duration = seconds;
    return *this;
}

}  // namespace sq
