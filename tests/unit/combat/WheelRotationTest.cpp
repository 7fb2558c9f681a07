// A wheel turns by the same angle every frame: the first frame's time, times 500 degrees, whatever comes
// later.
#include <gtest/gtest.h>

#include "combat/WheelRotation.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

TEST(WheelRotation, TurnsAFixedAngleAFrameAboutItsOwnXEvenWhenPausedOrSlowed) {
    test::TestWorld world;
    GameObject& wheel = world.Create("Wheel");
    wheel.transform().SetEulerAngles({0, 90, 0});  // the car is turned; the wheel spins about its own axle
    auto& spin = wheel.AddComponent<WheelRotation>();
    const Quat start = wheel.transform().rotation();
    const float perFrame = 500.f / 60.f;
    struct Case {
        const char* what;
        double frameSeconds;
        float timeScale;
    };
    const Case cases[] = {
        {"first frame", 1.0 / 60, 1}, {"paused", 1.0 / 60, 0}, {"slow frames", 1.0 / 20, 1}};
    int frames = 0;
    for (const Case& c : cases) {
        Time::SetTimeScale(c.timeScale);
        world.Step(1, c.frameSeconds);
        ++frames;
        EXPECT_NEAR(spin.speed, 1.f / 60, 1e-5f) << c.what;
        const Quat expected = start * math::AngleAxis(perFrame * static_cast<float>(frames), {1, 0, 0});
        EXPECT_LT(math::Angle(wheel.transform().rotation(), expected), 0.01f) << c.what;
    }
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace sq
