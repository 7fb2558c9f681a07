// Ray casts, overlap tests and the debug view, on a small street.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

using test::MakeBox;

// A flat grid of n × n quads, 1 m each, at y = 0.
std::shared_ptr<MeshData> Grid(int n) {
    // Holds (n + 1) × (n + 1) points, stored row after row along x, so the point (x, z) has the
    // index z * (n + 1) + x.
    auto m = std::make_shared<MeshData>();
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) m->positions.push_back(Vec3(x, 0, z));
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // The four corners of one quad. For n = 4, x = 1, z = 2 they are a = 11, b = 12, c =
            // 16 and d = 17.
            uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            // Two triangles per quad, wound so that their normals point up. Grid(4) therefore has
            // 32 triangles.
            m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
        }
    }
    return m;
}

class Queries : public ::testing::Test {
protected:
    // Built anew for each test, since GoogleTest creates a fixture object per test.
    test::TestWorld w{[](Scene& s) {
        MakeBox(s, "ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
        // A trigger from y = 1 to y = 3, right above the ground, so a ray from above meets either
        // one depending on whether triggers count.
        MakeBox(s, "zone", Vec3(0, 2, 0), Vec3(2), true);
        GameObject& wall = MakeBox(s, "wall", Vec3(10, 2, 0), Vec3(1, 4, 10));
        // A layer of its own lets a mask leave out the wall alone.
        wall.layer = 3;
        GameObject& car = s.CreateGameObject("car");
        car.transform().SetPosition(Vec3(-10, 1, -1));
        car.AddComponent<Rigidbody>().SetIsKinematic(true);
        // The collider is on the child while the body is on the car, which is what the rigidbody
        // check on a hit relies on.
        MakeBox(s, "door", Vec3(-10, 1, 0), Vec3(1), false, &car.transform());
        GameObject& plaza = s.CreateGameObject("plaza");
        // The grid grows from this corner, so the plaza covers x and z from 20 to 24 at y = 3.
        plaza.transform().SetPosition(Vec3(20, 3, 20));
        plaza.AddComponent<MeshCollider>().sharedMesh = Grid(4);
    }};
    // Gives the physics world frames in which to take in the colliders before a query runs.
    void SetUp() override { w.Step(2); }
};

TEST_F(Queries, RaysHitTheNearestAndMissEmptySky) {
    struct Ray {
        Vec3 origin, direction;
        bool triggers;
        // One bit per layer: -1 has all bits set, and ~(1 << 3) drops layer 3, the wall's.
        int mask;
        const char* want;  // null: a miss
        float distance;
    };
    // The second row has a direction of length 2 and still expects 10, so distances are in metres
    // and not in multiples of the direction.
    const Ray rays[] = {
        {{0, 10, 0}, {0, -1, 0}, true, -1, "zone", 7},
        {{0, 10, 0}, {0, -2, 0}, false, -1, "ground", 10},
        {{0, 10, 0}, {0, 1, 0}, true, -1, nullptr, 0},
        {{0, 2, 0}, {1, 0, 0}, false, -1, "wall", 9.5f},
        {{0, 2, 0}, {1, 0, 0}, false, ~(1 << 3), nullptr, 0},
        {{0, 1, 0}, {-1, 0, 0}, false, -1, "door", 9.5f},
        {{22, 10, 22}, {0, -1, 0}, false, -1, "plaza", 7},
        {{0, 10, 0}, {0, -1, 0}, false, -1, nullptr, 5},  // too short to reach the ground
    };
    for (size_t i = 0; i < std::size(rays); ++i) {
        const Ray& r = rays[i];
        RaycastHit hit;
        // The last row is the one with a short reach, so new rows must go before it.
        float reach = i + 1 == std::size(rays) ? 5.f : 100.f;
        bool got = Physics::Raycast(r.origin, r.direction, reach, hit, r.mask, r.triggers);
        ASSERT_EQ(got, r.want != nullptr) << "ray " << i;
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject().name, r.want) << "ray " << i;
        EXPECT_NEAR(hit.distance, r.distance, 0.01f) << "ray " << i;
        // Every ray here that hits meets its face squarely, so the normal is exactly opposite. A
        // slanted ray would need another check.
        EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(r.direction)), -1.f, 1e-3f) << "ray " << i;
    }
    RaycastHit door;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(-1, 0, 0), 100, door, -1, false));
    // The door was hit, but the body reported is the one on its parent.
    EXPECT_EQ(door.rigidbody, w.scene().Find("car")->GetComponent<Rigidbody>());
}

TEST_F(Queries, BadRaysAreLoggedAndMiss) {
    EXPECT_FALSE(Physics::Raycast(Vec3(NAN, 0, 0), Vec3(0, -1, 0)));
    // A zero direction cannot be normalized, so it is refused like the NaN origin above, with one
    // message for each.
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 5, 0), Vec3(0)));
    EXPECT_EQ(Log::Count("ray cast"), 2);
}

TEST_F(Queries, OverlapAndSphereCast) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name);
        // Sorted so that the comparison does not depend on the order in which the overlaps are
        // found.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere covers y from 0.5 to 1.5: it reaches into the zone but stays half a metre above
    // the ground.
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0, 1, 0), 0.5f)), (std::vector<std::string>{"zone"}));
    // Now it covers y from -0.2 to 1.2 and touches both.
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0, 0.5f, 0), 0.7f)),
              (std::vector<std::string>{"ground", "zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0, 0.5f, 0), 0.7f, -1, false)),
              (std::vector<std::string>{"ground"}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vec3(0, 2, 0), 0.5f, Vec3(1, 0, 0), hit, 100, -1, false));
    EXPECT_EQ(hit.collider->gameObject().name, "wall");
    // The distance is how far the centre travels: the wall's face is at 9.5, less the radius of
    // 0.5.
    EXPECT_NEAR(hit.distance, 9.0f, 0.05f);
}

TEST_F(Queries, DebugViewOutlinesEveryColliderAndCapsMeshes) {
    std::vector<DebugLine> lines;
    auto& world = w.scene().Service<PhysicsWorld>();
    world.DebugLines(lines);
    size_t some = lines.size();
    // That is 48 box edges and 96 triangle sides, so at least 144 lines.
    EXPECT_GE(some, 4u * 12u + 4u * 4u * 3u);  // four boxes, the plaza's 32 triangles
    for (const DebugLine& l : lines) ASSERT_TRUE(math::IsFinite(l.from) && math::IsFinite(l.to));

    GameObject& city = w.scene().CreateGameObject("city");
    city.AddComponent<MeshCollider>().sharedMesh = Grid(100);  // 20,000 triangles
    w.Step(2);
    lines.clear();
    world.DebugLines(lines);
    // The big mesh alone could give 60,000 lines at three a triangle. It has to stay under the cap
    // and yet still be drawn in good part.
    EXPECT_LE(lines.size(), some + PhysicsWorld::kMaxLinesPerMesh);
    EXPECT_GT(lines.size(), some + 1000);
}

}  // namespace
}  // namespace sq
