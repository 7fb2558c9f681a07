// The small car pieces: a sensor that stops a car's wheels beside a "Car1" car, a car that breaks when the
// monster bumps into it, and the fire that a car shows at the player once the special attack has been seen.
#include <gtest/gtest.h>

#include "combat/CarTrigger.h"
#include "combat/Destroy.h"
#include "combat/DestroyCar.h"
#include "combat/WheelRotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestWorld.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq::test {
namespace {

class Sensor : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<TestWorld>([this](Scene& s) {
            GameObject& car = s.CreateGameObject("Car");
            auto& sensor = car.AddComponent<BoxCollider>();
            sensor.isTrigger = true;
            sensor.size = {3, 2, 6};
            car.AddComponent<CarTrigger>();
            for (const char* name : {"WheelL", "WheelR"})
                wheels.push_back(&s.CreateGameObject(name, &car.transform()).AddComponent<WheelRotation>());
            // A wheel kept hidden (a spare) is not the sensor's to switch.
            GameObject& spare = s.CreateGameObject("Spare", &car.transform());
            spareWheel = &spare.AddComponent<WheelRotation>();
            spare.SetActive(false);
            neighbour = &s.CreateGameObject("Neighbour");
            neighbour->tag = "Car1";
            neighbour->AddComponent<BoxCollider>().size = {2, 1.4f, 4.4f};
            neighbour->AddComponent<Rigidbody>().SetIsKinematic(true);
            neighbour->transform().SetPosition(kAway);
        });
        w->Step();
    }
    bool Turning() const {
        for (WheelRotation* wheel : wheels)
            if (!wheel->enabled()) return false;
        return true;
    }
    bool Standing() const {
        for (WheelRotation* wheel : wheels)
            if (wheel->enabled()) return false;
        return true;
    }
    void Move(Vec3 to) {
        neighbour->transform().SetPosition(to);
        w->StepSeconds(0.1);  // a few physics steps
    }

    static constexpr Vec3 kAway{0, 0, 30}, kBeside{0, 0, 2};
    std::unique_ptr<TestWorld> w;
    std::vector<WheelRotation*> wheels;
    WheelRotation* spareWheel = nullptr;
    GameObject* neighbour = nullptr;
};

TEST_F(Sensor, WheelsStandWhileACar1IsInsideAndTurnThreeSecondsAfterItLeft) {
    ASSERT_TRUE(Turning());
    Move(kBeside);
    EXPECT_TRUE(Standing());
    EXPECT_TRUE(spareWheel->enabled());
    w->StepSeconds(5);
    EXPECT_TRUE(Standing()) << "as long as it stays";
    Move(kAway);  // 0.1 s of the wait gone
    w->StepSeconds(CarTrigger::kRestartSeconds - 0.2);
    EXPECT_TRUE(Standing());
    w->StepSeconds(0.2);
    EXPECT_TRUE(Turning());
}

TEST_F(Sensor, ANeighbourBackWithinTheWaitIsStoppedForAgainAfterTheRestart) {
    Move(kBeside);
    Move(kAway);
    w->StepSeconds(1);
    Move(kBeside);  // back 1.1 s after it left
    EXPECT_TRUE(Standing());
    // The earlier restart still comes when its 3 s are up; the next physics step stops the wheels again.
    w->StepSeconds(CarTrigger::kRestartSeconds - 1.2 - 0.05);
    EXPECT_TRUE(Standing());
    bool restarted = false;
    for (int i = 0; i < 10 && !restarted; ++i) {
        w->Step();
        restarted = Turning();
    }
    EXPECT_TRUE(restarted);
    w->StepSeconds(0.1);
    EXPECT_TRUE(Standing());
}

TEST_F(Sensor, OnlyACar1StopsTheWheels) {
    for (const char* tag : {"Car", "LiftCar", "Player", "Untagged"}) {
        neighbour->tag = tag;
        Move(kBeside);
        EXPECT_TRUE(Turning()) << tag;
        Move(kAway);
    }
}

// Something falling onto the parked car: the monster breaks it, anything else does not.
TEST(BreakingCar, TheMonsterBumpingIntoItSwapsInItsBrokenVersion) {
    for (const char* tag : {"Player", "Enemy", "LiftCar"}) {
        GameObject *car = nullptr, *broken = nullptr;
        TestWorld w([&](Scene& s) {
            car = &s.CreateGameObject("Bus");
            car->transform().SetPosition({0, 1, 0});
            car->AddComponent<BoxCollider>().size = {3, 2, 10};
            broken = &s.CreateGameObject("Broken", &car->transform());
            broken->SetActive(false);
            car->AddComponent<DestroyCar>().ChildBus = broken->transform();
            GameObject& faller = s.CreateGameObject("Faller");
            faller.tag = tag;
            faller.transform().SetPosition({0, 3, 0});
            faller.AddComponent<BoxCollider>();
            faller.AddComponent<Rigidbody>();
        });
        w.StepSeconds(1.5);
        const bool breaks = std::string(tag) == "Player";
        EXPECT_EQ(car->activeSelf(), !breaks) << tag;
        EXPECT_EQ(broken->activeInHierarchy(), breaks) << tag;
        EXPECT_EQ(broken->transform().parent() == nullptr, breaks) << tag;
        if (breaks) {
            EXPECT_NEAR(math::Distance(broken->transform().position(), {0, 1, 0}), 0.f, 1e-4f);
        }
    }
}

using CarFireAtPlayer = LevelFixture;

// Called by the scene (by name), the fire shows at the player only once the special attack's effect is out.
TEST_F(CarFireAtPlayer, ShowsOnlyOnceTheAttackIsOn) {
    GameObject *fire = nullptr, *shooter = nullptr;
    LevelOptions o;
    o.extra = [&](Scene& s) {
        fire = &s.CreateGameObject("Fire");
        fire->SetActive(false);
        shooter = &s.CreateGameObject("Shooter");
        auto& d = shooter->AddComponent<class Destroy>();
        d.Player = s.Find("Monster");
        d.Fire = fire;
    };
    Open(o);
    Step();
    const Vec3 at(4, 0, -2);
    player->transform().SetPosition(at);
    shooter->SendMessage("DestoyCars");
    EXPECT_FALSE(fire->activeSelf());
    gm->Attack = true;
    shooter->SendMessage("DestoyCars");
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_NEAR(math::Distance(fire->transform().position(), at), 0.f, 1e-5f);
}

}  // namespace
}  // namespace sq::test
