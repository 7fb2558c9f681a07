// Camera shake: trauma sums under its cap, dies away to exactly the camera's own pose, and never takes the
// view through a wall.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/effects/CameraShake.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

struct ShakeWorld {
    test::TestWorld w;
    Camera* camera = nullptr;
    CameraShake* shake = nullptr;

    explicit ShakeWorld(Vec3 at = {0, 2, -5}, Quat turn = Quat(1, 0, 0, 0)) {
        GameObject& o = w.Create("Camera");
        o.transform().SetPosition(at);
        o.transform().SetRotation(turn);
        camera = &o.AddComponent<Camera>();
        shake = &o.AddComponent<CameraShake>();
    }
};

TEST(CameraShake, TraumaSumsAndStopsAtItsCap) {
    struct Case {
        std::vector<float> adds;
        float cap, expected;
    };
    const Case cases[] = {
        {{0.2f, 0.3f}, 1.f, 0.5f},        {{0.7f, 0.7f}, 1.f, 1.f}, {{2.f}, 0.6f, 0.6f},
        {{-0.5f, 0.25f}, 1.f, 0.25f},     {{NAN, 0.1f}, 1.f, 0.1f}, {{0.4f, INFINITY}, 1.f, 0.4f},
        {{0.5f, 0.5f, 0.5f}, 0.8f, 0.8f},
    };
    for (const Case& c : cases) {
        ShakeWorld s;
        s.shake->cap = c.cap;
        for (float a : c.adds) s.shake->AddTrauma(a);
        EXPECT_FLOAT_EQ(s.shake->trauma(), c.expected);
    }
}

TEST(CameraShake, ShakesThenDiesAwayToExactlyTheCamerasOwnPose) {
    const Vec3 at{3, 2, -5};
    const Quat turn = math::Euler(10, 40, 0);
    ShakeWorld s(at, turn);
    s.shake->AddTrauma(1);
    float largest = 0;
    // Trauma falls by `decay` a second: it is spent after 1/decay seconds, and a frame more puts the view
    // back.
    const double spent = 1.0 / s.shake->decay + test::TestWorld::kFrame;
    for (double t = 0; t < spent; t += test::TestWorld::kFrame) {
        s.w.Step();
        largest = std::max(largest, glm::length(s.camera->viewPosition() - at));
    }
    EXPECT_GT(largest, 0.05f) << "a full shake moves the view";
    EXPECT_EQ(s.shake->trauma(), 0.f);
    EXPECT_EQ(s.camera->viewOffset, Vec3(0));
    EXPECT_EQ(s.camera->viewRoll, 0.f);
    EXPECT_EQ(s.camera->viewPosition(), s.camera->transform().position());
    EXPECT_EQ(s.camera->viewRotation(), s.camera->transform().rotation());
    // The transform was never touched: the camera's own motion owns it.
    EXPECT_EQ(s.camera->transform().position(), at);
}

TEST(CameraShake, NeverTakesTheViewThroughAWall) {
    // A wall whose face is the plane z = 0; the camera stands in front of it at several distances and turns.
    struct Case {
        float distance;
        Vec3 degrees;
    };
    const Case cases[] = {
        {0.35f, {0, 0, 0}},  {0.35f, {0, 90, 0}}, {0.5f, {0, 180, 0}}, {0.5f, {30, 45, 0}},
        {0.8f, {-20, 0, 0}}, {1.f, {0, -90, 0}},  {2.f, {0, 10, 0}},
    };
    for (const Case& c : cases) {
        ShakeWorld s({0, 2, -c.distance}, math::Euler(c.degrees));
        GameObject& wall = s.w.Create("Wall");
        wall.transform().SetPosition({0, 2, 1});
        wall.AddComponent<BoxCollider>().size = {40, 40, 2};
        s.shake->maxOffset = 3.f;  // far more than any gap here
        s.w.Step();                // the wall is in the physics world from its first step
        for (int frame = 0; frame < 120; ++frame) {
            if (frame % 10 == 0) s.shake->AddTrauma(1);
            s.w.Step();
            // The view and its near plane stay on the camera's side.
            ASSERT_LT(s.camera->viewPosition().z, -s.camera->nearClipPlane * 0.99f)
                << "distance " << c.distance << ", frame " << frame;
        }
    }
}

}  // namespace
}  // namespace sq
