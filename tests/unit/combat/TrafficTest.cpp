// A traffic car's waypoint loop, with the car moved by hand: it moves on once it is under the switch
// distance of its waypoint and heads for the first again after the last.
#include <gtest/gtest.h>

#include "combat/NavMeshMovementTraffic.h"
#include "platform/nav/NavMeshAgent.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

TEST(Traffic, MovesOnUnderTheSwitchDistanceAndWrapsAfterTheLast) {
    GameObject* car = nullptr;
    NavMeshMovementTraffic* traffic = nullptr;
    const Vec3 points[] = {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}};
    TestWorld w([&](Scene& s) {
        GameObject& route = s.CreateGameObject("Route");
        for (Vec3 p : points) s.CreateGameObject("Point", &route.transform()).transform().SetPosition(p);
        car = &s.CreateGameObject("Car");
        car->transform().SetPosition({100, 0, 0});
        car->AddComponent<NavMeshAgent>();
        traffic = &car->AddComponent<NavMeshMovementTraffic>();
        traffic->MovingPoints = route.transform();
    });
    w.Step();
    const float d = traffic->targetSwitchDistance;
    const struct {
        Vec3 at;
        int pointCount;  // after the frame
    } steps[] = {
        {{d + 0.01f, 0, 0}, 0},       // just outside the first waypoint
        {{d - 0.01f, 0, 0}, 1},       // just inside: on to the second
        {{20, 0, d + 0.01f}, 1},      //
        {{20, 0, d - 0.01f}, 2},      //
        {{40 - d + 0.01f, 0, 0}, 0},  // inside the last: the first again
        {{1, 0, 0}, 1},
    };
    for (const auto& s : steps) {
        car->transform().SetPosition(s.at);
        w.Step();
        EXPECT_EQ(traffic->pointCount, s.pointCount) << s.at.x << ", " << s.at.z;
    }
    // The reference point the agent follows sits on the waypoint the car was heading for this frame.
    EXPECT_NEAR(math::Distance(traffic->agentDestination->position(), points[0]), 0.f, 1e-4f);
}

}  // namespace
}  // namespace sq::test
