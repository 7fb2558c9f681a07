/*
 * Pulses an object's scale through an added component that Update advances and ScaleAt samples.
 * ScaleXY is the way in: it refuses durations that would break the modulo and division by
 * seconds_, and returns a Handle that can stop the pulse.
 */
#include "platform/ui/Tween.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace sq {

Tween::Handle Tween::ScaleXY(GameObject& target, float to, float seconds) {
    if (!math::IsFinite(to) || !math::IsFinite(seconds) || seconds <= 0.f) {
        Log::Error("'{}': ignored a scale tween to {} over {} s", target.path(), to, seconds);
        return {};
    }
    Tween& t = target.AddComponent<Tween>();
    t.from_ = Vec2(target.transform().localScale());
    t.to_ = {to, to};
    t.seconds_ = seconds;
    return Handle(t);
}

Vec2 Tween::ScaleAt(float elapsed) const {
    float phase = std::fmod(elapsed, 2.f * seconds_) / seconds_;  // 0…2: out and back
    float u = phase <= 1.f ? phase : 2.f - phase;
    // Half a cosine wave, so the speed is zero at both ends: with 2 seconds each way, 3 elapsed
    // give phase 1.5, u 0.5 and a scale halfway back.
    float eased = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
    return from_ + (to_ - from_) * eased;
}

void Tween::Update() {
    if (killed_) return;
    elapsed_ += Time::unscaledDeltaTime();
    // Wrapped so that a title left pulsing for hours keeps its precision.
    elapsed_ = std::fmod(elapsed_, 2.f * seconds_);
    Vec2 s = ScaleAt(elapsed_);
    transform().SetLocalScale({s.x, s.y, transform().localScale().z});
}

void Tween::Kill() {
    if (killed_) return;
    killed_ = true;
    scene().Destroy(*this);
}

void Tween::Handle::Kill() {
    if (Tween* t = tween_.get()) t->Kill();
}

}  // namespace sq
