// The character body walking in a small street: walls, kerbs, falls, speed.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/CharacterController.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

using test::MakeBox;

// Gives its character the same velocity every frame, as the game's controls do.
class Walker : public Behaviour {
public:
    // Zero until the test sets it, so the character first settles where it was placed.
    Vec3 velocity{0};
    void Update() override { GetComponent<CharacterController>()->SimpleMove(velocity); }
};

struct Walk {
    const char* name;
    Vec3 obstacleCenter, obstacleSize;  // size 0: open ground
    Vec3 start;
    Vec3 velocity;
    double seconds;
    // Gets the hero's final position and holds the expectations of that case.
    std::function<void(Vec3 feet)> check;
};

// The capsule: radius 0.5, 2 m tall, feet at the object's origin.
const Walk kWalks[] = {
    {"SlidesAlongWall",
     {3, 1.5f, 0},
     {1, 3, 40},
     {0, 0, 0},
     {10, 0, 5},
     1.0,
     [](Vec3 f) {
         // The wall's near face is at x = 2.5, and the radius of 0.5 holds the feet at 2. Only the
         // x part of the velocity is blocked: z still gains nearly 5 m in the second.
         EXPECT_LE(f.x, 2.001f);
         EXPECT_GT(f.x, 1.9f);
         EXPECT_GT(f.z, 4.f);  // kept going along the wall
     }},
    {"StepsUpKerb",
     {6, 0.1f, 0},
     {8, 0.2f, 40},
     {0, 0, 0},
     {5, 0, 0},
     1.0,
     [](Vec3 f) {
         // The kerb begins at x = 2 and is 0.2 m high. Getting past 4 of the possible 5 m shows
         // that the step hardly slows the walk.
         EXPECT_GT(f.x, 4.f);
         EXPECT_NEAR(f.y, 0.2f, 0.04f);
     }},
    {"StopsAtMetreHighWall",
     {6, 0.5f, 0},
     {8, 1, 40},
     {0, 0, 0},
     {5, 0, 0},
     1.0,
     [](Vec3 f) {
         // The face is at x = 2, so the feet stop at 1.5. At 1 m the obstacle is too high to be
         // stepped on, and y stays at ground level.
         EXPECT_LE(f.x, 1.5f);
         EXPECT_GT(f.x, 1.4f);
         EXPECT_NEAR(f.y, 0.f, 0.04f);
     }},
    {"NeverTunnelsThroughThinWall",
     {3, 1.5f, 0},
     {0.1f, 3, 40},
     {0, 0, 0},
     {20, 0, 0},
     1.0,
     [](Vec3 f) { EXPECT_LE(f.x, 2.45f); }},
    {"FallsAndStands",
     {0, 0, 0},
     {0, 0, 0},
     {0, 6, 0},
     {0, 0, 0},
     2.0,
     [](Vec3 f) { EXPECT_NEAR(f.y, 0.f, 0.04f); }},
    {"WalksDownOffKerb",
     {-4, 0.1f, 0},
     {8, 0.2f, 40},
     {-1, 0.3f, 0},
     {5, 0, 0},
     1.0,
     [](Vec3 f) {
         // The kerb ends at x = 0. Walking from -1 at 5 m/s leads about 4 m out, so the feet must
         // have come down from 0.2 to 0.
         EXPECT_GT(f.x, 3.f);
         EXPECT_NEAR(f.y, 0.f, 0.04f);
     }},
};

void PrintTo(const Walk& c, std::ostream* os) {
    *os << c.name;
}

class Walks : public ::testing::TestWithParam<Walk> {};

TEST_P(Walks, EndWhereTheStreetAllows) {
    const Walk& c = GetParam();
    GameObject* hero = nullptr;
    test::TestWorld w([&](Scene& s) {
        MakeBox(s, "ground", Vec3(0, -0.5f, 0), Vec3(60, 1, 60));
        // A box of size 0 would be rejected as bad input, so open ground is made by adding none.
        if (c.obstacleSize != Vec3(0)) MakeBox(s, "obstacle", c.obstacleCenter, c.obstacleSize);
        hero = &s.CreateGameObject("hero");
        hero->transform().SetPosition(c.start);
        auto& cc = hero->AddComponent<CharacterController>();
        // Half the capsule's height, which puts its feet at the object's origin so that positions
        // can be read as feet.
        cc.center = Vec3(0, 1, 0);
        hero->AddComponent<Walker>();
    });
    auto& cc = *hero->GetComponent<CharacterController>();
    // Lets a hero who starts on or just above a surface settle before the walk begins.
    w.Step(10);
    hero->GetComponent<Walker>()->velocity = c.velocity;
    // At 60 frames a second the walker at 20 m/s covers 0.33 m a frame, over three times the
    // thickness of the 0.1 m wall, so testing end positions alone would miss that wall.
    w.StepSeconds(c.seconds);
    c.check(hero->transform().position());
    EXPECT_TRUE(cc.isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Cases, Walks, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Character, GroundedOnlyAfterLandingAndFallsUnderGravity) {
    GameObject* hero = nullptr;
    test::TestWorld w([&](Scene& s) {
        MakeBox(s, "ground", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
        hero = &s.CreateGameObject("hero");
        hero->transform().SetPosition(Vec3(0, 10, 0));
        hero->AddComponent<CharacterController>().center = Vec3(0, 1, 0);
        hero->AddComponent<Walker>();
    });
    auto& cc = *hero->GetComponent<CharacterController>();
    w.StepSeconds(0.5);
    EXPECT_FALSE(cc.isGrounded());
    // Free fall for 0.5 s is 1.23 m, so the feet should be near 8.77.
    EXPECT_NEAR(hero->transform().position().y, 10.f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_LT(cc.velocity().y, -4.f);
    // The whole 10 m fall takes about 1.43 s, so after 2 s in total the hero has landed.
    w.StepSeconds(1.5);
    EXPECT_TRUE(cc.isGrounded());
    // Fall speed must not keep building up while the hero stands.
    EXPECT_NEAR(cc.velocity().y, 0.f, 0.2f);
}

}  // namespace
}  // namespace sq
