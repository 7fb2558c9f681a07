#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace sq {

// How a track moves between two keys: at a steady rate, or easing out of one key and into the next.
enum class Interpolation : uint8_t { Linear, Smooth };

// Bits of the local pose a track (or a whole controller) drives.
enum PoseChannel : uint8_t { kChannelPosition = 1, kChannelRotation = 2, kChannelScale = 4 };

struct LocalPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
};

// Keyframes of one child's local position, rotation and scale; the child is named by its path below the
// animator's object ("Hips/Body/ArmR"; "" is the object itself). Channels without keys are left to the rest
// pose. Rotation keys are quaternions, taken the short way between keys: keep neighbouring keys under 180°
// apart.
class PoseTrack {
public:
    explicit PoseTrack(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    Interpolation interpolation = Interpolation::Linear;

    // A key at a time that already has one replaces it. Negative times and values that are not finite are
    // refused with an error naming the path.
    PoseTrack& Position(float time, Vec3 value);
    PoseTrack& Rotation(float time, Quat value);
    PoseTrack& Euler(float time, Vec3 degrees) { return Rotation(time, math::Euler(degrees)); }
    PoseTrack& Scale(float time, Vec3 value);
    PoseTrack& Smooth() {
        interpolation = Interpolation::Smooth;
        return *this;
    }

    uint8_t channels() const;
    // Writes the channels this track has into `pose`; before the first key and after the last the track
    // holds.
    void Sample(float time, LocalPose& pose) const;

private:
    template <class V>
    struct Key {
        float time;
        V value;
    };
    template <class V>
    bool Insert(std::vector<Key<V>>& keys, float time, const V& value);
    template <class V, class Mix>
    V SampleKeys(const std::vector<Key<V>>& keys, float time, Mix mix) const;

    std::string path_;
    std::vector<Key<Vec3>> positions_;
    std::vector<Key<Quat>> rotations_;
    std::vector<Key<Vec3>> scales_;
};

}  // namespace sq
