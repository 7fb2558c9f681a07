#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;

// An endless back-and-forth of an object's X and Y scale: from where they are to `to` in `seconds`, then
// back, with a smooth start and stop at both ends; or one trip of its local position out to a point and back,
// which ends (or is cut short, when the object is hidden) with the position exactly as it was. Both run on
// unscaled time, so a title keeps pulsing on a paused menu.
class Tween : public Behaviour {
public:
    // Ends its tween; harmless once the tween or its object is gone.
    class Handle {
    public:
        Handle() = default;
        explicit Handle(Tween& tween) : tween_(tween) {}
        void Kill();
        bool alive() const { return tween_ && !tween_->killed_; }

    private:
        Ref<Tween> tween_;
    };

    static Handle ScaleXY(GameObject& target, float to, float seconds);
    // Out to `to` (local) in `outSeconds`, a rest of `holdSeconds`, back in `backSeconds`, then gone.
    static Handle MoveLocalThereAndBack(GameObject& target, Vec3 to, float outSeconds, float holdSeconds,
                                        float backSeconds);

    // The scale factor along the way, for a tween that has run `elapsed` seconds.
    Vec2 ScaleAt(float elapsed) const;
    void Kill();
    void Update() override;
    void OnDisable() override;

private:
    enum class Kind { ScaleXY, ThereAndBack };
    void UpdateTrip();

    Kind kind_ = Kind::ScaleXY;
    Vec3 home_{0}, away_{0};
    float hold_ = 0, back_ = 0;
    Vec2 from_{1, 1};
    Vec2 to_{1, 1};
    float seconds_ = 1.f;
    float elapsed_ = 0.f;
    bool killed_ = false;
};

}  // namespace sq
