// Screen points in pixels from the bottom left; the world is left-handed, so a camera with no rotation looks
// along +Z with +X to the right of the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Checks how the camera maps world points to screen points and back, and which camera counts as
// the main one. Each test places its cameras in the fixture's own world and then compares results
// with values worked out by hand. Most of those values assume a 1280 by 720 screen, whose centre
// is (640, 360), so that size must be in force when such a test starts. The lens is the camera's
// default unless a test sets it.
class CameraTest : public ::testing::Test {
protected:
    Camera& Make(const std::string& name, Vec3 position, Vec3 euler) {
        GameObject& o = world.Create(name);
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<Camera>();
    }
    test::TestWorld world;
};

TEST_F(CameraTest, WorldToScreenFollowsTheLeftHandedConventions) {
    Camera& cam = Make("Eye", {0, 0, 0}, {0, 0, 0});
    // The cotangent of half the view angle, about 1.732. A point's height over its depth, times k,
    // is its place on a scale where 1 is the top edge. Make sets no lens, so this holds only while
    // the default view is 60 degrees.
    float k = 1.f / std::tan(30.f * math::kDeg2Rad);  // 60 degrees of vertical view
    struct Case {
        const char* what;
        Vec3 camPos, camEuler, world, screen;
    };
    // For {1, 0, 10} the slope is 0.1, times k is 0.1732, over the aspect 1.778 is 0.0974, and
    // times 640 is about 62.4 pixels right of the centre. One unit up gives 0.1732 * 360, the same
    // 62.4 pixels, so pixels are square.
    const Case cases[] = {
        {"straight ahead is the centre", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {640, 360, 10}},
        {"+X is to the right",
         {0, 0, 0},
         {0, 0, 0},
         {1, 0, 10},
         {640 + 0.1f * k / (1280.f / 720.f) * 640, 360, 10}},
        {"+Y is up", {0, 0, 0}, {0, 0, 0}, {0, 1, 10}, {640, 360 + 0.1f * k * 360, 10}},
        {"behind has a negative depth", {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {640, 360, -4}},
        {"a moved camera", {5, 2, -3}, {0, 0, 0}, {5, 2, 7}, {640, 360, 10}},
        {"turned right, +X is ahead", {0, 0, 0}, {0, 90, 0}, {10, 0, 0}, {640, 360, 10}},
        {"turned right, -Z is to the right",
         {0, 0, 0},
         {0, 90, 0},
         {10, 0, -1},
         {640 + 0.1f * k / (1280.f / 720.f) * 640, 360, 10}},
        {"pitched down, below is ahead", {0, 0, 0}, {90, 0, 0}, {0, -10, 0}, {640, 360, 10}},
    };
    for (const Case& c : cases) {
        // One camera serves all cases, so both position and rotation are set each time; otherwise
        // a case would inherit the pose of the one before.
        cam.transform().SetPosition(c.camPos);
        cam.transform().SetEulerAngles(c.camEuler);
        Vec3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.05f) << c.what;
        EXPECT_NEAR(s.y, c.screen.y, 0.05f) << c.what;
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f) << c.what;
    }
}

TEST_F(CameraTest, ScreenPointToRayRoundTrips) {
    Camera& cam = Make("Eye", {3, 4, -8}, {20, -35, 0});
    cam.fieldOfView = 45;
    const Vec3 points[] = {{0, 0, 0}, {3, 4, 2}, {-5, 1, 3}, {1, 8, -2}};
    for (Vec3 p : points) {
        Vec3 s = cam.WorldToScreenPoint(p);
        ASSERT_GT(s.z, 0) << "the table's points are in front of the camera";
        // Dropping the depth leaves only the pixel, so the ray must pass through the point without
        // being told how far away it is.
        Ray r = cam.ScreenPointToRay(Vec2(s));
        EXPECT_NEAR(glm::length(r.direction), 1.f, 1e-5f);
        Vec3 toPoint = p - r.origin;
        // The direction has unit length, so the dot product is the distance along the ray, and
        // what is left of toPoint is the sideways miss.
        float along = glm::dot(toPoint, r.direction);
        EXPECT_GT(along, 0);
        EXPECT_LT(glm::length(toPoint - r.direction * along), 1e-3f)
            << "the ray misses the point it came from";
        // Here s keeps its depth, which is what lets a single pixel lead back to one exact point.
        EXPECT_LT(glm::length(cam.ScreenToWorldPoint(s) - p), 1e-3f);
    }
    // The ray starts on the near plane.
    Ray centre = cam.ScreenPointToRay({640, 360});
    // The dot product with forward measures depth along the view axis.
    EXPECT_NEAR(glm::dot(centre.origin - cam.transform().position(), cam.transform().forward()),
                cam.nearClipPlane, 1e-4f);
}

TEST_F(CameraTest, ScreenSizeComesFromTheWindow) {
    Camera& cam = Make("Eye", {0, 0, 0}, {0, 0, 0});
    // The size changes after the camera was made, so the camera has to read it at each call.
    Input::SetScreenSize(800, 600);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 5}).x, 400, 1e-3f);
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 5}).y, 300, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
    Camera& first = Make("First", {0, 0, 0}, {0, 0, 0});
    Camera& second = Make("Second", {0, 0, 0}, {0, 0, 0});
    // With neither camera tagged, the one made first wins.
    EXPECT_EQ(Camera::main(), &first);
    second.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    // A disabled component and an inactive object both take a camera out of the choice, and with
    // none left the result is null.
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);

    // A deeper camera (the victory view) takes over from the tagged one while it is shown.
    first.gameObject().SetActive(true);
    second.SetEnabled(true);
    Camera& win = Make("WinCam", {0, 0, 0}, {0, 0, 0});
    win.depth = 1;
    EXPECT_EQ(Camera::main(), &win);
    win.gameObject().SetActive(false);
    // First is active again too, but the tag puts Second ahead of it once the deeper camera is
    // hidden.
    EXPECT_EQ(Camera::main(), &second);
}

TEST_F(CameraTest, BadLensIsReportedAndSpreadsNoNaN) {
    Camera& cam = Make("Eye", {0, 0, 0}, {0, 0, 0});
    // An angle of 0 would divide by tan(0), and a NaN near plane would spread through the whole
    // projection.
    cam.fieldOfView = 0;
    cam.nearClipPlane = NAN;
    Vec3 s = cam.WorldToScreenPoint({1, 1, 10});
    EXPECT_TRUE(math::IsFinite(s));
    EXPECT_TRUE(math::IsFinite(cam.ScreenPointToRay({NAN, 3}).direction));
    // Two calls met the bad lens, yet it is reported once, so a broken camera cannot flood the
    // log.
    EXPECT_EQ(Log::Count("'Eye': camera lens"), 1);
}

}  // namespace
}  // namespace sq
