#pragma once
#include <string>
#include <vector>

namespace sq {

// A finished sound: mono float samples at one sample rate. Immutable once made, so the mixer thread can read
// it while the game goes on.
class AudioClip {
public:
    static constexpr int kDefaultRate = 44100;

    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int frequency() const { return rate_; }
    int sampleCount() const { return static_cast<int>(samples_.size()); }
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    int rate_;
    std::vector<float> samples_;
};

}  // namespace sq
