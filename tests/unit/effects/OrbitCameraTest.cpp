// The orbit camera: its pitch stays in its limits whatever the drag, its coasting after a drag stops, a timed
// turn by itself ends where it began, and a press on a button is not a drag.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/effects/OrbitCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

struct OrbitWorld {
    test::TestWorld w;
    GameObject* subject = nullptr;
    OrbitCamera* orbit = nullptr;
    OrbitWorld() {
        subject = &w.Create("Monster");
        subject->transform().SetPosition({2, 0, 3});
        orbit = &w.Create("Camera").AddComponent<OrbitCamera>();
        orbit->target = subject->transform();
        w.Step();
    }
};

TEST(OrbitCamera, PitchStaysWithinItsLimitsUnderAnyDrag) {
    struct Case {
        float minPitch, maxPitch;
        std::vector<Vec2> drags;
    };
    const Case cases[] = {
        {-5, 60, {{0, -10000}}},
        {-5, 60, {{0, 10000}}},
        {0, 40, {{300, -50}, {-20, -900}, {5, 2000}}},
        {10, 10, {{0, 100}, {0, -100}}},
        {50, -20, {{0, 700}}},  // limits given the wrong way round still bound it
        {-5, 60, {{NAN, 40}, {1e30f, -1e30f}, {INFINITY, 3}}},
    };
    for (const Case& c : cases) {
        OrbitWorld o;
        o.orbit->minPitch = c.minPitch;
        o.orbit->maxPitch = c.maxPitch;
        const float low = std::min(c.minPitch, c.maxPitch), high = std::max(c.minPitch, c.maxPitch);
        for (Vec2 d : c.drags) {
            o.orbit->Drag(d, 1.f / 60);
            EXPECT_GE(o.orbit->pitch, low);
            EXPECT_LE(o.orbit->pitch, high);
            o.orbit->Release();
            for (int f = 0; f < 120; ++f) {
                o.w.Step();  // coasting on from a wild drag
                ASSERT_GE(o.orbit->pitch, low);
                ASSERT_LE(o.orbit->pitch, high);
                ASSERT_TRUE(math::IsFinite(o.orbit->transform().position()));
            }
        }
    }
}

TEST(OrbitCamera, CoastingAfterADragSlowsToAStop) {
    OrbitWorld o;
    for (int f = 0; f < 10; ++f) o.orbit->Drag({12, 0}, 1.f / 60);
    o.orbit->Release();
    EXPECT_GT(o.orbit->coasting().x, 100.f);
    float before = o.orbit->yaw;
    o.w.Step(10);
    EXPECT_GT(o.orbit->yaw, before) << "it coasts on";
    // Damping of 3 a second takes 720 degrees a second under half a degree a second within 2.5 s.
    o.w.StepSeconds(3);
    EXPECT_EQ(o.orbit->coasting(), Vec2(0));
    const Vec3 resting = o.orbit->transform().position();
    o.w.Step(30);
    EXPECT_EQ(o.orbit->transform().position(), resting);
}

TEST(OrbitCamera, ATimedTurnEndsWhereItBeganAndATapSkipsToThere) {
    for (bool skip : {false, true}) {
        OrbitWorld o;
        GameObject& cam = o.orbit->gameObject();
        cam.SetActive(false);
        cam.transform().SetPosition({2, 3, -5});
        o.orbit->fromCurrentPose = true;
        o.orbit->targetOffset = {0, 1, 0};
        o.orbit->speed = 90;
        o.orbit->speedSeconds = 4;
        o.orbit->skipOnTap = true;
        o.orbit->draggable = false;
        cam.SetActive(true);
        const Vec3 start{2, 3, -5};  // the pose it was shown at
        o.w.Step(30);
        EXPECT_GT(glm::length(cam.transform().position() - start), 1.f) << "it goes round";
        if (skip) {
            o.w.PointerDown(0, {100, 100});
            o.w.Step();
        } else {
            o.w.StepSeconds(4);
        }
        EXPECT_FALSE(o.orbit->turningByItself());
        EXPECT_NEAR(glm::length(cam.transform().position() - start), 0, 1e-3f);
    }
}

TEST(OrbitCamera, ADragTurnsItButAPressOnAButtonDoesNot) {
    OrbitWorld o;
    GameObject& canvas = o.w.Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& button = o.w.Create("Btn", &canvas.transform());
    button.AddComponent<Image>();
    RectTransform& rect = RectTransform::Of(button);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({200, 200});
    button.AddComponent<Button>();
    o.w.Step();
    const float yaw = o.orbit->yaw;
    o.w.PointerDown(1, {50, 50});  // on the button
    o.w.Step();
    o.w.PointerMove(1, {250, 50});
    o.w.Step();
    o.w.PointerUp(1, {250, 50});
    o.w.Step();
    EXPECT_EQ(o.orbit->yaw, yaw);
    o.w.PointerDown(2, {700, 400});  // on the open stage
    o.w.Step();
    o.w.PointerMove(2, {800, 400});
    o.w.Step();
    EXPECT_NEAR(o.orbit->yaw, yaw + 100 * o.orbit->degreesPerPixel, 1e-3f);
}

}  // namespace
}  // namespace sq
