// The environment loader places one copy of its template, where it stands, when its scene starts.
#include <gtest/gtest.h>

#include "menus/EvrLoader.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

struct Landmark : Behaviour {};

TEST(EvrLoader, MakesExactlyOneShownCopyAtItsOwnPlace) {
    Ref<GameObject> plaza;
    test::TestWorld world([&plaza](Scene& s) {
        GameObject& env = s.CreateGameObject("Plaza");
        env.AddComponent<Landmark>();
        s.CreateGameObject("Fountain", &env.transform());
        env.SetActive(false);  // a template
        plaza = env;
        GameObject& at = s.CreateGameObject("Loader");
        at.transform().SetPosition({3, 0, 5});
        at.transform().SetEulerAngles({0, 90, 0});
        at.AddComponent<EvrLoader>().Environment = env;
    });
    world.StepSeconds(1);
    std::vector<Landmark*> all = world.scene().FindObjectsOfType<Landmark>(true);
    ASSERT_EQ(all.size(), 2u);  // the template and its one copy
    GameObject* copy = nullptr;
    for (Landmark* l : all)
        if (l->gameObject().activeInHierarchy()) copy = &l->gameObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(plaza->activeSelf());
    EXPECT_NEAR(glm::distance(copy->transform().position(), Vec3(3, 0, 5)), 0.f, 1e-5f);
    EXPECT_NEAR(copy->transform().eulerAngles().y, 90.f, 1e-3f);
    EXPECT_NE(copy->transform().Find("Fountain"), nullptr);
}

}  // namespace
}  // namespace sq
