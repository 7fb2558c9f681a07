/*
 * Flattens clips, parameters and transitions into tables whose entries refer to each other by
 * index. The tables only grow, so an index given out keeps its meaning, and an animator can notice
 * additions by comparing counts. States have to be added before the transitions that name them.
 * Names are searched for in order of adding, with -1 for none.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace sq {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

bool AnimatorController::AddParameter(std::string name, AnimatorParameterType type, bool defaultValue) {
    if (name.empty() || FindParameter(name) >= 0) {
        Log::Error("controller '{}': parameter '{}' is empty or already there; ignored", name_, name);
        return false;
    }
    parameters_.push_back({std::move(name), type, defaultValue});
    return true;
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    AddParameter(std::move(name), AnimatorParameterType::Bool, defaultValue);
}

void AnimatorController::AddTrigger(std::string name) {
    AddParameter(std::move(name), AnimatorParameterType::Trigger, false);
}

// Each path gets one index however many clips pose it, and channels_ gets its entry at the same
// time, so both share that index.
int AnimatorController::PosePath(const std::string& path) {
    auto it = std::find(posePaths_.begin(), posePaths_.end(), path);
    if (it != posePaths_.end()) return static_cast<int>(it - posePaths_.begin());
    posePaths_.push_back(path);
    channels_.push_back(0);
    return static_cast<int>(posePaths_.size() - 1);
}

void AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    if (name.empty() || FindState(name) >= 0) {
        Log::Error("controller '{}': state '{}' is empty or already there; ignored", name_, name);
        return;
    }
    if (!clip) {
        Log::Error("controller '{}': state '{}' has no clip; it holds the rest pose", name_, name);
        // An empty clip of length 0 stands in, so code that reads a state's clip needs no null
        // check.
        clip = std::make_shared<const AnimationClip>(name, 0.f);
    }
    if (!math::IsFinite(speed) || speed < 0.f) {
        Log::Error("controller '{}': state '{}' speed {} is not 0 or more; it plays at 1", name_, name,
                   speed);
        speed = 1.f;
    }
    AnimatorState& s = states_.emplace_back();
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.speed = speed;
    // trackBinding gets one entry per track as the clip stands now; a track added later would have
    // none.
    for (const PoseTrack& t : s.clip->tracks()) {
        int p = PosePath(t.path());
        // Joined over all clips that pose this path, so a channel one clip leaves out is still
        // written while that clip plays.
        channels_[static_cast<size_t>(p)] |= t.channels();
        s.trackBinding.push_back(p);
    }
    // Each state gets its own run of slots: states with 2 and then 3 property tracks start at 0
    // and 2, and propertySlots_ ends at 5.
    s.firstPropertySlot = propertySlots_;
    const auto& props = s.clip->properties();
    propertySlots_ += static_cast<int>(props.size());
    for (size_t i = 0; i < props.size(); ++i)
        for (size_t k = 0; k < props[i].keys.size(); ++k)
            s.cues.push_back({props[i].keys[k].time, static_cast<int>(i), static_cast<int>(k)});
    // The -1 in place of a property track marks an event, which is how FireCues tells the two
    // apart.
    for (size_t e = 0; e < s.clip->events().size(); ++e)
        s.cues.push_back({s.clip->events()[e].time, -1, static_cast<int>(e)});
    // Properties were listed first, so a stable sort by time puts a limb's switch before an event at that
    // time.
    std::stable_sort(s.cues.begin(), s.cues.end(),
                     [](const AnimatorCue& a, const AnimatorCue& b) { return a.time < b.time; });
    if (defaultState_ < 0) defaultState_ = 0;
}

void AnimatorController::SetDefaultState(std::string_view name) {
    int s = FindState(name);
    if (s < 0) return Log::Error("controller '{}': no state '{}' to start in", name_, name);
    defaultState_ = s;
}

AnimatorTransition& AnimatorController::Dead() {
    AnimatorTransition& t = transitions_.emplace_back(*this, AnimatorTransition::kAnyState, 0);
    // The caller still gets a transition to set up. Its index goes into no list, so no animator
    // tries it, and valid keeps ReportUnfirable silent about it.
    t.valid = false;
    return t;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    int f = FindState(from), t = FindState(to);
    if (f < 0 || t < 0) {
        Log::Error("controller '{}': transition '{}' → '{}' names a state it does not have; ignored", name_,
                   from, to);
        return Dead();
    }
    // The size before emplace_back is the index the new transition gets.
    states_[static_cast<size_t>(f)].transitions.push_back(static_cast<int>(transitions_.size()));
    return transitions_.emplace_back(*this, f, t);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    int t = FindState(to);
    if (t < 0) {
        Log::Error("controller '{}': transition from any state to '{}', which it does not have; ignored",
                   name_, to);
        return Dead();
    }
    anyState_.push_back(static_cast<int>(transitions_.size()));
    return transitions_.emplace_back(*this, AnimatorTransition::kAnyState, t);
}

void AnimatorController::ReportUnfirable() const {
    // Goes on from where the last call stopped, so a transition is judged once, as it stands at
    // the first Rebind after it was added.
    for (; reportedUpTo_ < transitions_.size(); ++reportedUpTo_) {
        const AnimatorTransition& t = transitions_[reportedUpTo_];
        if (!t.valid || t.firable()) continue;
        std::string from = t.from < 0 ? "any state" : states_[static_cast<size_t>(t.from)].name;
        Log::Error(
            "controller '{}': transition '{}' → '{}' has neither a condition nor an exit time; it never "
            "fires",
            name_, from, states_[static_cast<size_t>(t.to)].name);
    }
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace sq
