// Level 1 of the real gameplay scene, in this process: every enemy is struck through a real fist weapon and
// the real physics until it falls; the victory screen comes up, the coins and the unlock are saved, and a
// fresh start on the same progress file finds them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/EnemyAI.h"
#include "combat/HealthController.h"
#include "combat/WeaponDamage.h"
#include "menus/LevelSelControler.h"
#include "platform/app/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/services/Prefs.h"
#include "platform/services/Resources.h"
#include "platform/services/Settings.h"
#include "progress/Constants.h"
#include "scenes/SceneList.h"
#include "support/Paths.h"
#include "support/RunGame.h"

namespace sq {
namespace {

constexpr double kFrame = 1.0 / 60;

void Seconds(Engine& e, double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) e.Frame(kFrame);
}

TEST(GameplayVictory, FistsThroughRealTriggersWinTheLevelAndTheProgressIsKept) {
    test::TempDir dir;
    std::string file = dir.File("prefs.json");
    Constants::ResetForRun();
    Resources::SetRoot(sq::test::AssetsDir());
    Settings::Load(sq::test::AssetsDir(), "/nonexistent/settings.json");
    {
        Engine engine;
        Prefs::Open(file);
        LevelSelControler::Level_No = 1;
        RegisterScenes(engine.scenes());
        engine.Boot("Gameplay");
        Scene& s = engine.scene();
        Seconds(engine, 23);  // the tutorial lines, then the fight is on

        GameObject* player = s.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        std::vector<WeaponDamage*> weapons = player->GetComponentsInChildren<WeaponDamage>(true);
        ASSERT_FALSE(weapons.empty());
        // A loose copy of the monster's fist, so the punch clip's pose does not pull it back.
        GameObject& fist = s.Instantiate(weapons.front()->gameObject(), Vec3(0, -50, 0));
        fist.SetActive(true);
        fist.GetComponent<Collider>()->SetEnabled(true);

        std::vector<EnemyAI*> enemies = s.FindObjectsOfType<EnemyAI>();
        ASSERT_EQ(enemies.size(), 3u);
        for (EnemyAI* e : enemies) {
            Ref<HealthController> health(e->GetComponent<HealthController>());
            for (int blow = 0; blow < 10 && health && !health->isDead; ++blow) {
                fist.transform().SetPosition(e->transform().position() + Vec3(0, 1, 0));
                Seconds(engine, 0.1);
                fist.transform().SetPosition(Vec3(0, -50, 0));
                Seconds(engine, 1.0);  // the hit window reopens
            }
            ASSERT_TRUE(!health || health->isDead) << "an enemy did not fall";
        }
        EXPECT_EQ(Constants::enemiesKilled, 3);
        Seconds(engine, 3 + 5 + 4 + 0.5);  // the win test, the dance, the cover
        GameObject* screen = s.Find("Panels/LevelCompleteScreen");
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->activeInHierarchy());
        EXPECT_EQ(Prefs::GetInt("TotalCash"), 2000);
        EXPECT_EQ(Prefs::GetInt("level"), 2);
        EXPECT_EQ(Prefs::GetInt("Addlevel"), 2);
        Prefs::Close();
    }
    // A new run of the game on the same file keeps what was won.
    test::GameRun r = test::RunGame({"--headless", "--scene", "Gameplay", "--level", "2", "--frames", "30",
                                     "--prefs", file, "--log-level", "off"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Prefs::Open(file);
    EXPECT_EQ(Prefs::GetInt("TotalCash"), 2000);
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    Prefs::Close();
}

}  // namespace
}  // namespace sq
