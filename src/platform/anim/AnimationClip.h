#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/PoseTrack.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace sq {

// Picks the behaviour a property track switches on the object at its path.
using BehaviourSelector = std::function<Behaviour*(GameObject&)>;

// An operation sent with SendMessage to the animator's object when playback crosses `time`.
struct AnimationEvent {
    float time;
    std::string operation;
    MessageArg arg;
};

// Switches a behaviour's `enabled` on the object at `path` when playback crosses each key's time.
struct PropertyTrack {
    struct Key {
        float time;
        bool enabled;
    };
    std::string path;
    BehaviourSelector select;
    std::vector<Key> keys;  // by time
};

// One motion of a rig: pose tracks, property tracks and events over `length` seconds. Made by code in the
// scene builders and shared, unchanged, by every animator that plays it; finish it before a controller takes
// it.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // The track of `path`, made on first use.
    PoseTrack& Track(std::string_view path);
    AnimationClip& Event(float time, std::string operation, MessageArg arg = {});
    AnimationClip& Toggle(std::string path, BehaviourSelector select, std::vector<PropertyTrack::Key> keys);
    // Switches the first T on the object at `path`: Toggle<Collider>("Hips/Body/ArmR", {{0.18f, true}, ...}).
    template <class T>
    AnimationClip& Toggle(std::string path, std::vector<PropertyTrack::Key> keys) {
        return Toggle(
            std::move(path), [](GameObject& g) -> Behaviour* { return g.GetComponent<T>(); },
            std::move(keys));
    }

    const std::deque<PoseTrack>& tracks() const { return tracks_; }
    const std::vector<AnimationEvent>& events() const { return events_; }  // by time, then as added
    const std::vector<PropertyTrack>& properties() const { return properties_; }

private:
    bool ValidTime(float time, std::string_view what) const;

    std::string name_;
    float length_;
    bool loop_;
    std::deque<PoseTrack> tracks_;  // a deque keeps handed-out tracks in place while more are added
    std::vector<AnimationEvent> events_;
    std::vector<PropertyTrack> properties_;
};

}  // namespace sq
