/*
 * Moves a system's particles once a frame in LateUpdate and emits new ones from a rate, a cone and
 * a disc around the object. Simulate ages and removes old particles before it emits, so new ones
 * start at age zero where they were born. The random numbers come from a generator of the system's
 * own, and non-finite settings are mostly replaced by harmless values on use.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/RenderWorld.h"

namespace sq {

namespace {
constexpr float kGravity = 9.81f;
float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}
}  // namespace

void ParticleSystem::Play() {
    // Play on a system already playing changes nothing; a stopped one starts its duration anew.
    if (!playing_) playTime_ = 0, emitDebt_ = 0;
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    if (count < 0)
        return Log::Error("'{}': Emit({}) of a negative count; nothing emitted", gameObject().name, count);
    for (int i = 0; i < count; ++i) EmitOne();
}

float ParticleSystem::Next01() {
    // The seed is made odd because a xorshift generator at zero would give zero for ever.
    if (rng_ == 0) rng_ = static_cast<uint32_t>(GetInstanceID() * 2654435761u) | 1u;
    rng_ ^= rng_ << 13, rng_ ^= rng_ >> 17, rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is dropped, not postponed: Simulate has already taken it off the
    // debt.
    if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
    Vec3 axis = direction;
    if (!math::IsFinite(axis) || glm::dot(axis, axis) < 1e-12f) axis = {0, 1, 0};
    axis = glm::normalize(transform().rotation() * axis);
    // A direction inside the cone: tilt off the axis by up to the spread, then spin about it.
    float spread = std::clamp(Finite(spreadAngle, 0.f), 0.f, 180.f) * math::kDeg2Rad;
    // Drawing the cosine evenly spreads directions evenly over the cone's cap: for a spread of 90
    // degrees, a draw of 0.5 tilts by 60.
    float tilt = std::acos(1.f - Next01() * (1.f - std::cos(spread)));
    float spin = Next01() * 6.2831853f;
    // The helper vector changes when the axis is close to y, as a cross product of parallel
    // vectors has no direction.
    Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
    Vec3 other = glm::cross(axis, side);
    Vec3 dir = axis * std::cos(tilt) + (side * std::cos(spin) + other * std::sin(spin)) * std::sin(tilt);
    // The square root evens out the disc: a quarter of the particles land within half the radius.
    float radius = std::max(Finite(emitRadius, 0.f), 0.f) * std::sqrt(Next01());
    float around = Next01() * 6.2831853f;
    Vec3 offset = (side * std::cos(around) + other * std::sin(around)) * radius;
    float speed = Finite(startSpeed, 0.f) * (0.8f + 0.4f * Next01());
    float life = std::max(Finite(startLifetime, 0.f), 0.f);
    particles_.push_back({transform().position() + offset, dir * speed, 0.f, life});
}

Vec4 ParticleSystem::ColorAt(const Particle& p) const {
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1.f;
    return glm::mix(startColor, endColor, math::Clamp01(t));
}

float ParticleSystem::SizeAt(const Particle& p) const {
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1.f;
    return std::max(Finite(math::Lerp(startSize, endSize, t), 0.f), 0.f);
}

void ParticleSystem::OnEnable() {
    RenderWorld::Of(scene()).Add(this);
    if (playOnAwake) {
        // Makes Play reset the clock even if the system was started before it was enabled.
        playing_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() {
    RenderWorld::Of(scene()).Remove(this);
    Stop(true);
}

void ParticleSystem::LateUpdate() {
    if (!playing_ && particles_.empty()) return;
    Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    Vec3 pull(0, -kGravity * Finite(gravityModifier, 0.f) * dt, 0);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += pull;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    if (isEmitting()) {
        float from = playTime_;
        playTime_ += dt;
        // A system that does not loop emits only for the part of this frame that falls inside its duration.
        float span = looping ? dt : std::max(0.f, std::min(playTime_, duration) - from);
        emitDebt_ += std::max(Finite(emissionRate, 0.f), 0.f) * span;
        // At 20 a second and 60 frames a second the debt grows by a third each frame, so about
        // every third frame emits one.
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) EmitOne();
    } else {
        playTime_ += dt;
        // Past its duration a system still counts as playing until its last particle is gone.
        if (particles_.empty()) playing_ = false;
    }
}

}  // namespace sq
