// The city's ground as the navmesh, the character body and the level records see it.
#include <gtest/gtest.h>

#include <string>

#include "CityWorld.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityProps.h"

namespace sq {
namespace {

using test::CityWorld;

// The kerb height is read from the layout, so the expected heights below follow the city's data.
float Kerb() {
    return CityLayout::Get().kerbHeight();
}

// Ground distance without the height, so a point found on a raised pavement can be compared with a
// query made at height 0.
float Horizontal(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// Open ground must be found under the mask of its own area, and a query from inside a building or
// the fountain must come out beside it.
TEST(CityNavmesh, GroundIsWalkableInItsAreaAndBuildingsAreNot) {
    CityWorld city;
    NavWorld& nav = city.nav();
    ASSERT_FALSE(nav.isEmpty());
    // surface is the height at which the navmesh must answer; areaMask limits the search to one
    // kind of ground.
    struct Case {
        const char* what;
        Vec3 point;
        float surface;
        int areaMask;
    };
    // All the queries are made at height 0. On the plaza and the pavement the answer lies one kerb
    // higher, which the search distance of 1 m covers.
    const Case cases[] = {
        {"plaza", {10, 0, 30}, Kerb(), kNavWalkMask},
        {"plaza, by the fountain", {27, 0, 24}, Kerb(), kNavWalkMask},
        {"pavement", {-33.5f, 0, -20}, Kerb(), kNavWalkMask},
        {"pavement at the district's rim", {-20, 0, 68.5f}, Kerb(), kNavWalkMask},
        {"road", {0, 0, -20}, 0, kNavRoadMask},
        {"ring road", {40, 0, 20}, 0, kNavRoadMask},
        {"junction", {-40, 0, 40}, 0, kNavRoadMask},
    };
    for (const Case& c : cases) {
        Vec3 found;
        ASSERT_TRUE(nav.SamplePosition(c.point, 1.f, found, c.areaMask)) << c.what;
        EXPECT_LT(Horizontal(found, c.point), 0.1f) << c.what;
        EXPECT_NEAR(found.y, c.surface, 0.1f) << c.what;
    }
    Vec3 found;
    // This is the pavement point that was found above with the walking mask. Asked for road within
    // 0.5 m it must find nothing.
    EXPECT_FALSE(nav.SamplePosition({-33.5f, 0, -20}, 0.5f, found, kNavRoadMask))
        << "traffic never takes the pavement";

    // Inside a building, or in the fountain's basin, the nearest ground is outside it.
    const CityLayout& layout = CityLayout::Get();
    for (const Building& b : layout.buildings()) {
        Vec3 inside = b.footprint.center();
        // The search starts in the middle of the footprint, so it needs a long reach, 20 m, to get
        // past the walls.
        ASSERT_TRUE(nav.SamplePosition(inside, 20.f, found)) << inside.x << ", " << inside.z;
        EXPECT_FALSE(layout.InsideBuilding(found.x, found.z, 0.3f)) << inside.x << ", " << inside.z;
    }
    const Vec2 f = CityProps::Get().fountain;
    ASSERT_TRUE(nav.SamplePosition({f.x, 0, f.y}, 10.f, found));
    // f holds x and z, so f.y is used as the world's z. The point found must lie outside the
    // basin's circle.
    EXPECT_GT(Horizontal(found, {f.x, 0, f.y}), CityProps::Get().fountainRadius);
}

TEST(CityNavmesh, RestartTakesTheNavmeshFromTheCache) {
    CityWorld first;
    // nav() builds the navmesh when it is first asked for, so this call has to come before the
    // second city asks for its own; otherwise the cache might have nothing to give.
    first.nav();
    CityWorld again;
    EXPECT_TRUE(again.nav().builtFromCache());
    EXPECT_EQ(again.nav().polygonCount(), first.nav().polygonCount());
}

TEST(CityGround, BodyStandsOnRoadAndPavementAndStepsUpTheKerb) {
    CityWorld city;
    GameObject& walker = city.world.Create("Walker");
    walker.transform().SetPosition({-25, 3, 0});  // above the middle of the east-west street
    auto& body = walker.AddComponent<CharacterController>();
    // Moves the body once before each frame, as a game script would, so the number of frames sets
    // how long the walk lasts.
    auto walk = [&](Vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            body.SimpleMove(velocity);
            city.world.Step();
        }
    };
    // The walker starts at height 3 and is given no speed, so these frames let it drop to the road
    // before the height is measured.
    walk({0, 0, 0}, 60);
    ASSERT_TRUE(body.isGrounded());
    // This body keeps its default centre, which puts the pivot 1 m above the ground it stands on.
    // The height is therefore 1 on the road and 1 plus the kerb on the pavement.
    EXPECT_NEAR(walker.transform().position().y, 1.f, 0.05f) << "standing on the road";

    // Walk north across the kerb onto the pavement.
    walk({0, 0, 3}, 120);
    EXPECT_GT(walker.transform().position().z, 5.5f) << "the kerb did not stop the walk";
    EXPECT_NEAR(walker.transform().position().y, 1.f + Kerb(), 0.05f) << "standing on the pavement";
}

TEST(CityLevels, EveryStartAndSpawnPointIsOnTheNavmeshAndClearOfEverythingSolid) {
    CityWorld city;
    NavWorld& nav = city.nav();
    city.world.Step();
    const auto points = CityWorld::RecordPoints();
    // Guards against records that load but hold few places, which would leave the loop little to
    // check.
    ASSERT_GT(points.size(), 400u);
    const CityLayout& layout = CityLayout::Get();
    for (const auto& [what, p] : points) {
        SCOPED_TRACE(what + " at " + std::to_string(p.x) + ", " + std::to_string(p.z));
        EXPECT_TRUE(layout.Walkable(p.x, p.z));
        Vec3 found;
        ASSERT_TRUE(nav.SamplePosition(p, 1.f, found));
        // The search may reach 1 m, but the answer must lie within 0.5 m on the ground, so a point
        // well off the mesh does not pass by snapping to its edge.
        EXPECT_LT(Horizontal(found, p), 0.5f);
        // SolidsAt tests a sphere from 0.5 m to 1.5 m above height 0, so a low kerb slab is not
        // reported, while a wall or a car body is. Each collider met is a failure of its own, with
        // its path.
        for (Collider* c : CityWorld::SolidsAt(p)) ADD_FAILURE() << "inside " << c->gameObject().path();
    }
}

// The records give every place at height 0, and a fighter's pivot is at its feet: on a raised pavement it
// starts with its feet 0.15 m inside the slab and must come up onto it, not fall through.
TEST(CityGround, FighterPlacedAtTheRecordsHeightStandsOnTheSurface) {
    struct Case {
        const char* what;
        Vec3 at;
        float surface;
    };
    const Case cases[] = {
        {"plaza", {14, 0, 14}, Kerb()}, {"pavement", {-33.5f, 0, -20}, Kerb()}, {"road", {0, 0, 20}, 0}};
    for (const Case& c : cases) {
        // Each case gets a fresh city, so no fighter from an earlier case is in the way.
        CityWorld city;
        GameObject& fighter = city.world.Create("Fighter");
        fighter.transform().SetPosition(c.at);
        auto& body = fighter.AddComponent<CharacterController>();
        // Raising the body's centre by 1 m puts the pivot at the feet, so the expected height is
        // the surface itself and not the surface plus 1, as it is for the walker above.
        body.center = {0, 1, 0};
        for (int i = 0; i < 60; ++i) {
            body.SimpleMove({0, 0, 0});
            city.world.Step();
        }
        EXPECT_TRUE(body.isGrounded()) << c.what;
        EXPECT_NEAR(fighter.transform().position().y, c.surface, 0.05f) << c.what;
    }
}

}  // namespace
}  // namespace sq
