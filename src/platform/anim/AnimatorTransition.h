#pragma once
#include <string_view>
#include <vector>

namespace sq {

class AnimatorController;

// A flag that must hold, or a trigger that must be set, for a transition to fire.
struct AnimatorCondition {
    int parameter;
    bool value;
};

// An edge of a controller's graph. Made by AnimatorController::AddTransition and set up by chaining:
//     c.AddTransition("PunchR", "Idle").ExitTime(0.9f).Fade(0.1f);
// The reference stays good while the controller lives.
class AnimatorTransition {
public:
    static constexpr int kAnyState = -1;

    AnimatorTransition(const AnimatorController& owner, int from, int to)
        : from(from), to(to), owner_(&owner) {}

    // A bool flag that must be true, or a trigger that must be set (and is consumed when this fires).
    AnimatorTransition& When(std::string_view parameter) { return Require(parameter, true); }
    // A bool flag that must be false.
    AnimatorTransition& WhenNot(std::string_view parameter) { return Require(parameter, false); }
    // Not before the source state's normalised time reaches `normalized`; on a looping clip a value under 1
    // is met once per loop, as playback passes it.
    AnimatorTransition& ExitTime(float normalized);
    // Seconds over which the two states' poses blend.
    AnimatorTransition& Fade(float seconds);
    // May fire while another cross-fade is still under way (hit and death reactions); the pose of the moment
    // is then blended into the new state.
    AnimatorTransition& Interrupts(bool on = true) {
        canInterrupt = on;
        return *this;
    }
    // From "any state": may restart the state that is already playing.
    AnimatorTransition& ToSelf(bool on = true) {
        canTransitionToSelf = on;
        return *this;
    }

    // With neither conditions nor an exit time it would fire every frame, so it never does.
    bool firable() const { return valid && (!conditions.empty() || exitTime >= 0.f); }

    int from;
    int to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.f;  // none
    float duration = 0.f;
    bool canInterrupt = false;
    bool canTransitionToSelf = false;
    bool valid = true;

private:
    AnimatorTransition& Require(std::string_view parameter, bool value);
    const AnimatorController* owner_;
};

}  // namespace sq
