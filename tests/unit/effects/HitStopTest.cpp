// Hit stop: a model's parts are drawn as they were for the stop's frames, carried along by the model, and
// nothing of what they really do changes.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/effects/HitStop.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

TEST(HitStop, PartsHoldTheirSeenPoseForItsFramesThenFollowTheirAnimationAgain) {
    test::TestWorld w;
    GameObject& model = w.Create("Fighter");
    GameObject& arm = w.Create("Arm", &model.transform());
    arm.transform().SetLocalPosition({0.5f, 1, 0});
    MeshRenderer& drawn = arm.AddComponent<MeshRenderer>();
    w.Step();

    const Mat4 seenRelative = glm::inverse(model.transform().localToWorldMatrix()) * drawn.drawMatrix();
    HitStop::Freeze(model, 3);
    HitStop::Freeze(model, 2);  // a shorter stop on top leaves the longer one
    for (int frame = 1; frame <= 4; ++frame) {
        // The animation swings the arm on, and the fighter is knocked back.
        arm.transform().SetLocalPosition({0.5f, 1, 0.3f * static_cast<float>(frame)});
        model.transform().SetPosition({0, 0, -0.2f * static_cast<float>(frame)});
        w.Step();  // drawn as it stands after this frame
        const Mat4 held = model.transform().localToWorldMatrix() * seenRelative;
        if (frame <= 3) {
            EXPECT_EQ(drawn.drawMatrix(), held) << "frame " << frame;
        } else {
            EXPECT_EQ(drawn.drawMatrix(), arm.transform().localToWorldMatrix()) << "frame " << frame;
        }
    }
    EXPECT_EQ(arm.transform().localPosition(), Vec3(0.5f, 1, 1.2f)) << "the pose itself is the animation's";
}

TEST(HitStop, AHiddenModelLetsGoAtOnceAndAnInactiveOneIsNotStopped) {
    test::TestWorld w;
    GameObject& model = w.Create("Fighter");
    MeshRenderer& drawn = w.Create("Leg", &model.transform()).AddComponent<MeshRenderer>();
    w.Step();
    HitStop::Freeze(model, 10);
    EXPECT_TRUE(drawn.poseHeld());
    model.SetActive(false);
    EXPECT_FALSE(drawn.poseHeld());
    HitStop::Freeze(model, 10);
    EXPECT_FALSE(drawn.poseHeld());
}

}  // namespace
}  // namespace sq
