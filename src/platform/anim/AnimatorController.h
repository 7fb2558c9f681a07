#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorTransition.h"

namespace sq {

enum class AnimatorParameterType : uint8_t { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
    bool defaultValue;
};

// A point on a state's timeline where playback does something: switch a property (propertyTrack ≥ 0, key
// `index`) or send an event (propertyTrack < 0, event `index` of the clip).
struct AnimatorCue {
    float time;
    int propertyTrack;
    int index;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.f;
    std::vector<int> trackBinding;  // pose track i of the clip → the controller's pose path
    int firstPropertySlot = 0;      // property track i of the clip → slot firstPropertySlot + i
    std::vector<AnimatorCue> cues;  // by time; property switches before events of the same time
    std::vector<int> transitions;   // leaving this state, in the order they are tried
};

// A rig's state graph as data: parameters, states, transitions. Built once by code, then shared, unchanged,
// by every Animator of that rig. Parameters come first, then states, then the transitions between them.
class AnimatorController {
public:
    explicit AnimatorController(std::string name);
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return name_; }

    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);
    // The first state added is the default state until SetDefaultState names another.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.f);
    void SetDefaultState(std::string_view name);
    // Tried in the order added; transitions from any state are tried before those of the current state.
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const AnimatorTransition& transition(int index) const { return transitions_[static_cast<size_t>(index)]; }
    const std::vector<int>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }

    // Every child path some clip poses, with the channels that any clip drives on it.
    const std::vector<std::string>& posePaths() const { return posePaths_; }
    uint8_t channels(size_t posePath) const { return channels_[posePath]; }
    int propertySlotCount() const { return propertySlots_; }

    // Logs, once, each transition with neither a condition nor an exit time: it would fire every frame, so it
    // never does.
    void ReportUnfirable() const;

private:
    bool AddParameter(std::string name, AnimatorParameterType type, bool defaultValue);
    int PosePath(const std::string& path);
    AnimatorTransition& Dead();

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
    int defaultState_ = -1;
    std::vector<std::string> posePaths_;
    std::vector<uint8_t> channels_;
    int propertySlots_ = 0;
    mutable size_t reportedUpTo_ = 0;  // transitions already looked at by ReportUnfirable
};

}  // namespace sq
