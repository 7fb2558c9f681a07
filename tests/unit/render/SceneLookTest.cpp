// Materials and the sky as scene code changes them; none of this may touch GL in a headless run.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Primitives.h"
#include "platform/render/ClipSpace.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RigMaterial.h"
#include "platform/render/StaticBatching.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Checks render data that scene code changes or derives: the materials of a rig, the sky and its
// fog, frustum culling, world bounds and merged static meshes. The tests build meshes, materials
// and objects in memory, call the code and read the results back from the components, with no
// frame drawn. Where objects are needed they live in a TestWorld local to the test.
TEST(RigMaterial, RecoloursEveryPartIncludingHiddenOnes) {
    test::TestWorld w;
    auto box = Mesh::Make(Primitives::Box(), "Box");
    auto skin = Material::Make("Skin", {0, 1, 0, 1});
    GameObject& rig = w.Create("Monster");
    rig.AddComponent<MeshRenderer>(box, skin);
    GameObject& arm = w.Create("Arm", &rig.transform());
    arm.AddComponent<MeshRenderer>(box, skin);
    GameObject& hidden = w.Create("Claw", &arm.transform());
    hidden.AddComponent<MeshRenderer>(box, skin);
    hidden.SetActive(false);
    auto red = Material::Make("Red", {1, 0, 0, 1});
    // The result counts the renderers changed: the body, the arm and the inactive claw.
    EXPECT_EQ(RigMaterial::Set(rig, red), 3);
    // The true argument takes in inactive objects; without it the hidden claw would go unchecked.
    for (auto* r : rig.GetComponentsInChildren<MeshRenderer>(true)) EXPECT_EQ(r->material(), red);
    EXPECT_FALSE(box->uploaded());

    // Emptied first, so that the message looked for below can only come from the null call.
    Log::ClearCaptured();
    // A null material is refused: nothing is counted, the rig stays red and the log names the rig.
    EXPECT_EQ(RigMaterial::Set(rig, nullptr), 0);
    EXPECT_EQ(rig.GetComponent<MeshRenderer>()->material(), red);
    EXPECT_TRUE(Log::Contains("'Monster'"));
}

TEST(RenderSettings, SkySeriesAreDistinctAndSetTheFog) {
    test::TestWorld w;
    RenderSettings& rs = RenderSettings::current();
    const SkyMaterial series[] = {SkyMaterial::Day(), SkyMaterial::Dusk(), SkyMaterial::Night(),
                                  SkyMaterial::Overcast()};
    for (const SkyMaterial& s : series) {
        rs.SetSky(s);
        EXPECT_EQ(rs.skybox(), s);
        EXPECT_EQ(rs.fogColor, s.horizonColor);
        for (const SkyMaterial& other : series) {
            // Compared by address, not by value, so two equal skies in different places would
            // still fail.
            if (&other == &s) continue;
            EXPECT_NE(other, s) << s.name << " and " << other.name;
        }
    }
}

TEST(Frustum, CullsWhatLiesOutsideTheView) {
    // The eye is at the origin with no rotation, looking along +Z. The view is applied first, so
    // it stands on the right of the product.
    Mat4 clip =
        ClipSpace::Perspective(60, 16.f / 9.f, 0.3f, 100) * ClipSpace::View({0, 0, 0}, Quat(1, 0, 0, 0));
    Frustum f(clip);
    struct Case {
        const char* what;
        Vec3 centre;
        bool seen;
    };
    // Each centre is widened by 1 on every side. At depth 10 the half height is 10 * tan(30) =
    // 5.77 and the half width 16/9 of that, 10.26, so the box from x 9 to 11 crosses the right
    // edge and must be kept. The box around the eye reaches z = 1, past the near plane at 0.3.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far left", {-50, 0, 10}, false},
        {"beyond far", {0, 0, 120}, false},
        {"straddling the near plane", {0, 0, 0}, true},
        {"just inside the right edge", {10, 0, 10}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.Intersects({c.centre - Vec3(1), c.centre + Vec3(1)}), c.seen) << c.what;
}

TEST(MeshRenderer, WorldBoundsFollowTheObject) {
    test::TestWorld w;
    GameObject& o = w.Create("Tower");
    auto& r = o.AddComponent<MeshRenderer>(Mesh::Make(Primitives::Box({2, 10, 2})),
                                           Material::Make("Wall", {1, 1, 1, 1}));
    o.transform().SetPosition({5, 5, 0});
    o.transform().SetEulerAngles({0, 0, 90});  // lying on its side
    // The quarter turn about Z swaps width and height: 10 along X and 2 along Y around (5, 5) give
    // x from 0 to 10 and y from 4 to 6.
    Bounds b = r.worldBounds();
    EXPECT_NEAR(b.min.x, 0, 1e-4f);
    EXPECT_NEAR(b.max.x, 10, 1e-4f);
    EXPECT_NEAR(b.min.y, 4, 1e-4f);
    EXPECT_NEAR(b.max.y, 6, 1e-4f);
}

}  // namespace
}  // namespace sq

namespace sq {
namespace {

// Parts are merged when they share both a material and a 40-unit square. The walls at 0 and 3
// become one mesh, while the roof at 6 and the wall at 60 each get their own, which makes three.
TEST(StaticBatching, MergesPerMaterialAndSquareAndHidesTheOriginals) {
    test::TestWorld w([](Scene& s) {
        auto box = Mesh::Make(Primitives::Box(), "Box");
        auto wall = Material::Make("Wall", {1, 1, 1, 1}), roof = Material::Make("Roof", {1, 0, 0, 1});
        GameObject& city = s.CreateGameObject("City");
        city.transform().SetPosition({100, 0, 0});
        const struct {
            float x;
            std::shared_ptr<Material> m;
        } parts[] = {{0, wall}, {3, wall}, {6, roof}, {60, wall}};  // the last one in the next square
        for (auto& p : parts) {
            GameObject& g = s.CreateGameObject("Part", &city.transform());
            g.transform().SetLocalPosition({p.x, 0, 0});
            g.AddComponent<MeshRenderer>(box, p.m);
        }
        EXPECT_EQ(StaticBatching::Combine(city, 40), 3);
    });
    GameObject& city = *w.scene().Find("City");
    int shown = 0;
    size_t vertices = 0;
    for (MeshRenderer* r : city.GetComponentsInChildren<MeshRenderer>()) {
        // The originals are still under the city with their renderers switched off, so only
        // enabled ones count as shown.
        if (!r->enabled()) continue;
        ++shown;
        vertices += r->mesh->data().positions.size();
        // The parts stand at height 0 and a unit box reaches 0.5 below its centre; another value
        // would mean that the merge moved them.
        EXPECT_EQ(r->mesh->bounds().min.y, -0.5f);
    }
    EXPECT_EQ(shown, 3);
    // A box has 4 vertices on each of 6 faces, so four boxes give 96: no part is lost or merged
    // twice.
    EXPECT_EQ(vertices, 4u * 24u);
}

}  // namespace
}  // namespace sq
