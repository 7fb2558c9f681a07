// Rigid bodies through the real frame loop: resting, contact events, carrying and releasing, bad values.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

using test::CountEvents;
using test::g_events;
using test::MakeBox;
using test::Probe;

// Centred half a metre down and 1 m thick, so the top face is at y = 0 and heights below can be
// read as heights above ground.
GameObject& Ground(Scene& s) {
    return MakeBox(s, "ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
}

class Bodies : public ::testing::Test {
protected:
    // The event list is shared by the whole test program, so events of an earlier test would be
    // counted here.
    void SetUp() override { g_events.clear(); }
};

TEST_F(Bodies, FallingBoxLandsOnceAndRestsStill) {
    GameObject* box = nullptr;
    test::TestWorld w([&](Scene& s) {
        Ground(s).AddComponent<Probe>();
        box = &MakeBox(s, "box", Vec3(0, 3, 0), Vec3(1));
        box->AddComponent<Rigidbody>();
        box->AddComponent<Probe>();
    });
    // The box's underside falls 2.5 m, which takes about 0.7 s. That leaves over two seconds to
    // settle before the range of its height is measured.
    w.StepSeconds(3);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 60; ++i) {
        w.Step();
        float y = box->transform().position().y;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    // A resting 1 m box has its centre half a metre above the ground.
    EXPECT_NEAR(lo, 0.5f, 0.02f);
    EXPECT_LT(hi - lo, 0.001f);
    EXPECT_EQ(CountEvents("box*ground"), 1);
    EXPECT_EQ(CountEvents("ground*box"), 1);
    const Collision& c = box->GetComponent<Probe>()->lastCollision;
    // Each side's Collision names the other side's collider, so the box's own record points at the
    // ground.
    EXPECT_EQ(c.collider, box->scene().Find("ground")->GetComponent<BoxCollider>());
    EXPECT_GT(c.relativeVelocity.y, 6.f);  // the ground comes up at the box at about 7 m/s
    ASSERT_FALSE(c.contacts.empty());
    // The normal points from the ground up towards the box, as seen from the object that receives
    // the event.
    EXPECT_GT(c.contacts.front().normal.y, 0.9f);
}

// The car has the Rigidbody but no collider of its own; its child has the collider. One landing
// gives three events: the ground hears of the part, while both the part and the car above it hear
// of the ground.
TEST_F(Bodies, ChildColliderIsThePartReportedToBothObjects) {
    test::TestWorld w([&](Scene& s) {
        Ground(s).AddComponent<Probe>();
        GameObject& car = s.CreateGameObject("car");
        car.transform().SetPosition(Vec3(0, 2, 0));
        car.AddComponent<Rigidbody>();
        car.AddComponent<Probe>();
        MakeBox(s, "part", Vec3(0, 1.5f, 0), Vec3(1), false, &car.transform()).AddComponent<Probe>();
    });
    w.StepSeconds(2);
    EXPECT_EQ(CountEvents("ground*part"), 1);
    EXPECT_EQ(CountEvents("part*ground"), 1);
    EXPECT_EQ(CountEvents("car*ground"), 1);
    // The child moves with its parent's body, so its centre comes to rest at half its height.
    EXPECT_NEAR(w.scene().Find("part")->transform().position().y, 0.5f, 0.02f);
}

// A hand moving at a steady 5 m/s along x, once a frame.
class Hand : public Behaviour {
public:
    bool moving = true;
    void Update() override {
        // Scaling by the frame time keeps the speed at 5 m/s whatever the frame length.
        if (moving) transform().Translate(Vec3(5.f * Time::deltaTime(), 0, 0), Space::World);
    }
};

TEST_F(Bodies, CarriedCarFollowsTheHandAndFliesOffWithItsVelocity) {
    GameObject *hand = nullptr, *car = nullptr;
    test::TestWorld w([&](Scene& s) {
        hand = &s.CreateGameObject("hand");
        hand->transform().SetPosition(Vec3(0, 50, 0));
        hand->AddComponent<Hand>();
        car = &MakeBox(s, "car", Vec3(-20, 0.5f, 0), Vec3(2, 1, 4));
        car->AddComponent<Rigidbody>();
    });
    // The car starts as an ordinary falling body, 20 m from the hand, so being carried has to
    // override motion it already has.
    w.Step(3);
    auto& rb = *car->GetComponent<Rigidbody>();
    // Made kinematic before it is attached, so that the simulation stops driving the Transform
    // that the hand is about to move.
    rb.SetIsKinematic(true);
    car->transform().SetParent(&hand->transform(), false);
    car->transform().SetLocalPosition(Vec3(0, -1, 0));
    w.Step(30);
    Vec3 held = hand->transform().position() + Vec3(0, -1, 0);
    // The hand moves during these frames, so a car that trailed it by even one frame would be
    // about 0.08 m off and fail.
    EXPECT_NEAR(glm::length(car->transform().position() - held), 0.f, 1e-4f);
    RaycastHit hit;
    // This scene has no ground, so the ray can hit nothing but the car's collider. It tests the
    // physics world's copy of the position, not the Transform.
    ASSERT_TRUE(w.scene().Service<PhysicsWorld>().Raycast(held + Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit));
    EXPECT_EQ(&hit.collider->gameObject(), car);  // the collider went along

    Vec3 released = car->transform().position();
    // No velocity is set here: the 5 m/s expected below has to come from the motion of the car
    // while it was carried.
    rb.SetIsKinematic(false);
    car->transform().SetParent(nullptr);
    // With the hand stopped, further travel of the car cannot come from following it.
    hand->GetComponent<Hand>()->moving = false;
    w.Step(12);  // 0.2 s
    EXPECT_NEAR(rb.velocity().x, 5.f, 0.25f);
    // Gravity alone gives about -1.96 m/s after 0.2 s, while 5 m/s carries the car 1 m sideways in
    // the same time.
    EXPECT_LT(rb.velocity().y, -1.f);  // and falls
    EXPECT_NEAR(car->transform().position().x - released.x, 1.f, 0.15f);
}

// Each bad value is reported naming the object and changes nothing.
struct BadInput {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(Scene&)> build;
    // Null when the scene is already built with the bad value.
    std::function<void(GameObject&)> poke;  // after the first frame, on the object named "bad"
    // A piece of text that must occur in the log.
    const char* logged;
};

// The first three rows are bad from the start. The others start valid and are spoiled after a
// frame, so BoxShrunkToZeroLater also checks that a collider already in the world is taken out
// again.
const BadInput kBadInputs[] = {
    {"ZeroSizeBox", [](Scene& s) { MakeBox(s, "bad", Vec3(0, 1, 0), Vec3(0, 1, 1)); }, nullptr, "box size"},
    {"NaNBoxSize", [](Scene& s) { MakeBox(s, "bad", Vec3(0, 1, 0), Vec3(NAN, 1, 1)); }, nullptr, "box size"},
    {"NegativeSphere",
     [](Scene& s) {
         GameObject& o = s.CreateGameObject("bad");
         o.transform().SetPosition(Vec3(0, 1, 0));
         o.AddComponent<SphereCollider>().radius = -1;
     },
     nullptr, "sphere radius"},
    {"BoxShrunkToZeroLater", [](Scene& s) { MakeBox(s, "bad", Vec3(0, 1, 0), Vec3(1)); },
     [](GameObject& o) { o.GetComponent<BoxCollider>()->size = Vec3(1, 0, 1); }, "box size"},
    {"NegativeMass", [](Scene& s) { MakeBox(s, "bad", Vec3(5, 1, 0), Vec3(1)).AddComponent<Rigidbody>(); },
     [](GameObject& o) { o.GetComponent<Rigidbody>()->SetMass(-2); }, "mass"},
    {"NaNVelocity", [](Scene& s) { MakeBox(s, "bad", Vec3(5, 1, 0), Vec3(1)).AddComponent<Rigidbody>(); },
     [](GameObject& o) { o.GetComponent<Rigidbody>()->SetVelocity(Vec3(0, NAN, 0)); }, "velocity"},
    {"InfiniteForce", [](Scene& s) { MakeBox(s, "bad", Vec3(5, 1, 0), Vec3(1)).AddComponent<Rigidbody>(); },
     [](GameObject& o) { o.GetComponent<Rigidbody>()->AddForce(Vec3(INFINITY, 0, 0), ForceMode::Impulse); },
     "force"},
    {"NaNCharacterMove",
     [](Scene& s) {
         GameObject& o = s.CreateGameObject("bad");
         o.transform().SetPosition(Vec3(5, 1, 0));
         o.AddComponent<CharacterController>();
     },
     [](GameObject& o) { o.GetComponent<CharacterController>()->SimpleMove(Vec3(NAN, 0, 0)); }, "character"},
};

// GoogleTest finds this by its name and signature and uses it to print the parameter in failure
// messages.
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class BadValues : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadValues, AreLoggedAndIgnored) {
    const BadInput& c = GetParam();
    test::TestWorld w([&](Scene& s) {
        Ground(s);
        c.build(s);
    });
    GameObject& bad = *w.scene().Find("bad");
    // Lets the physics world take in the object first, so a poke changes something that is already
    // being simulated.
    w.Step();
    if (c.poke) c.poke(bad);
    w.Step(30);
    EXPECT_TRUE(Log::Contains("'bad'")) << "the error names the object";
    EXPECT_TRUE(Log::Contains(c.logged));
    EXPECT_TRUE(math::IsFinite(bad.transform().position()));
    if (auto* rb = bad.GetComponent<Rigidbody>()) {
        // No case sets a valid mass, so the default of 1 must still be there after the rejected
        // -2.
        EXPECT_EQ(rb->mass(), 1.f);
        EXPECT_TRUE(math::IsFinite(rb->velocity()));
    }
    // A bad collider stays out of the world: a ray through it reaches the ground.
    RaycastHit hit;
    Vec3 above = bad.transform().position() + Vec3(0, 5, 0);
    // Bodies and characters are left out because their shape stays valid and would stop the ray.
    // For the others the ray starts at y = 6 and meets the ground after 6 m.
    if (!bad.GetComponent<Rigidbody>() && !bad.GetComponent<CharacterController>()) {
        ASSERT_TRUE(w.scene().Service<PhysicsWorld>().Raycast(above, Vec3(0, -1, 0), 20, hit));
        EXPECT_EQ(hit.collider->gameObject().name, "ground");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadValues, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sq
