// Refs that never dangle, the one operation a missing one ends, and Instantiate's reference remapping.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

// Checks how references behave when their target goes away, how a copied object tree is rewired,
// and how transforms and scene lookups answer. Each test builds its own TestWorld, creates objects
// in it and steps frames by hand, so a destroy shows only after a Step. Holder is the probe: it
// carries the kinds of reference that copying must handle (object, component, same type, list),
// and its two counters sit on either side of a dereference to show whether an Update was cut
// short.
class Holder : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<Transform> hand;
    Ref<Holder> buddy;
    std::vector<Ref<GameObject>> list;
    int updates = 0, reached = 0;
    void Update() override {
        ++updates;
        target->name;  // throws when missing: the rest of this Update is skipped
        ++reached;
    }
};

TEST(Ref, ReadsMissingOnceItsTargetIsDestroyed) {
    test::TestWorld w;
    GameObject& a = w.Create("a");
    Ref<GameObject> r(a);
    // A component reference is taken as well, to show that destroying an object also ends
    // references to its parts.
    Ref<Transform> t(a.transform());
    EXPECT_TRUE(r);
    w.scene().Destroy(a);
    EXPECT_TRUE(r);  // until the end of the frame
    w.Step();
    EXPECT_FALSE(r);
    EXPECT_FALSE(t);
    EXPECT_THROW(*r, MissingReference);
    EXPECT_EQ(r.get(), nullptr);
}

TEST(Ref, MissingReferenceEndsOneOperationAndTheFrameRunsOn) {
    test::TestWorld w;
    // h keeps its target unset, so its dereference throws between the two counters: updates
    // reaches 1 while reached stays 0.
    Holder& h = w.Create("h").AddComponent<Holder>();
    Holder& other = w.Create("other").AddComponent<Holder>();
    other.target = other.gameObject();
    w.Step();
    EXPECT_EQ(h.updates, 1);
    EXPECT_EQ(h.reached, 0);
    EXPECT_EQ(other.reached, 1);            // the next behaviour's Update still ran
    EXPECT_FALSE(Log::Contains("Update"));  // no error line: a missing reference is quiet
    w.Step();
    // The throw ended one Update, not the behaviour: it is called again on the next frame.
    EXPECT_EQ(h.updates, 2);
}

TEST(Instantiate, RemapsRefsInsideTheCopyAndKeepsOutsideOnes) {
    test::TestWorld w;
    GameObject& outside = w.Create("outside");
    GameObject& root = w.Create("enemy");
    GameObject& arm = w.Create("arm", &root.transform());
    Holder& h = root.AddComponent<Holder>();
    Holder& armHolder = arm.AddComponent<Holder>();
    // outside lies beyond the copied tree; arm, armHolder and root lie within it. armHolder points
    // back up at root, so remapping must work from child to parent as well as downwards.
    h.target = outside;
    h.hand = arm.transform();
    h.buddy = armHolder;
    h.list = {Ref<GameObject>(arm), Ref<GameObject>(outside)};
    armHolder.target = root;

    GameObject& copy = w.scene().Instantiate(root, Vec3(5, 0, 0));
    Holder* ch = copy.GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    GameObject* copyArm =
        copy.transform().Find("arm") ? &copy.transform().Find("arm")->gameObject() : nullptr;
    ASSERT_NE(copyArm, nullptr);
    // The comparisons below tell copy from original only if the two arms are different objects.
    EXPECT_NE(copyArm, &arm);
    EXPECT_EQ(ch->target.get(), &outside);
    EXPECT_EQ(ch->hand.get(), &copyArm->transform());
    EXPECT_EQ(ch->buddy.get(), copyArm->GetComponent<Holder>());
    EXPECT_EQ(ch->list[0].get(), copyArm);
    EXPECT_EQ(ch->list[1].get(), &outside);
    EXPECT_EQ(copyArm->GetComponent<Holder>()->target.get(), &copy);
    // The original still points at its own parts.
    EXPECT_EQ(h.hand.get(), &arm.transform());
    // The position given to Instantiate goes to the copy's root; arm has no offset of its own, so
    // it lands there too.
    EXPECT_EQ(copyArm->transform().position(), Vec3(5, 0, 0));
}

TEST(Transform, WorldAndLocalPoses) {
    test::TestWorld w;
    GameObject& parent = w.Create("p");
    GameObject& child = w.Create("c", &parent.transform());
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetLocalPosition({0, 0, 1});  // one metre ahead of the parent, who faces +X
    Vec3 p = child.transform().position();
    // The child's local 1 along Z is turned by 90 degrees onto X and added to the parent's 10.
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    EXPECT_NEAR(child.transform().forward().x, 1, 1e-5);

    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().position().x, 11, 1e-5);
    // false keeps the local values instead: x = 11 is now read relative to the parent, which puts
    // the child at (10, 0, -11) in the world.
    child.transform().SetParent(&parent.transform(), false);
    EXPECT_NEAR(child.transform().localPosition().x, 11, 1e-5);

    w.Create("loop", &child.transform());
    parent.transform().SetParent(&child.transform());  // its own descendant: refused
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_TRUE(Log::Contains("descendant"));
}

TEST(Transform, NonFiniteValuesAreRefused) {
    test::TestWorld w;
    GameObject& a = w.Create("a");
    a.transform().SetPosition({1, 2, 3});
    // One bad component refuses the whole vector: the zeros for y and z are not taken over either.
    a.transform().SetPosition({NAN, 0, 0});
    EXPECT_EQ(a.transform().position(), Vec3(1, 2, 3));
    EXPECT_TRUE(Log::Contains("'a'"));
}

TEST(Finders, TagsNamesPathsAndTypes) {
    test::TestWorld w;
    GameObject& hud = w.Create("HUD");
    GameObject& btn = w.Create("PunchBtn", &hud.transform());
    GameObject& p = w.Create("Monster");
    p.tag = "Player";
    p.AddComponent<Holder>();
    // Same tag but inactive: the tag searches must skip it, so the count below is 1 and not 2.
    GameObject& hidden = w.Create("Hidden");
    hidden.tag = "Player";
    hidden.SetActive(false);
    EXPECT_EQ(w.scene().FindWithTag("Player"), &p);
    EXPECT_EQ(w.scene().FindGameObjectsWithTag("Player").size(), 1u);
    EXPECT_EQ(w.scene().Find("HUD/PunchBtn"), &btn);
    EXPECT_EQ(w.scene().Find("PunchBtn"), &btn);
    EXPECT_EQ(btn.path(), "HUD/PunchBtn");
    EXPECT_EQ(w.scene().FindObjectOfType<Holder>(), p.GetComponent<Holder>());
    // Switching off the parent hides the child from Find although the child's own flag stays set.
    hud.SetActive(false);
    EXPECT_EQ(w.scene().Find("HUD/PunchBtn"), nullptr);
    EXPECT_FALSE(btn.activeInHierarchy());
    EXPECT_TRUE(btn.activeSelf());
}

}  // namespace
}  // namespace sq
