/*
 * Sends agents across small scenes and checks where they go, frame by frame. A test opens a scene,
 * adds agents, gives them destinations and then steps the world or walks until arrival, reading
 * position, velocity and destination back from the agent. The cases cover routes around buildings,
 * area masks, leaving and rejoining the crowd, points off the mesh, invalid points and a stopped
 * clock. Distances are worked out from the sizes of the ground, roads and buildings placed in each
 * scene, so changing a size means changing the expected numbers too.
 */
#include <cmath>
#include <limits>

#include "NavFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace sq::test {
namespace {

using AgentTest = NavFixture;

// Looks at x and z only and assumes a box centred on the origin, so it suits a building placed at
// 0, 0. Points exactly on the edge count as outside.
bool InsideBox(Vec3 p, float halfX, float halfZ) {
    return std::abs(p.x) < halfX && std::abs(p.z) < halfZ;
}

// The straight line from z -8 to 8 runs through the middle of the building, so the agent can
// arrive only by going round an end.
TEST_F(AgentTest, WalksAroundABuildingToItsDestination) {
    // A wall-like building across the straight line from start to goal.
    Open([](Scene& s) {
        Ground(s);
        Building(s, 0, 0, {12, 6, 2});
    });
    NavMeshAgent& agent = Agent("Runner", {0, 0, -8});
    ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
    float widest = 0;
    bool faced = false;
    bool there = WalkUntilThere(agent, 0.1f, 20, [&] {
        Vec3 p = agent.transform().position();
        // The building is 12 by 2, so its half sizes are 6 and 1. The extra 0.4 on each side
        // demands clearance from the walls, on every frame of the walk.
        ASSERT_FALSE(InsideBox(p, 6 + 0.4f, 1 + 0.4f)) << "at " << p.x << ", " << p.z;
        widest = std::max(widest, std::abs(p.x));
        Vec3 v = agent.velocity();
        v.y = 0;
        // Below a speed of 2 the direction says little, and at zero it could not be normalised.
        // One frame facing within about 18 degrees of the movement is enough.
        if (glm::length(v) > 2.f) faced |= glm::dot(glm::normalize(v), agent.transform().forward()) > 0.95f;
    });
    EXPECT_TRUE(there);
    EXPECT_GT(widest, 6.f);  // it went round an end of the wall
    EXPECT_TRUE(faced);      // and turned to where it was going
    EXPECT_NEAR(agent.transform().position().y, 0, 0.25f);
    EXPECT_FALSE(Log::Contains(""));
}

// Sends a car limited to the road and an unrestricted walker to the same point off the road. The
// car must stop at the road's edge and the walker must arrive.
TEST_F(AgentTest, RoadOnlyAgentNeverLeavesTheRoad) {
    // A 6 m road along x laid over the ground; the goal is beside it, on the pavement.
    Open([](Scene& s) {
        Ground(s);
        AddSource(s, "Road", MeshShapes::Plane({kGround, 6}), NavArea::Road, {0, 0.02f, 0});
    });
    NavMeshAgent& car = Agent("Car", {-15, 0, 0});
    car.areaMask = kNavRoadMask;
    car.speed = 8;
    NavMeshAgent& walker = Agent("Walker", {-15, 0, 1});
    ASSERT_TRUE(car.SetDestination({15, 0, 10}));
    ASSERT_TRUE(walker.SetDestination({15, 0, 10}));
    // The road is 6 wide and centred on z 0, so it ends at z 3, and the car's centre has to stay
    // its own radius inside that.
    EXPECT_NEAR(car.destination().z, 3 - car.radius, 0.1f);  // the nearest road point where the car fits
    bool there =
        WalkUntilThere(car, 0.1f, 20, [&] { ASSERT_LE(std::abs(car.transform().position().z), 3.05f); });
    EXPECT_TRUE(there);
    world->StepSeconds(8);
    EXPECT_LT(math::Distance(walker.transform().position(), Vec3(15, 0, 10)), 0.3f);
}

// A second agent walks alongside as a control, showing that the crowd goes on while the first one
// is disabled.
TEST_F(AgentTest, DisabledAgentHoldsItsPlaceAndRejoinsWhereItStands) {
    Open(Ground);
    NavMeshAgent& resting = Agent("Resting", {-10, 0, -10});
    NavMeshAgent& moving = Agent("Moving", {10, 0, -10});
    resting.SetDestination({-10, 0, 10});
    moving.SetDestination({10, 0, 10});
    world->Step(10);
    resting.SetEnabled(false);
    const Vec3 held = resting.transform().position();
    const Vec3 movingFrom = moving.transform().position();
    world->StepSeconds(1);
    EXPECT_EQ(resting.transform().position(), held);
    EXPECT_EQ(resting.velocity(), Vec3(0));
    EXPECT_GT(math::Distance(moving.transform().position(), movingFrom), 2.f);

    // Moved by code while out of the crowd: it carries on from there.
    resting.transform().SetPosition({-5, 0, -10});
    resting.SetEnabled(true);
    world->Step();
    // Near x -5 and not x -10: the agent takes up its transform's new position, not the one it had
    // when it was disabled. The walk that follows still heads for the destination given earlier.
    EXPECT_LT(math::Distance(resting.transform().position(), {-5, 0, -10}), 0.2f);
    EXPECT_TRUE(WalkUntilThere(resting, 0.1f, 20, [] {}));
}

TEST_F(AgentTest, CrowdGrowsPastItsFirstSizeWithoutLosingAnyone) {
    Open(Ground);
    nav().Build();  // sized for nobody
    std::vector<NavMeshAgent*> agents;
    // Ten rows of ten, 3 apart in x and 1.5 apart in z, starting at z -15.
    for (int i = 0; i < 100; ++i)
        agents.push_back(&Agent("Crowd", {-15 + (i % 10) * 3.f, 0, -15 + (i / 10) * 1.5f}));
    world->Step();
    for (NavMeshAgent* a : agents) a->SetDestination(a->transform().position() + Vec3(0, 0, 10));
    world->StepSeconds(2);
    int moved = 0;
    // Adds up booleans to count the agents still on the mesh and past z -14. The first row starts
    // at z -15, so it must have walked a metre.
    for (NavMeshAgent* a : agents) moved += a->isOnNavMesh() && a->transform().position().z > -14;
    EXPECT_EQ(moved, 100);
}

// Writing the transform of an enabled agent must move it in the crowd as well, instead of being
// overwritten on the next step. The destination survives the jump, and the agent walks on to it
// from the new place.
TEST_F(AgentTest, CodeMovingAWalkingAgentTeleportsIt) {
    Open(Ground);
    NavMeshAgent& agent = Agent("Agent", {-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    world->Step(30);
    agent.transform().SetPosition({0, 0, 12});
    world->Step();
    EXPECT_LT(math::Distance(agent.transform().position(), {0, 0, 12}), 0.2f);
    EXPECT_TRUE(WalkUntilThere(agent, 0.1f, 20, [] {}));
}

TEST_F(AgentTest, DestinationOffTheMeshIsTheNearestPointOnIt) {
    Open([](Scene& s) {
        Ground(s);
        Building(s, 0, 0, {6, 6, 6});
    });
    struct Case {
        Vec3 asked;
        Vec3 expected;
        float tolerance;
    };
    // Inside the building, past the ground's edge, high above it: the nearest point where the agent fits, an
    // agent's radius in from the mesh, which itself keeps a radius from walls and edges.
    const Case cases[] = {{{0, 0, 2.5f}, {0, 0, 3 + 1.f}, 0.4f},
                          {{100, 0, 5}, {20 - 1.f, 0, 5}, 0.6f},
                          {{5, 30, 5}, {5, 0, 5}, 0.01f}};
    for (const Case& c : cases) {
        NavMeshAgent& agent = Agent("Seeker", {-10, 0, 10});
        ASSERT_TRUE(agent.SetDestination(c.asked));
        // For the point inside the building, the wall is at z 3 and the clearance is 1 in all,
        // which gives z 4. Past the ground's edge at x 20 it gives x 19.
        EXPECT_LT(math::Distance(agent.destination(), c.expected), c.tolerance)
            << c.asked.x << ", " << c.asked.z;
        EXPECT_TRUE(WalkUntilThere(agent, 0.1f, 30, [] {}));
        // The next seeker starts at the same spot, so this one is removed first, and a frame is
        // stepped for the removal to take effect.
        world->scene().Destroy(agent.gameObject());
        world->Step();
    }
}

// Rejected points must not disturb the valid destination set before them; the agent still has to
// reach it afterwards.
TEST_F(AgentTest, BadPointsAreIgnoredWithAnErrorNamingTheAgent) {
    Open(Ground);
    NavMeshAgent& agent = Agent("Grunt", {0, 0, 0});
    ASSERT_TRUE(agent.SetDestination({10, 0, 0}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(agent.SetDestination({nan, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({0, 0, inf}));
    EXPECT_FALSE(agent.Warp({0, nan, 0}));
    // Two bad destinations and one bad warp make three errors, each with the agent's name in it.
    EXPECT_EQ(Log::Count("'Grunt'"), 3);
    EXPECT_TRUE(WalkUntilThere(agent, 0.1f, 10, [] {}));
    EXPECT_TRUE(math::IsFinite(agent.transform().position()));
}

// At x 60 the agent stands far beyond the ground. It must neither move nor repeat its error on
// each frame of the second that follows.
TEST_F(AgentTest, AgentPlacedOffTheMeshStandsWithOneError) {
    Open(Ground);
    NavMeshAgent& lost = Agent("Lost", {60, 0, 0});
    // The agent cannot go there yet, but the request is remembered and takes effect once Warp has
    // put it on the mesh.
    lost.SetDestination({0, 0, 0});
    world->StepSeconds(1);
    EXPECT_EQ(lost.transform().position(), Vec3(60, 0, 0));
    EXPECT_FALSE(lost.isOnNavMesh());
    EXPECT_EQ(Log::Count("'Lost'"), 1);
    EXPECT_EQ(Log::Count(""), 1);

    // Put back on the mesh, it goes on to where it was sent.
    EXPECT_TRUE(lost.Warp({10, 0, 0}));
    EXPECT_TRUE(WalkUntilThere(lost, 0.1f, 10, [] {}));
}

TEST_F(AgentTest, NothingMovesWhileTimeStandsStill) {
    Open(Ground);
    NavMeshAgent& agent = Agent("Agent", {0, 0, 0});
    agent.SetDestination({10, 0, 0});
    // A few frames first, so the agent is already walking when time stops.
    world->Step(5);
    const Vec3 at = agent.transform().position();
    // Frames keep running at scale 0, so the position must hold through a whole second of them.
    // The scale is static and is set back to 1 below.
    Time::SetTimeScale(0);
    world->StepSeconds(1);
    EXPECT_EQ(agent.transform().position(), at);
    Time::SetTimeScale(1);
    world->Step(5);
    EXPECT_GT(agent.transform().position().x, at.x);
}

TEST_F(AgentTest, StopHaltsAndStoppingDistanceEndsShort) {
    Open(Ground);
    NavMeshAgent& agent = Agent("Agent", {-10, 0, 0});
    agent.stoppingDistance = 2;
    agent.SetDestination({10, 0, 0});
    world->StepSeconds(1);
    agent.Stop();
    world->StepSeconds(1);  // long enough to brake
    const Vec3 braked = agent.transform().position();
    // A second wait after the braking, to show that the agent stays where it came to rest.
    world->StepSeconds(1);
    EXPECT_LT(math::Distance(agent.transform().position(), braked), 0.01f);
    // Resume needs no new destination: the agent goes on to x 10 and ends 2 short of it, at x 8,
    // where its path is finished.
    agent.Resume();
    world->StepSeconds(10);
    EXPECT_NEAR(agent.transform().position().x, 8, 0.3f);
    EXPECT_FALSE(agent.hasPath());
}

}  // namespace
}  // namespace sq::test
