// The action buttons: punch and kick sides, the special attack's effects and its charge meter, and lifting
// and throwing a parked car, on a car built the way liftable cars are.
#include "combat/CarLift.h"
#include "combat/ThrowingCarModule.h"
#include "gameplay/SpecialAttackLoading.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq::test {
namespace {

double CarLiftSeconds() {
    return 1.0 + TestWorld::kFrame;  // the lift's wait, and the frame it ends in
}

struct SideCase {
    const char* name;
    bool punch;  // else the kick
    const char *left, *right;
};

class Sides : public LevelFixture, public ::testing::WithParamInterface<SideCase> {};

TEST_P(Sides, EachPressPicksLeftOrRightAtRandom) {
    const SideCase& c = GetParam();
    Open();
    Step();
    int lefts = 0, rights = 0;
    for (int i = 0; i < 40; ++i) {
        c.punch ? gm->OnPunchPress() : gm->OnKickPressed();  // no cool-down: every press fires
        bool l = playerAnim->GetBool(c.left), r = playerAnim->GetBool(c.right);
        EXPECT_NE(l, r) << "press " << i;
        lefts += l;
        rights += r;
        playerAnim->ResetTrigger(c.left);
        playerAnim->ResetTrigger(c.right);
    }
    EXPECT_GT(lefts, 5);
    EXPECT_GT(rights, 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sides,
                         ::testing::Values(SideCase{"Punch", true, "punchL", "punchR"},
                                           SideCase{"Kick", false, "kickL", "kickR"}),
                         [](const auto& info) { return std::string(info.param.name); });

using PunchKey = LevelFixture;

// The engine's punch binding (J, a controller's X) is one more way to press the punch button: it punches only
// while the button shows and answers.
TEST_F(PunchKey, FollowsThePunchButton) {
    const struct {
        const char* name;
        std::function<void()> set;
        bool punches;
    } cases[] = {
        {"shown", [] {}, true},
        {"hidden while a car is held", [this] { punchBtn->SetActive(false); }, false},
        {"the HUD hidden (tutorial, pause, result)", [this] { hud->SetActive(false); }, false},
        {"not interactable", [this] { punchBtn->AddComponent<Button>().interactable = false; }, false},
    };
    for (const auto& c : cases) {
        Open();
        Step(10);
        c.set();
        world().KeyDown(KeyCode::J);
        Step();
        world().KeyUp(KeyCode::J);
        Step();
        EXPECT_EQ(playerAnim->GetBool("punch"), c.punches) << c.name;
    }
}

using SpecialAttack = LevelFixture;

TEST_F(SpecialAttack, EffectsComeWhereTheMonsterStandsOnePointOneSecondsLater) {
    Open();
    Step(10);
    gm->OnSpecialAttackPressed();
    EXPECT_TRUE(playerAnim->GetBool("SpecialAttack"));
    Step(30);
    const Vec3 there(5, 0, 3);
    player->transform().SetPosition(there);
    Step(35);
    EXPECT_FALSE(cracks->activeSelf());
    EXPECT_FALSE(gm->Attack);
    Step();
    EXPECT_TRUE(cracks->activeSelf());
    EXPECT_TRUE(attackAnim->activeSelf());
    EXPECT_NEAR(glm::distance(cracks->transform().position(), there), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(attackAnim->transform().position(), there), 0.f, 1e-5f);
    EXPECT_TRUE(gm->Attack);
}

TEST_F(SpecialAttack, ChargeCoverFullAtTheNextUpdateThenDrainsAThousandthAFrame) {
    Image* cover = nullptr;
    Button* press = nullptr;
    LevelOptions o;
    o.extra = [&](Scene& s) {
        GameObject& button = s.CreateGameObject("SpecialBtn");
        GameObject& c = s.CreateGameObject("Cover", &button.transform());
        cover = &c.AddComponent<Image>();
        c.SetActive(false);
        button.AddComponent<SpecialAttackLoading>().loadingCover = cover;
        press = &button.AddComponent<Button>();
        press->AddListener(*gm, "OnSpecialAttackPressed");
    };
    Open(o);
    Step(100);
    EXPECT_FALSE(cover->gameObject().activeSelf());
    ASSERT_TRUE(EventSystem::ClickButtonAtPath(scene(), "SpecialBtn"));
    Step();
    EXPECT_TRUE(cover->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(cover->fillAmount(), 1.f);
    EXPECT_FALSE(gm->specialAttackPressed);
    Step();
    EXPECT_NEAR(cover->fillAmount(), 0.999f, 1e-5f);
    Step(499);
    EXPECT_NEAR(cover->fillAmount(), 0.5f, 1e-3f);

    // While it drains the cover takes the presses (the key follows the button): the drain goes on.
    EXPECT_FALSE(press->interactable);
    EXPECT_FALSE(EventSystem::ClickButtonAtPath(scene(), "SpecialBtn"));
    Step();
    EXPECT_NEAR(cover->fillAmount(), 0.499f, 1e-3f);
    int frames = 501;
    while (cover->gameObject().activeSelf() && frames < 2000) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 1000, 2);
    EXPECT_FLOAT_EQ(cover->fillAmount(), 1.f);
    // Drained: ready again.
    EXPECT_TRUE(press->interactable);
    ASSERT_TRUE(EventSystem::ClickButtonAtPath(scene(), "SpecialBtn"));
    Step();
    EXPECT_TRUE(cover->gameObject().activeSelf());
}

// ---- lifting and throwing ----

class CarActions : public LevelFixture {
protected:
    GameObject *car = nullptr, *bumper = nullptr, *killer = nullptr, *hands = nullptr, *hold = nullptr;
    GameObject* car2 = nullptr;
    GameObject* reachObject = nullptr;
    CarLift* reach = nullptr;

    static BoxCollider& Box(GameObject& o) { return *o.GetComponent<BoxCollider>(); }
    static GameObject& Killer(GameObject& c) { return *c.GetComponent<ThrowingCarModule>()->enemyKiller; }

    // A liftable car: its own box, a body, the thrown-car module, and a box on its second child.
    static GameObject& MakeCar(Scene& s, const std::string& name, Vec3 at) {
        GameObject& c = s.CreateGameObject(name);
        c.tag = "LiftCar";
        c.transform().SetPosition(at);
        c.AddComponent<BoxCollider>().size = {1.6f, 1.2f, 3};
        c.AddComponent<Rigidbody>().SetMass(1000);
        s.CreateGameObject("Shell", &c.transform());
        s.CreateGameObject("Bumper", &c.transform()).AddComponent<BoxCollider>().size = {1.5f, 0.4f, 0.3f};
        GameObject& k = s.CreateGameObject("EnemyKiller", &c.transform());
        auto& kb = k.AddComponent<BoxCollider>();
        kb.isTrigger = true;
        kb.size = {2, 1.5f, 3.5f};
        kb.SetEnabled(false);
        c.AddComponent<ThrowingCarModule>().enemyKiller = k;
        return c;
    }

    // `second`: where a second car stands (none when zero).
    void OpenWithCar(Vec3 second = Vec3(0)) {
        LevelOptions o;
        o.extra = [this, second](Scene& s) {
            GameObject& ground = s.CreateGameObject("Ground");
            ground.transform().SetPosition({0, -0.5f, 0});
            ground.AddComponent<BoxCollider>().size = {60, 1, 60};

            GameObject& monster = *s.Find("Monster");
            hands = &s.CreateGameObject("Hands", &monster.transform());
            hands->transform().SetLocalPosition({0, 2.5f, 0.5f});
            hold = &s.CreateGameObject("HoldPoint", &hands->transform());
            auto& holdBox = hold->AddComponent<BoxCollider>();
            holdBox.isTrigger = true;
            holdBox.SetEnabled(false);

            reachObject = &s.CreateGameObject("Reach");
            reachObject->transform().SetPosition({0, 1, 3});
            auto& rb = reachObject->AddComponent<BoxCollider>();
            rb.size = {4, 2, 3};
            rb.isTrigger = true;
            reach = &reachObject->AddComponent<CarLift>();
            reach->carTransform = hold->transform();
            reach->liftCarParent = hands;

            car = &MakeCar(s, "Car", {0, 0.6f, 3});
            bumper = car->transform().GetChild(1) ? &car->transform().GetChild(1)->gameObject() : nullptr;
            killer = &Killer(*car);
            if (second != Vec3(0)) car2 = &MakeCar(s, "Car2", second);
        };
        Open(o);
    }
    // The reach volume moved by code (the monster turning away, or toward another car); a few physics steps.
    void MoveReach(Vec3 to) {
        reachObject->transform().SetPosition(to);
        StepSeconds(0.1);
    }
};

TEST_F(CarActions, LiftThenThrowOnTheirTimings) {
    OpenWithCar();
    Step(30);
    ASSERT_TRUE(liftBtn->activeSelf()) << "the car in reach is offered";
    ASSERT_EQ(reach->carToBeLifted.get(), car);

    gm->OnLiftingPressed();
    EXPECT_FALSE(liftBtn->activeSelf());
    EXPECT_TRUE(gm->carIsLifted);
    EXPECT_FALSE(Box(*car).enabled());
    EXPECT_FALSE(kickBtn->activeSelf());
    EXPECT_FALSE(punchBtn->activeSelf());
    EXPECT_TRUE(playerAnim->GetBool("isLifting"));
    Step(59);
    EXPECT_FALSE(throwBtn->activeSelf());
    EXPECT_TRUE(Box(*bumper).enabled());
    Step();  // 1 s after the press: carried
    EXPECT_TRUE(throwBtn->activeSelf());
    EXPECT_FALSE(Box(*bumper).enabled());
    EXPECT_TRUE(car->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(car->transform().parent(), &hands->transform());
    EXPECT_NEAR(glm::distance(car->transform().position(), hold->transform().position()), 0.f, 1e-4f);
    EXPECT_FALSE(liftBtn->activeSelf());

    Step(30);
    gm->OnThrowPressed();
    EXPECT_TRUE(playerAnim->GetBool("Throw"));
    EXPECT_FALSE(playerAnim->GetBool("isLifting"));
    EXPECT_FALSE(throwBtn->activeSelf());
    EXPECT_TRUE(kickBtn->activeSelf());
    EXPECT_TRUE(punchBtn->activeSelf());
    Step(17);
    EXPECT_TRUE(gm->carIsLifted);
    EXPECT_EQ(car->transform().parent(), &hands->transform());
    Step();  // 0.3 s: released
    auto& module = *car->GetComponent<ThrowingCarModule>();
    EXPECT_TRUE(Box(*bumper).enabled());
    EXPECT_FALSE(car->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_EQ(car->transform().parent(), nullptr);
    EXPECT_TRUE(Box(*hold).enabled());
    EXPECT_TRUE(module.thisCarIsThrown);
    EXPECT_FALSE(gm->carIsLifted);
    EXPECT_FALSE(Box(*killer).enabled());
    Step();  // the next frame the thrown car's damage zone comes on
    EXPECT_TRUE(Box(*killer).enabled());
    EXPECT_FALSE(Box(*car).enabled());  // the body's own box stays off for good
    Step(16);
    EXPECT_TRUE(Box(*hold).enabled());
    Step();  // 0.6 s
    EXPECT_FALSE(Box(*hold).enabled());
    Step(89);
    EXPECT_TRUE(Box(*killer).enabled());
    EXPECT_FALSE(carFire->activeSelf());
    Step();  // 2.1 s: the zone goes off and the fire sits where the car lies now
    EXPECT_FALSE(Box(*killer).enabled());
    EXPECT_TRUE(carFire->activeSelf());
    EXPECT_NEAR(glm::distance(carFire->transform().position(), car->transform().position()), 0.f, 1e-4f);
}

// The reach volume's offer: withdrawn when a car leaves; with two cars inside, either leaving withdraws it
// until the next physics step; while a car is held, nothing is offered or replaced.
TEST_F(CarActions, TheReachOffersWhatIsInsideAndNothingWhileACarIsHeld) {
    OpenWithCar({1.9f, 0.6f, 3});  // a second car at the reach's right edge, clear of the first
    StepSeconds(0.1);
    ASSERT_TRUE(liftBtn->activeSelf());
    EXPECT_TRUE(reach->carToBeLifted.get() == car || reach->carToBeLifted.get() == car2);

    MoveReach({4, 1, 3});  // only the second inside now: the first left, and the next step offers the second
    EXPECT_EQ(reach->carToBeLifted.get(), car2);
    EXPECT_TRUE(liftBtn->activeSelf());
    EXPECT_TRUE(Log::Contains("no car in reach"));

    MoveReach({20, 1, 3});  // none inside
    EXPECT_EQ(reach->carToBeLifted.get(), nullptr);
    EXPECT_FALSE(liftBtn->activeSelf());

    MoveReach({-1.5f, 1, 3});  // over the first alone
    ASSERT_EQ(reach->carToBeLifted.get(), car);
    gm->OnLiftingPressed();
    StepSeconds(CarLiftSeconds());
    ASSERT_TRUE(throwBtn->activeSelf());
    MoveReach({3.5f, 1, 3});  // over the second car while the first is held
    EXPECT_NE(reach->carToBeLifted.get(), car2) << "the car in reach does not replace the held one";
    EXPECT_FALSE(liftBtn->activeSelf());
    EXPECT_EQ(car->transform().parent(), &hands->transform());
}

// A second car lifted while the first is still in its throw: the throw's later steps act on the first car.
TEST_F(CarActions, TheThrowKeepsItsCarWhileASecondIsLifted) {
    OpenWithCar({10, 0.6f, 3});
    StepSeconds(0.1);
    gm->OnLiftingPressed();
    StepSeconds(CarLiftSeconds());
    gm->OnThrowPressed();
    StepSeconds(0.3 + TestWorld::kFrame);  // released: another car may be lifted
    ASSERT_FALSE(gm->carIsLifted);
    car->GetComponent<Rigidbody>()->SetIsKinematic(true);  // the thrown car lies where it is
    MoveReach({10, 1, 3});
    ASSERT_EQ(reach->carToBeLifted.get(), car2);
    gm->OnLiftingPressed();
    StepSeconds(2.1 - 0.4 + TestWorld::kFrame);  // past the first throw's last step
    EXPECT_FALSE(Box(*killer).enabled());
    EXPECT_TRUE(carFire->activeSelf());
    EXPECT_NEAR(glm::distance(carFire->transform().position(), car->transform().position()), 0.f, 1e-4f);
    EXPECT_EQ(car2->transform().parent(), &hands->transform()) << "the second is carried";
    EXPECT_FALSE(Killer(*car2).GetComponent<BoxCollider>()->enabled());
}

}  // namespace
}  // namespace sq::test
