/*
 * Opens small scenes of ground and buildings and checks what the nav world makes of them: refused
 * builds, builds taken from the cache, and the answers to queries. Each Open replaces the
 * fixture's world, so nothing read through nav() or an agent may be kept across it. The navmesh
 * cache outlives those worlds, which is why the tests that depend on a fresh build clear it first.
 */
#include "NavFixture.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshCache.h"

namespace sq::test {
namespace {

using BuildTest = NavFixture;

TEST_F(BuildTest, NoWalkableGeometryLogsOnceAndAgentsStand) {
    Open([](Scene& s) { Building(s, 0, 0, {4, 4, 4}); });
    NavMeshAgent& a = Agent("A", {10, 0, 0});
    NavMeshAgent& b = Agent("B", {-10, 0, 0});
    EXPECT_FALSE(a.SetDestination({0, 0, 10}));
    EXPECT_FALSE(b.SetDestination({0, 0, -10}));
    world->StepSeconds(1);
    EXPECT_TRUE(nav().isEmpty());
    EXPECT_EQ(a.transform().position(), Vec3(10, 0, 0));
    EXPECT_EQ(b.transform().position(), Vec3(-10, 0, 0));
    // Two refused destinations and a second of frames still leave a count of one, so the failure
    // is not logged again per agent or per frame.
    EXPECT_EQ(Log::Count(""), 1);
    EXPECT_TRUE(Log::Contains("no walkable geometry"));
    Vec3 out;
    EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 5, out));
}

// A building a billion metres off would ask Recast for a grid of exabytes: the build refuses, naming the
// span, and the agents stand as on a district with no ground.
TEST_F(BuildTest, GeometryWiderThanAnyCityIsRefusedWithAMessageNotAnAllocation) {
    NavMeshCache::Clear();
    // 2147483648 is the first value past a 32-bit int. 2000 is merely too wide: the ground starts
    // at -20 and the building ends at 2002, a span of 2022 m.
    for (float far : {-1e9f, 2147483648.f, 2000.f}) {
        SCOPED_TRACE(far);
        Open([far](Scene& s) {
            Ground(s);
            Building(s, far, 0, {4, 4, 4});
        });
        NavMeshAgent& a = Agent("A", {10, 0, 0});
        EXPECT_FALSE(a.SetDestination({0, 0, 10}));
        EXPECT_TRUE(nav().isEmpty());
        EXPECT_TRUE(Log::Contains("wider than the 1228.8 m a side the build takes; no navmesh"))
            << (Log::Captured().empty() ? "" : Log::Captured().front().text);
    }
}

TEST_F(BuildTest, SameGeometryLoadedAgainComesFromTheCache) {
    NavMeshCache::Clear();
    auto city = [](float buildingX) {
        return [buildingX](Scene& s) {
            Ground(s);
            Building(s, buildingX, 0, {4, 4, 4});
        };
    };
    Open(city(0));
    nav().Build();
    EXPECT_FALSE(nav().builtFromCache());
    // Copied out now, since the next Open destroys this world.
    const int polygons = nav().polygonCount();
    EXPECT_GT(polygons, 0);

    Open(city(0));  // the level restarts
    nav().Build();
    EXPECT_TRUE(nav().builtFromCache());
    EXPECT_EQ(nav().polygonCount(), polygons);
    NavMeshAgent& agent = Agent("Agent", {-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    EXPECT_TRUE(WalkUntilThere(agent, 0.1f, 10, [] {}));

    Open(city(5));  // a different city is built anew
    nav().Build();
    EXPECT_FALSE(nav().builtFromCache());
}

TEST_F(BuildTest, QueriesSeeBuildingsAsHoles) {
    Open([](Scene& s) {
        Ground(s);
        Building(s, 0, 0, {6, 20, 6});
    });
    Vec3 out;
    EXPECT_TRUE(nav().SamplePosition({10, 0.5f, 10}, 1, out));
    EXPECT_NEAR(out.y, 0, 0.25f);
    EXPECT_FALSE(nav().SamplePosition({0, 20, 0}, 1, out));  // the roof
    EXPECT_FALSE(nav().SamplePosition({0, 0, 0}, 1, out));   // inside
    Vec3 hit;
    EXPECT_TRUE(nav().Raycast({-10, 0, 0}, {10, 0, 0}, hit));
    // The wall is at x = -3 and the mesh ends about half a metre before it; a hit on the wall
    // itself would fail.
    EXPECT_NEAR(hit.x, -3.5f, 0.4f);
    EXPECT_FALSE(nav().Raycast({-10, 0, 5}, {10, 0, 5}, hit));
    std::vector<Vec3> corners;
    ASSERT_TRUE(nav().FindPath({-10, 0, 0}, {10, 0, 0}, corners));
    // A straight path has two corners, so three mean at least one bend.
    EXPECT_GE(corners.size(), 3u);  // round a corner of the building
    EXPECT_NEAR(corners.back().x, 10, 0.01f);
}

}  // namespace
}  // namespace sq::test
