#pragma once
// A rig (Rig → Body → ArmR) with an animator and a behaviour that records the events it receives, on the real
// frame loop. Tests fill in `ctl` and then call MakeRig().
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace sq::test {

class Recorder : public Behaviour {
public:
    std::vector<std::string> heard;
    std::vector<float> heardAt;
    std::function<void(const std::string&)> onHeard;

    Recorder() {
        Expose("A", &Recorder::A);
        Expose("B", &Recorder::B);
        Expose("Value", &Recorder::Value);
    }
    void A() { Hear("A"); }
    void B() { Hear("B"); }
    void Value(float v) { Hear("Value=" + std::to_string(static_cast<int>(v))); }

private:
    void Hear(const std::string& what) {
        heard.push_back(what);
        heardAt.push_back(Time::time());
        if (onHeard) onHeard(what);
    }
};

// Stands in for a limb's collider: any behaviour a property track can switch.
class Fist : public Behaviour {};

inline constexpr const char* kArm = "Body/ArmR";

// Holds the arm at height `y`, turned `yaw` degrees.
inline std::shared_ptr<AnimationClip> HoldClip(std::string name, float y, float yaw = 0, float length = 1,
                                               bool loop = false) {
    auto c = std::make_shared<AnimationClip>(std::move(name), length, loop);
    c->Track(kArm).Position(0, {0, y, 0}).Euler(0, {0, yaw, 0});
    return c;
}

class AnimFixture : public ::testing::Test {
protected:
    TestWorld w;
    std::shared_ptr<AnimatorController> ctl = std::make_shared<AnimatorController>("Test");
    GameObject* rig = nullptr;
    Transform* arm = nullptr;
    Recorder* rec = nullptr;
    Fist* fist = nullptr;
    Animator* anim = nullptr;

    void MakeRig(Vec3 armRest = {0, 0, 0}) {
        rig = &w.Create("Rig");
        GameObject& body = w.Create("Body", &rig->transform());
        GameObject& armObject = w.Create("ArmR", &body.transform());
        arm = &armObject.transform();
        arm->SetLocalPosition(armRest);
        fist = &armObject.AddComponent<Fist>();
        fist->SetEnabled(false);
        rec = &rig->AddComponent<Recorder>();
        anim = &rig->AddComponent<Animator>(ctl);
    }

    float ArmY() const { return arm->localPosition().y; }
    // Degrees of turn from the rest orientation.
    float ArmTurn() const { return math::Angle(arm->localRotation(), Quat(1, 0, 0, 0)); }

    // Frames until `done` holds; -1 if it never does within `maxFrames`.
    int FramesUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 1; i <= maxFrames; ++i) {
            w.Step();
            if (done()) return i;
        }
        return -1;
    }
};

}  // namespace sq::test
