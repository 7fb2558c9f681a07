// The exploded view: parts move out along their offsets and come back to exactly the local pose they had,
// also when the model is hidden half way; a view under way is not started again.
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/effects/ExplodedView.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Builds a small posed model with mesh parts and checks that ExplodedView moves those parts and
// puts them back. The hips are turned by the root and scaled, so a part's local offset differs
// from its world offset. Each part's local position is recorded before the view exists, and
// ExpectHome compares with exact equality, so a return that is merely close fails. The tests start
// the view with Play and then advance the world by the view's own durations.
struct Model {
    test::TestWorld w;
    GameObject* root = nullptr;
    std::vector<Transform*> parts;
    std::vector<Vec3> poses;
    ExplodedView* view = nullptr;
    Model() {
        root = &w.Create("Monster");
        root->transform().SetPosition({1, 0, 2});
        root->transform().SetEulerAngles({0, 37, 0});
        GameObject& hips = w.Create("Hips", &root->transform());
        hips.transform().SetLocalPosition({0, 1, 0});
        hips.transform().SetLocalScale({1.3f, 1.3f, 1.3f});
        const Vec3 at[] = {
            {0, 0.1f, 0}, {0, 0.9f, 0.05f}, {-0.6f, 0.5f, 0}, {0.6f, 0.5f, 0}, {0.2f, -0.7f, 0}};
        for (Vec3 p : at) {
            GameObject& part = w.Create("Part", &hips.transform());
            part.transform().SetLocalPosition(p);
            part.AddComponent<MeshRenderer>();
            parts.push_back(&part.transform());
            poses.push_back(p);
        }
        view = &root->AddComponent<ExplodedView>();
        w.Step();
    }
    void ExpectHome() {
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i]->localPosition(), poses[i]) << "part " << i;
    }
};

TEST(ExplodedView, PartsMoveOutAlongTheirOffsetsAndComeBackExactly) {
    Model m;
    ASSERT_TRUE(m.view->Play());
    EXPECT_FALSE(m.view->Play()) << "one at a time";
    // Lands in the middle of the hold, when the outward move is over and the return has not begun.
    m.w.StepSeconds(m.view->outSeconds + m.view->holdSeconds * 0.5f);
    const Vec3 centre = m.parts[0]->parent()->position();
    for (size_t i = 1; i < m.parts.size(); ++i) {
        // Goes through the parent so that home includes the 37 degree turn and the 1.3 scale. Part
        // 2 lies about 0.78 from the hips locally, so about 1.02 in the world, and must be seen
        // beyond about 1.07.
        Vec3 home = m.parts[i]->parent()->TransformPoint(m.poses[i]);
        EXPECT_GT(glm::distance(m.parts[i]->position(), centre) - glm::distance(home, centre), 0.05f)
            << "part " << i << " is out";
    }
    // Half the hold has already passed, so a further whole run overshoots the end.
    m.w.StepSeconds(m.view->seconds());
    m.ExpectHome();
    EXPECT_FALSE(m.view->playing());
    EXPECT_TRUE(m.view->Play()) << "and can go again";
}

TEST(ExplodedView, HiddenHalfWayEveryPartIsBackAtOnce) {
    Model m;
    ASSERT_TRUE(m.view->Play());
    m.w.StepSeconds(m.view->outSeconds * 0.6f);
    m.root->SetActive(false);
    // No step comes between hiding and this check, so the parts must be restored within SetActive
    // itself.
    m.ExpectHome();
    m.w.Step();
    m.root->SetActive(true);
    // A full run's time after showing the model again would expose a view that resumed where it
    // was cut off.
    m.w.StepSeconds(m.view->seconds());
    m.ExpectHome();
}

}  // namespace
}  // namespace sq
