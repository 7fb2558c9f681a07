// The camera that watches the player: it keeps aiming at the player and, three seconds in, narrows its view a
// degree a frame until it is 2 degrees or less.
#include <gtest/gtest.h>

#include "combat/LookAtCamera.h"
#include "platform/render/Camera.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

class Watcher : public ::testing::Test {
protected:
    std::unique_ptr<TestWorld> w;
    GameObject* target = nullptr;
    GameObject* eye = nullptr;
    Camera* cam = nullptr;

    void Open(float fov) {
        w = std::make_unique<TestWorld>([&](Scene& s) {
            target = &s.CreateGameObject("Monster");
            target->transform().SetPosition({0, 0, 10});
            eye = &s.CreateGameObject("WinCam");
            eye->transform().SetPosition({0, 5, 0});
            cam = &eye->AddComponent<Camera>();
            cam->fieldOfView = fov;
            eye->AddComponent<LookAtCamera>().Player = target;
        });
    }
    float Facing() const {
        Vec3 to = glm::normalize(target->transform().position() - eye->transform().position());
        return glm::dot(eye->transform().forward(), to);
    }
};

TEST_F(Watcher, AimsAtThePlayerWhereverItGoes) {
    Open(60);
    w->Step();
    EXPECT_GT(Facing(), 0.9999f);
    target->transform().SetPosition({-8, 1, 3});
    w->Step();
    EXPECT_GT(Facing(), 0.9999f);
}

TEST_F(Watcher, NarrowsADegreeAFrameFromThreeSecondsOnDownToTwo) {
    const struct {
        float fov;
        int frame;  // counted from the first
        float want;
    } cases[] = {{60, 180, 60}, {60, 181, 59},     {60, 200, 40},     {60, 238, 2},
                 {60, 400, 2},  {2.5f, 181, 1.5f}, {2.5f, 300, 1.5f}, {2, 300, 2}};
    for (const auto& c : cases) {
        Open(c.fov);
        w->Step(c.frame);
        EXPECT_FLOAT_EQ(cam->fieldOfView, c.want) << c.fov << " at frame " << c.frame;
    }
}

}  // namespace
}  // namespace sq::test
