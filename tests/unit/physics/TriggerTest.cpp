// Trigger events through the real frame loop: which pairs get Enter, Stay and Exit, and what ends a pair.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace sq {
namespace {

using test::CountEvents;
using test::g_events;
using test::MakeBox;
using test::Probe;

const Vec3 kAway(-10, 0, 0);

// Puts a mover of one kind at kAway: returns the object whose Transform code moves, and names the collider's
// object "mover" (its Probe's object may be another, e.g. the body above a child collider).
using MoverMaker = std::function<GameObject&(Scene&)>;

// seenAs and probeOn differ when the collider hangs below the body that carries the Probe, as in
// ChildColliderOfBody.
struct MoverCase {
    const char* name;
    MoverMaker make;
    const char* seenAs;   // the object whose collider the zone reports
    const char* probeOn;  // the object whose Probe reports the zone
};

// A collider with no Rigidbody, moved through its Transform alone. The interruption tests use it
// as well.
GameObject& Limb(Scene& s) {
    GameObject& o = MakeBox(s, "mover", kAway, Vec3(0.5f));
    o.AddComponent<Probe>();
    return o;
}

const MoverCase kMovers[] = {
    {"LimbMovedByCode", Limb, "mover", "mover"},
    {"TriggerMovedByCode",
     [](Scene& s) -> GameObject& {
         // The mover is a trigger here too, so this row checks that two triggers report each
         // other.
         GameObject& o = MakeBox(s, "mover", kAway, Vec3(0.5f), true);
         o.AddComponent<Probe>();
         return o;
     },
     "mover", "mover"},
    {"KinematicBody",
     [](Scene& s) -> GameObject& {
         GameObject& o = MakeBox(s, "mover", kAway, Vec3(0.5f));
         o.AddComponent<Rigidbody>().SetIsKinematic(true);
         o.AddComponent<Probe>();
         return o;
     },
     "mover", "mover"},
    {"DynamicBodyPlacedByCode",
     [](Scene& s) -> GameObject& {
         GameObject& o = s.CreateGameObject("mover");
         o.transform().SetPosition(kAway);
         o.AddComponent<SphereCollider>().radius = 0.3f;
         // With gravity on, the body would fall during the steps that are meant to pass inside the
         // zone, and the Stay count would depend on the fall.
         o.AddComponent<Rigidbody>().SetUseGravity(false);
         o.AddComponent<Probe>();
         return o;
     },
     "mover", "mover"},
    {"ChildColliderOfBody",
     [](Scene& s) -> GameObject& {
         GameObject& car = s.CreateGameObject("car");
         car.transform().SetPosition(kAway);
         car.AddComponent<Rigidbody>().SetUseGravity(false);
         car.AddComponent<Probe>();
         // The collider sits 0.2 above the body. The zone therefore reports "mover", while the
         // Probe that reports the zone is on "car".
         MakeBox(s, "mover", kAway + Vec3(0, 0.2f, 0), Vec3(0.6f), false, &car.transform());
         return car;
     },
     "mover", "car"},
    {"Character",
     [](Scene& s) -> GameObject& {
         GameObject& o = s.CreateGameObject("mover");
         o.transform().SetPosition(kAway);
         auto& cc = o.AddComponent<CharacterController>();
         cc.radius = 0.3f;
         cc.height = 1.f;
         o.AddComponent<Probe>();
         return o;
     },
     "mover", "mover"},
};

// GoogleTest finds this by the argument's namespace and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const MoverCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPairs : public ::testing::TestWithParam<MoverCase> {
protected:
    // g_events is shared by the tests of the process, so events left by an earlier one would upset
    // the exact counts.
    void SetUp() override { g_events.clear(); }
};

TEST_P(TriggerPairs, EnterOnceStayEveryStepExitOnce) {
    const MoverCase& c = GetParam();
    GameObject* mover = nullptr;
    test::TestWorld w([&](Scene& s) {
        MakeBox(s, "zone", Vec3(0), Vec3(2), true).AddComponent<Probe>();
        // Frames and physics steps need not match one to one. The counter gives the number of
        // steps that the expected events are worked out from.
        s.CreateGameObject("clock").AddComponent<test::StepCounter>();
        mover = &c.make(s);
    });
    auto* clock = w.scene().FindObjectOfType<test::StepCounter>();
    w.Step(3);
    EXPECT_TRUE(g_events.empty());

    // The drop of 0.2 brings the child collider of "car" to the zone's centre, since it sits 0.2
    // above its body. The other movers overlap the zone just as well from there.
    mover->transform().SetPosition(Vec3(0, -0.2f, 0));
    int before = clock->steps;
    w.Step(30);
    int steps = clock->steps - before;
    std::string zoneSees = std::string("zone") + "%" + c.seenAs;
    std::string moverSees = std::string(c.probeOn) + "%zone";
    // Puts the event's sign in place of '%': "zone%mover" with '+' becomes "zone+mover". The
    // string is taken by value, so zoneSees and moverSees can be used again for Stay and Exit.
    auto ev = [](std::string s, char k) { return s.replace(s.find('%'), 1, 1, k); };
    EXPECT_EQ(CountEvents(ev(zoneSees, '+')), 1);
    EXPECT_EQ(CountEvents(ev(moverSees, '+')), 1);
    // The first step inside gives Enter and each later one Stay: 25 steps make 1 Enter and 24
    // Stays on each side.
    EXPECT_EQ(CountEvents(ev(zoneSees, '=')), steps - 1);
    EXPECT_EQ(CountEvents(ev(moverSees, '=')), steps - 1);
    ASSERT_GE(g_events.size(), 2u);  // both Enters come first, in the first step inside
    // Looks at the sign alone, because either side may be told first.
    EXPECT_EQ(g_events[0][g_events[0].find_first_of("+=-")], '+');
    EXPECT_EQ(g_events[1][g_events[1].find_first_of("+=-")], '+');

    mover->transform().SetPosition(Vec3(10, 0, 0));
    w.Step(3);
    EXPECT_EQ(CountEvents(ev(zoneSees, '-')), 1);
    EXPECT_EQ(CountEvents(ev(moverSees, '-')), 1);
    // Each side has 1 Enter, steps - 1 Stays and 1 Exit, which is steps + 1; 25 steps give 52
    // events in all. The total also rules out events of any other pair and a Stay after the Exit.
    EXPECT_EQ(static_cast<int>(g_events.size()), 2 * (steps + 1));
}

// The name of a case becomes part of the test's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Movers, TriggerPairs, ::testing::ValuesIn(kMovers),
                         [](const auto& info) { return std::string(info.param.name); });

// The boxes overlap from the start, but neither has a body and neither moves. Limb has no body
// either, yet moving it is enough to get events.
TEST(TriggerRules, TwoParkedCollidersNeverPair) {
    g_events.clear();
    test::TestWorld w([](Scene& s) {
        MakeBox(s, "zone", Vec3(0), Vec3(2), true).AddComponent<Probe>();
        MakeBox(s, "kerb", Vec3(0.5f, 0, 0), Vec3(1)).AddComponent<Probe>();
    });
    w.Step(10);
    EXPECT_TRUE(g_events.empty());
}

// What ends a pair while the limb is inside, and whether it comes back.
struct Interruption {
    const char* name;
    std::function<void(GameObject& limb, Probe& zone)> before;  // before the limb goes in
    std::function<void(GameObject& limb)> cut;                  // while inside
    std::function<void(GameObject& limb)> restore;              // null when it cannot come back
    std::vector<std::string> wantAtEnter;                       // the events of the entering step
};

// The zone is told first. In the last two rows its handler ends the pair at once, so the limb's
// "mover+zone" is not sent and a single event is expected.
const Interruption kInterruptions[] = {
    {"ColliderDisabled",
     nullptr,
     [](GameObject& l) { l.GetComponent<BoxCollider>()->SetEnabled(false); },
     [](GameObject& l) { l.GetComponent<BoxCollider>()->SetEnabled(true); },
     {"zone+mover", "mover+zone"}},
    {"ObjectDeactivated",
     nullptr,
     [](GameObject& l) { l.SetActive(false); },
     [](GameObject& l) { l.SetActive(true); },
     {"zone+mover", "mover+zone"}},
    {"ObjectDestroyed", nullptr, [](GameObject& l) { Destroy(l); }, nullptr, {"zone+mover", "mover+zone"}},
    {"EnterHandlerDestroysOtherSide",
     [](GameObject&, Probe& zone) {
         zone.onEnter = [](Probe&, Collider& other) { Destroy(other.gameObject()); };
     },
     nullptr,
     nullptr,
     {"zone+mover"}},
    {"EnterHandlerDisablesItsOwnCollider",
     [](GameObject&, Probe& zone) {
         zone.onEnter = [](Probe& self, Collider&) { self.GetComponent<BoxCollider>()->SetEnabled(false); };
     },
     nullptr,
     nullptr,
     {"zone+mover"}},
};

void PrintTo(const Interruption& c, std::ostream* os) {
    *os << c.name;
}

class TriggerInterruptions : public ::testing::TestWithParam<Interruption> {
protected:
    void SetUp() override { g_events.clear(); }
};

TEST_P(TriggerInterruptions, EndWithoutExitAndComeBackWithEnter) {
    const Interruption& c = GetParam();
    GameObject* limb = nullptr;
    Probe* zone = nullptr;
    test::TestWorld w([&](Scene& s) {
        zone = &MakeBox(s, "zone", Vec3(0), Vec3(2), true).AddComponent<Probe>();
        limb = &Limb(s);
    });
    // The handler has to be in place before the limb moves in, since it acts on the very first
    // Enter.
    if (c.before) c.before(*limb, *zone);
    w.Step(2);
    // Stepping one frame at a time up to the first event keeps later Stays out of the comparison,
    // which is exact in content and order.
    limb->transform().SetPosition(Vec3(0));
    while (g_events.empty()) w.Step();
    EXPECT_EQ(g_events, c.wantAtEnter);

    if (c.cut) c.cut(*limb);
    g_events.clear();
    w.Step(10);
    // A pair ended this way gets neither an Exit nor another Stay, on either side.
    for (const std::string& e : g_events) EXPECT_EQ(e.find("mover"), std::string::npos) << e;
    if (!c.cut) {
        EXPECT_TRUE(g_events.empty());
    }

    if (!c.restore) return;
    c.restore(*limb);
    w.Step(3);
    // The return counts as a new pair: one Enter for each side, and no late Exit for the old one.
    EXPECT_EQ(CountEvents("zone+mover"), 1);
    EXPECT_EQ(CountEvents("mover+zone"), 1);
    EXPECT_EQ(CountEvents("zone-mover"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerInterruptions, ::testing::ValuesIn(kInterruptions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerTags, OtherSideTagReachesTheHandler) {
    g_events.clear();
    // Declared before the world, so it outlives the handler that writes to it.
    std::string seen;
    test::TestWorld w([&](Scene& s) {
        auto& zone = MakeBox(s, "zone", Vec3(0), Vec3(2), true).AddComponent<Probe>();
        zone.onEnter = [&](Probe&, Collider& other) { seen = other.gameObject().tag; };
        GameObject& car = MakeBox(s, "car", Vec3(0, 0, 0.5f), Vec3(1));
        car.tag = "Car1";
        // Nothing moves in this test; the kinematic body is what sets the car apart from the
        // parked kerb, which gets no events.
        car.AddComponent<Rigidbody>().SetIsKinematic(true);
    });
    w.Step(3);
    EXPECT_EQ(seen, "Car1");
}

TEST(TriggerHandlers, OneAddedAfterManyStepsWithoutAnyGetsTheNextEvents) {
    // Both sides start with no contact handler at all, so every Stay finds nobody for a while; the car's
    // collider hangs below its body, whose object is the second place a handler is looked for.
    g_events.clear();
    GameObject* zone = nullptr;
    GameObject* car = nullptr;
    test::TestWorld w([&](Scene& s) {
        zone = &MakeBox(s, "zone", Vec3(0), Vec3(2), true);
        zone->AddComponent<test::StepCounter>();
        car = &s.CreateGameObject("car");
        car->AddComponent<Rigidbody>().SetIsKinematic(true);
        car->AddComponent<test::StepCounter>();
        MakeBox(s, "bumper", Vec3(0, 0, 0.5f), Vec3(1), false, &car->transform());
    });
    w.Step(30);
    ASSERT_TRUE(g_events.empty());
    // If the physics remembered from the first thirty frames that nobody listens, the new Probes
    // would stay silent here.
    zone->AddComponent<Probe>();
    car->AddComponent<Probe>();
    w.Step(3);  // at least one physics step
    // The pair began long before the Probes came, so they get Stay and not Enter. The number of
    // steps in three frames is not fixed, hence more than zero.
    EXPECT_GT(CountEvents("zone=bumper"), 0);
    EXPECT_GT(CountEvents("car=zone"), 0);
}

}  // namespace
}  // namespace sq
