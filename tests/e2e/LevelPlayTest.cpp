// The real gameplay scene in this process, played hard: the view at every tilt, the stick across a pause, the
// keyboard after the monster's fall, and the street's life: the queue at the crossing, the bus, the fire.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "combat/CarTrigger.h"
#include "combat/FireWhenNear.h"
#include "combat/FollowCamera.h"
#include "combat/HealthController.h"
#include "combat/PlayerControls.h"
#include "combat/TrafficLight.h"
#include "combat/WheelRotation.h"
#include "gameplay/GameManager.h"
#include "menus/LevelSelControler.h"
#include "platform/app/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "platform/ui/EventSystem.h"
#include "progress/Constants.h"
#include "scenes/SceneList.h"
#include "scenes/city/CarBuilder.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/CityProps.h"
#include "support/Paths.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace sq {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPlainLevel = 2;  // no tutorial lines: the controls are on half a second in

class RealLevel : public ::testing::Test {
protected:
    void SetUp() override {
        Constants::ResetForRun();
        Prefs::Close();
        Resources::SetRoot(sq::test::AssetsDir());
        Settings::Load(sq::test::AssetsDir(), "/nonexistent/settings.json");
        Input::SetScreenSize(1280, 720);
        LevelSelControler::Level_No = kPlainLevel;
        RegisterScenes(engine.scenes());
        engine.Boot("Gameplay");
        player = scene().FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        controls = scene().FindObjectOfType<PlayerControls>(true);
        ASSERT_NE(controls, nullptr);
        Seconds(1);
        ASSERT_TRUE(controls->isActiveAndEnabled());
    }
    void TearDown() override { Input::ReleaseAll(); }

    Scene& scene() { return engine.scene(); }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Frame(kFrame);
    }
    void Click(const char* path) {
        ASSERT_TRUE(EventSystem::ClickButtonAtPath(scene(), path)) << path;
        engine.Frame(kFrame);
    }
    Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
    // The object of that name wherever it hangs, shown or hidden.
    GameObject* Named(const std::string& name) {
        for (const auto& o : scene().objects())
            if (o->name == name) return o.get();
        return nullptr;
    }

    Engine engine;
    GameObject* player = nullptr;
    PlayerControls* controls = nullptr;
};

// Looking up swings the view down behind the monster: it stops at the ground and at the walls, whatever the
// tilt, out in the street and with the monster's back to a building.
TEST_F(RealLevel, TheViewStaysAboveTheGroundAndOutOfBuildingsAtEveryTilt) {
    const CityLayout& city = CityLayout::Get();
    Transform& view = scene().Find("Main Camera")->transform();
    const float offset = glm::length(FollowCamera().offset);
    // The monster's back to the first building with pavement before it.
    Vec3 backToWall{0, 0, 0};
    for (const Building& b : city.buildings()) {
        Vec3 front{b.footprint.center().x, 0.2f, b.footprint.maxZ + 1.5f};
        if (city.Walkable(front.x, front.z)) {
            backToWall = front;
            break;
        }
    }
    ASSERT_NE(backToWall, Vec3(0));
    const struct {
        const char* name;
        Vec3 at;  // zero: where the level put the monster
    } spots[] = {{"in the street", {}}, {"back to a building", backToWall}};
    const float tilts[] = {-70, -33, 0, 20, 33, 50, 70};
    for (const auto& spot : spots) {
        if (spot.at != Vec3(0)) player->transform().SetPosition(spot.at);
        for (float tilt : tilts) {
            controls->xyBase = {tilt, 0};  // facing +z, away from the wall
            Seconds(1.5);                  // the view has eased in long since
            const Vec3 cam = view.position();
            EXPECT_GT(cam.y, city.kerbHeight() + 0.1f) << spot.name << ", tilt " << tilt;
            EXPECT_FALSE(city.InsideBuilding(cam.x, cam.z)) << spot.name << ", tilt " << tilt;
            EXPECT_LT(glm::distance(cam, player->transform().Find("Camera")->position()), offset + 0.1f)
                << spot.name << ", tilt " << tilt;
        }
    }
}

// With a tree behind the monster, the view comes in before the crown rather than looking out from inside it.
TEST_F(RealLevel, TheViewStaysOutOfATreesCrownBehindTheMonster) {
    const CityLayout& city = CityLayout::Get();
    Transform& view = scene().Find("Main Camera")->transform();
    int checked = 0;
    for (const auto& o : scene().objects()) {
        if (o->name != "ViewBlocker" || o->transform().parent()->gameObject().name != "Tree") continue;
        const Transform& crown = o->transform();
        const Vec3 tree = crown.parent()->position();
        // Far enough ahead that the view's wanted spot falls in the crown.
        const Vec3 at{tree.x, tree.y + 0.2f, tree.z + 6.f};
        if (!city.Walkable(at.x, at.z) || !city.Walkable(tree.x, tree.z + 3.f)) continue;
        player->transform().SetPosition(at);
        controls->xyBase = {0, 0};  // facing +z, the tree behind
        Seconds(1.5);
        const auto* box = o->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        const Vec3 local = crown.InverseTransformPoint(view.position()) - box->center;
        const bool inside = std::abs(local.x) < box->size.x / 2 && std::abs(local.y) < box->size.y / 2 &&
                            std::abs(local.z) < box->size.z / 2;
        EXPECT_FALSE(inside) << "the view sits in the crown of the tree at " << tree.x << "," << tree.z;
        if (++checked == 3) break;
    }
    EXPECT_GT(checked, 0) << "no tree with room in front of it";
}

// A finger on the stick, the pause button tapped, the finger lifted while the panel is hidden, resume: the
// monster stands.
TEST_F(RealLevel, TheStickLetsGoAcrossAPause) {
    const Vec2 stick{300, 250};
    Input::Queue({InputEvent::Kind::PointerDown, KeyCode::None, 1, stick});
    Input::Queue({InputEvent::Kind::PointerMove, KeyCode::None, 1, stick + Vec2(0, 80)});
    Seconds(0.5);
    ASSERT_GT(controls->inputVectorAnalogic.z, 0.5f);
    Click("HUD/PauseBtn");
    Input::Queue({InputEvent::Kind::PointerUp, KeyCode::None, 1, stick + Vec2(0, 80)});
    engine.Frame(kFrame);
    Click("Panels/PauseScreen/Card/ResumeBtn");
    EXPECT_EQ(controls->inputVectorAnalogic, Vec3(0));
    const Vec3 at = player->transform().position();
    Seconds(1);
    EXPECT_LT(glm::length(Flat(player->transform().position() - at)), 0.05f);
}

// Walking at the keyboard when the monster falls: from the fall on it moves no more.
TEST_F(RealLevel, TheKeyboardStopsWithTheMonstersFall) {
    Input::Queue({InputEvent::Kind::KeyDown, KeyCode::W});
    Seconds(0.5);
    ASSERT_TRUE(controls->keyboardActive());
    auto& health = *player->GetComponent<HealthController>();
    health.isHit = true;
    health.HealthDeduct(health.power + 1);
    ASSERT_TRUE(health.isDead);
    engine.Frame(kFrame);
    const Vec3 at = player->transform().position();
    Seconds(2);
    EXPECT_LT(glm::length(Flat(player->transform().position() - at)), 0.05f);
}

// The queue on the north street: the first car waits at the red light, the ones behind wait for the car ahead
// (never running into it), and all of them drive on once the way is clear.
TEST_F(RealLevel, TheQueueStopsAtTheLightAndForEachOther) {
    std::vector<GameObject*> cars;
    for (const auto& o : scene().objects())
        if (o->name == "StreetCar") cars.push_back(o.get());
    // Whether two cars' bodies overlap, as rectangles on the street.
    auto overlap = [&](size_t i, size_t j) {
        const Transform *a = &cars[i]->transform(), *b = &cars[j]->transform();
        const Vec2 half(CarBuilder::kSize.x / 2, CarBuilder::kSize.z / 2);
        const Vec2 d(b->position().x - a->position().x, b->position().z - a->position().z);
        const Vec2 axes[] = {{a->right().x, a->right().z},
                             {a->forward().x, a->forward().z},
                             {b->right().x, b->right().z},
                             {b->forward().x, b->forward().z}};
        auto reach = [&](const Transform* t, Vec2 axis) {
            return half.x * std::abs(glm::dot(Vec2(t->right().x, t->right().z), axis)) +
                   half.y * std::abs(glm::dot(Vec2(t->forward().x, t->forward().z), axis));
        };
        for (Vec2 axis : axes)
            if (std::abs(glm::dot(d, axis)) > reach(a, axis) + reach(b, axis)) return false;
        return true;
    };
    ASSERT_EQ(cars.size(), CityProps::Get().queue.size());
    auto* light = scene().FindObjectOfType<TrafficLight>();
    ASSERT_NE(light, nullptr);
    const double cycle = light->redSeconds + light->greenSeconds;
    std::vector<bool> stopped(cars.size(), false), movedOn(cars.size(), false);
    std::vector<Vec3> stoppedAt(cars.size());
    bool waitedBehindAnother = false;
    bool ranInto = false;
    for (int frame = 0; frame < static_cast<int>(3 * cycle * 60); ++frame) {
        engine.Frame(kFrame);
        for (size_t i = 0; i < cars.size(); ++i) {
            auto& agent = *cars[i]->GetComponent<NavMeshAgent>();
            bool standing = !cars[i]->GetComponentInChildren<WheelRotation>()->enabled();
            EXPECT_EQ(agent.isStopped(), standing) << "car " << i << " drives only while its wheels turn";
            if (standing && !stopped[i]) stoppedAt[i] = cars[i]->transform().position();
            stopped[i] = stopped[i] || standing;
            if (stopped[i] && !standing && glm::distance(cars[i]->transform().position(), stoppedAt[i]) > 3)
                movedOn[i] = true;
            for (size_t j = 0; j < cars.size(); ++j) {
                if (j == i) continue;
                if (overlap(i, j)) ranInto = true;
                bool otherStanding = !cars[j]->GetComponentInChildren<WheelRotation>()->enabled();
                // Standing behind a standing car, well away from the stop line.
                if (standing && otherStanding &&
                    glm::distance(cars[i]->transform().position(), CityProps::Get().stopLine) > 9)
                    waitedBehindAnother = true;
            }
        }
    }
    for (size_t i = 0; i < cars.size(); ++i) {
        EXPECT_TRUE(stopped[i]) << "car " << i;
        EXPECT_TRUE(movedOn[i]) << "car " << i;
    }
    EXPECT_TRUE(waitedBehindAnother);
    EXPECT_FALSE(ranInto) << "two cars of the queue ran into each other";
}

// Lift a parked car and throw it: it leaves the monster's hands, and an enemy in its way is hurt by it.
TEST_F(RealLevel, AThrownCarLeavesTheMonsterAndHurtsAnEnemyItHits) {
    // A parked car with open pavement 3 m short of it, where the monster stands facing it, the car in reach.
    const CityLayout* city = CityLayout::Load();
    ASSERT_NE(city, nullptr);
    GameObject* car = nullptr;
    for (const auto& o : scene().objects()) {
        const Vec3 p = o->transform().position();
        if (o->CompareTag("LiftCar") && o->activeInHierarchy() && city->Walkable(p.x, p.z - 3, 2.f))
            car = o.get();
    }
    ASSERT_NE(car, nullptr);
    const Vec3 at = car->transform().position();
    player->transform().SetPosition({at.x, 0.3f, at.z - 3});
    controls->xyBase = {0, 0};
    GameObject* lift = Named("LiftBtn");
    GameObject* throwBtn = Named("ThrowBtn");
    ASSERT_TRUE(lift && throwBtn);
    for (int frame = 0; frame < 60 && !lift->activeInHierarchy(); ++frame) engine.Frame(kFrame);
    Click("HUD/LiftBtn");
    for (int frame = 0; frame < 2 * 60 && !throwBtn->activeInHierarchy(); ++frame) engine.Frame(kFrame);
    ASSERT_TRUE(throwBtn->activeInHierarchy());
    EXPECT_TRUE(car->transform().IsChildOf(player->transform()));
    Click("HUD/ThrowBtn");
    Seconds(0.3);  // the release
    EXPECT_EQ(car->transform().parent(), nullptr);
    EXPECT_FALSE(car->transform().IsChildOf(player->transform()));
    // An enemy right where the car comes down.
    HealthController* enemy = nullptr;
    for (HealthController* h : scene().FindObjectsOfType<HealthController>())
        if (!h->isPlayer) enemy = h;
    ASSERT_NE(enemy, nullptr);
    const float before = enemy->power;
    enemy->isHit = true;
    enemy->GetComponent<NavMeshAgent>()->Warp(car->transform().position());
    enemy->transform().SetPosition(car->transform().position());
    Seconds(0.2);
    EXPECT_LT(enemy->power, before);
}

// The monster walks into the parked bus: the broken bus takes its place.
TEST_F(RealLevel, TheMonsterBreaksTheParkedBus) {
    GameObject* bus = scene().Find("StreetLife/ParkedBus");
    ASSERT_NE(bus, nullptr);
    const PropPlace& at = CityProps::Get().bus;
    player->transform().SetPosition({at.x, 0.3f, at.z - 8});
    controls->xyBase = {0, at.yaw};  // facing the bus's tail
    engine.Frame(kFrame);
    Input::Queue({InputEvent::Kind::KeyDown, KeyCode::W});
    for (int frame = 0; frame < 4 * 60 && bus->activeSelf(); ++frame) engine.Frame(kFrame);
    Input::Queue({InputEvent::Kind::KeyUp, KeyCode::W});
    EXPECT_FALSE(bus->activeSelf());
    GameObject* broken = Named("BrokenBus");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->activeInHierarchy());
    EXPECT_LT(glm::length(Flat(broken->transform().position() - Vec3(at.x, 0, at.z))), 0.01f);
}

// Near the queue, the cars fire at the monster, but only once its special attack has been seen.
TEST_F(RealLevel, TheQueueFiresAtTheMonsterOnceTheAttackIsOn) {
    GameObject* fire = Named("FireAtPlayer");
    ASSERT_NE(fire, nullptr);
    auto* watch = scene().FindObjectOfType<FireWhenNear>();
    ASSERT_NE(watch, nullptr);
    const Vec3 beside = watch->transform().position() + Vec3(4, 0, 0);
    auto stayBeside = [&](double seconds) {
        bool shown = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !shown; ++frame) {
            player->transform().SetPosition({beside.x, player->transform().position().y, beside.z});
            engine.Frame(kFrame);
            shown = fire->activeSelf();
        }
        return shown;
    };
    EXPECT_FALSE(stayBeside(2 * watch->every + kFrame));
    scene().FindObjectOfType<GameManager>()->Attack = true;
    ASSERT_TRUE(stayBeside(watch->every + kFrame));
    EXPECT_LT(glm::length(Flat(fire->transform().position() - player->transform().position())), 0.5f);
}

// The game judges a record against the district it is played in: an enemy 300 m out is refused with the
// field named, while a level of two hours plays.
TEST(LevelRecordsInTheGame, PlacesOffTheDistrictAreRefusedAndLongTimersPlay) {
    const struct {
        const char* name;
        nlohmann::json enemyAt;
        float timer;
        int exitCode;
    } cases[] = {{"an enemy 300 m out", {300, 0, 5}, 60, 1}, {"two hours", {10, 0, 5}, 7200, 0}};
    for (const auto& c : cases) {
        test::TempDir data;
        // The game's own data, with the one record replaced.
        std::filesystem::copy(sq::test::AssetsDir(), data.path, std::filesystem::copy_options::recursive);
        nlohmann::json record = {{"player", {{"position", {0, 0, 20}}}},
                                 {"Enemy1", {{{"position", c.enemyAt}, {"health", 40}}}},
                                 {"Enemy2", nlohmann::json::array()},
                                 {"Enemy3", nlohmann::json::array()},
                                 {"Enemy4", nlohmann::json::array()},
                                 {"Enemy5", nlohmann::json::array()},
                                 {"timer", c.timer},
                                 {"reward", 300}};
        test::WriteFile(data / "LevelDetails/Level2.json", record.dump());
        test::GameRun r =
            test::RunGame({"--headless", "--scene", "Gameplay", "--level", "2", "--frames", "30", "--data",
                           data.path.string(), "--prefs", data.File("prefs.json")});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err;
        if (c.exitCode != 0) {
            EXPECT_NE(r.err.find("Level2.json"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("Enemy1"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("position"), std::string::npos) << r.err;
        }
    }
}

}  // namespace
}  // namespace sq
