#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace sq {

// Billboard particles sprayed from the object (blood, sparks, fountains). Simulated on the CPU after Update,
// in world space, so headless runs keep the same state; a system with nothing to do costs one check a frame.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
    };

    bool playOnAwake = true;  // plays whenever the object becomes active
    bool looping = true;
    float duration = 5.f;        // seconds of emission of a system that does not loop
    float emissionRate = 20.f;   // particles a second while playing
    float startLifetime = 1.5f;  // seconds
    float startSpeed = 5.f;      // metres a second
    float startSize = 0.25f;     // metres across
    float endSize = 0.25f;
    Vec4 startColor{1, 1, 1, 1};
    Vec4 endColor{1, 1, 1, 0};
    float gravityModifier = 0.f;  // multiples of 9.81 m/s² pulling down
    Vec3 direction{0, 1, 0};      // in the object's space: the middle of the spray
    float spreadAngle = 25.f;     // degrees off that direction
    float emitRadius = 0.f;
    int maxParticles = 1000;

    void Play();
    // Ends emission; the particles in the air live out their time unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // A burst of `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (looping || playTime_ < duration); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vec4 ColorAt(const Particle& p) const;
    float SizeAt(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Simulate(float dt);
    void EmitOne();
    float Next01();

    bool playing_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;  // fraction of a particle owed by the emission rate
    uint32_t rng_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace sq
