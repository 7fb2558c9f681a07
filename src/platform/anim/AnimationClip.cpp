/*
 * Checks and orders what goes into a clip, so that playback can read events and keys by time. The
 * constructor settles the length first; ValidTime then measures each time given to Event or Toggle
 * against it, and one outside is logged and dropped while the rest of the clip stays.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace sq {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    if (!math::IsFinite(length) || length < 0.f) {
        Log::Error("clip '{}': length {} is not a time of 0 or more; the clip lasts 0 s", name_, length);
        length_ = 0.f;
    }
}

bool AnimationClip::ValidTime(float time, std::string_view what) const {
    if (math::IsFinite(time) && time >= 0.f && time <= length_) return true;
    Log::Error("clip '{}': ignored {} at {}, outside 0 to {} s", name_, what, time, length_);
    return false;
}

PoseTrack& AnimationClip::Track(std::string_view path) {
    for (PoseTrack& t : tracks_)
        if (t.path() == path) return t;
    return tracks_.emplace_back(std::string(path));
}

AnimationClip& AnimationClip::Event(float time, std::string operation, MessageArg arg) {
    if (!ValidTime(time, "event '" + operation + "'")) return *this;
    // upper_bound puts an event behind those of equal time: with 0.2 and 0.5 present, another 0.5
    // goes last.
    auto it = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, AnimationEvent{time, std::move(operation), std::move(arg)});
    return *this;
}

AnimationClip& AnimationClip::Toggle(std::string path, BehaviourSelector select,
                                     std::vector<PropertyTrack::Key> keys) {
    if (!select) {
        Log::Error("clip '{}': property track '{}' has no selector; ignored", name_, path);
        return *this;
    }
    // Only the bad keys go; a track left with none is still added and switches nothing.
    std::erase_if(keys, [&](const PropertyTrack::Key& k) {
        return !ValidTime(k.time, "a property key of '" + path + "'");
    });
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    properties_.push_back({std::move(path), std::move(select), std::move(keys)});
    return *this;
}

}  // namespace sq
