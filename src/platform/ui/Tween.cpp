/*
 * Runs small animations as components: a factory checks its input, adds a Tween to the target and
 * returns a handle, and Update then moves the object each frame. A scale tween loops until it is
 * killed, while a trip kills itself when its time is up or its object is disabled. The handle
 * holds a Ref, so it may outlive the tween.
 */
#include "platform/ui/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace sq {

Tween::Handle Tween::ScaleXY(GameObject& target, float to, float seconds) {
    // `seconds` becomes a divisor in ScaleAt, so zero must not get through. The empty handle
    // returned is never alive, and killing it does nothing.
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

Tween::Handle Tween::MoveLocalThereAndBack(GameObject& target, Vec3 to, float outSeconds, float holdSeconds,
                                           float backSeconds) {
    // Written as !(x > 0) so that NaN is refused too. A hold of zero is fine, as nothing divides
    // by it.
    if (!math::IsFinite(to) || !(outSeconds > 0) || !(backSeconds > 0) || !(holdSeconds >= 0) ||
        !math::IsFinite(outSeconds + holdSeconds + backSeconds)) {
        Log::Error("'{}': ignored a move there and back over {} + {} + {} s", target.path(), outSeconds,
                   holdSeconds, backSeconds);
        return {};
    }
    Tween& t = target.AddComponent<Tween>();
    t.kind_ = Kind::ThereAndBack;
    // Home is wherever the object stands now, so start a trip from its resting position.
    t.home_ = target.transform().localPosition();
    t.away_ = to;
    t.seconds_ = outSeconds;
    t.hold_ = holdSeconds;
    t.back_ = backSeconds;
    return Handle(t);
}

namespace {
// Half a cosine wave from 0 to 1: 0.25 gives about 0.15, and 0.5 gives 0.5.
float Eased(float u) {
    return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(u, 0.f, 1.f));
}
}  // namespace

void Tween::UpdateTrip() {
    elapsed_ += Time::unscaledDeltaTime();
    const float backFrom = seconds_ + hold_;
    if (elapsed_ >= backFrom + back_) return Kill();
    // With 1 s out, 2 s of hold and 1 s back, 3.5 s is halfway home: 1 - Eased(0.5) = 0.5.
    const float u = elapsed_ < seconds_   ? Eased(elapsed_ / seconds_)
                    : elapsed_ < backFrom ? 1.f
                                          : 1.f - Eased((elapsed_ - backFrom) / back_);
    transform().SetLocalPosition(home_ + (away_ - home_) * u);
}

void Tween::OnDisable() {
    // A trip cut short by hiding its object ends at home all the same.
    if (kind_ == Kind::ThereAndBack) Kill();
}

Vec2 Tween::ScaleAt(float elapsed) const {
    float phase = std::fmod(elapsed, 2.f * seconds_) / seconds_;  // 0…2: out and back
    float u = phase <= 1.f ? phase : 2.f - phase;
    float eased = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
    return from_ + (to_ - from_) * eased;
}

void Tween::Update() {
    if (killed_) return;
    if (kind_ == Kind::ThereAndBack) return UpdateTrip();
    elapsed_ += Time::unscaledDeltaTime();
    // Wrapped so that a title left pulsing for hours keeps its precision.
    elapsed_ = std::fmod(elapsed_, 2.f * seconds_);
    Vec2 s = ScaleAt(elapsed_);
    transform().SetLocalScale({s.x, s.y, transform().localScale().z});
}

void Tween::Kill() {
    if (killed_) return;
    // Set first, so that a later call, from OnDisable for instance, returns at once.
    killed_ = true;
    if (kind_ == Kind::ThereAndBack) transform().SetLocalPosition(home_);
    scene().Destroy(*this);
}

void Tween::Handle::Kill() {
    if (Tween* t = tween_.get()) t->Kill();
}

}  // namespace sq
