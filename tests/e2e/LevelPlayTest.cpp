// The real gameplay scene in this process, played hard: the view at every tilt, the stick across a pause, the
// keyboard after the monster's fall.
#include <gtest/gtest.h>

#include "combat/FollowCamera.h"
#include "combat/HealthController.h"
#include "combat/PlayerControls.h"
#include "platform/app/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "platform/ui/EventSystem.h"
#include "progress/Constants.h"
#include "scenes/CityLayout.h"
#include "scenes/SceneList.h"

namespace sq {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPlainLevel = 2;  // no tutorial lines: the controls are on half a second in

class RealLevel : public ::testing::Test {
protected:
    void SetUp() override {
        Constants::ResetForRun();
        Prefs::Close();
        Resources::SetRoot(SQ_ASSETS_DIR);
        Settings::Load(SQ_ASSETS_DIR, "/nonexistent/settings.json");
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
            EXPECT_GT(cam.y, CityLayout::kKerbHeight + 0.1f) << spot.name << ", tilt " << tilt;
            EXPECT_FALSE(city.InsideBuilding(cam.x, cam.z)) << spot.name << ", tilt " << tilt;
            EXPECT_LT(glm::distance(cam, player->transform().Find("Camera")->position()), offset + 0.1f)
                << spot.name << ", tilt " << tilt;
        }
    }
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

}  // namespace
}  // namespace sq
