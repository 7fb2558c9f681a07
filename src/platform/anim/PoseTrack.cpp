/*
 * Stores keyframes in three separate lists, one per channel, and blends between neighbouring keys
 * when sampled. The setters go through Insert, which keeps a list sorted by time with no two keys
 * at the same moment. SampleKeys depends on both: it finds its neighbours by binary search and
 * divides by the time between them.
 */
#include "platform/anim/PoseTrack.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace sq {

template <class V>
bool PoseTrack::Insert(std::vector<Key<V>>& keys, float time, const V& value) {
    if (!math::IsFinite(time) || time < 0.f || !math::IsFinite(value)) {
        Log::Error("track '{}': ignored a key that is not a finite value at a time of 0 or more", path_);
        return false;
    }
    // The first key not earlier than `time` is either the one to replace or the place to insert
    // before.
    auto it =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key<V>& k, float t) { return k.time < t; });
    if (it != keys.end() && it->time == time)
        it->value = value;
    else
        keys.insert(it, Key<V>{time, value});
    return true;
}

PoseTrack& PoseTrack::Position(float time, Vec3 value) {
    Insert(positions_, time, value);
    return *this;
}

PoseTrack& PoseTrack::Rotation(float time, Quat value) {
    // A zero quaternion has no direction to normalise. The test is on squared length, so it
    // catches lengths below 1e-6.
    if (math::IsFinite(value) && glm::dot(value, value) < 1e-12f) {
        Log::Error("track '{}': ignored a rotation key of zero length", path_);
        return *this;
    }
    // A non-finite value is passed on as it is, so that Insert refuses and logs it.
    Insert(rotations_, time, math::IsFinite(value) ? glm::normalize(value) : value);
    return *this;
}

PoseTrack& PoseTrack::Scale(float time, Vec3 value) {
    Insert(scales_, time, value);
    return *this;
}

uint8_t PoseTrack::channels() const {
    return static_cast<uint8_t>((positions_.empty() ? 0 : kChannelPosition) |
                                (rotations_.empty() ? 0 : kChannelRotation) |
                                (scales_.empty() ? 0 : kChannelScale));
}

// Needs at least one key, which Sample checks first. With keys at 0 and 2 s, time 0.5 gives u =
// 0.25, or about 0.156 when smoothed.
template <class V, class Mix>
V PoseTrack::SampleKeys(const std::vector<Key<V>>& keys, float time, Mix mix) const {
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<V>& k) { return t < k.time; });
    if (next == keys.begin()) return next->value;
    if (next == keys.end()) return keys.back().value;
    auto prev = next - 1;
    float u = (time - prev->time) / (next->time - prev->time);
    if (interpolation == Interpolation::Smooth) u = u * u * (3.f - 2.f * u);
    return mix(prev->value, next->value, u);
}

void PoseTrack::Sample(float time, LocalPose& pose) const {
    auto lerp = [](const Vec3& a, const Vec3& b, float u) { return a + (b - a) * u; };
    if (!positions_.empty()) pose.position = SampleKeys(positions_, time, lerp);
    if (!rotations_.empty())
        pose.rotation = SampleKeys(rotations_, time,
                                   [](const Quat& a, const Quat& b, float u) { return glm::slerp(a, b, u); });
    if (!scales_.empty()) pose.scale = SampleKeys(scales_, time, lerp);
}

}  // namespace sq
