#pragma once
// A small level on the real frame loop: the play controller with plain objects for its panels, images for its
// bars, labels, its sounds, the player's monster and as many enemies as a test asks for. With a level record,
// the spawner places the monster and the enemies instead, reading the record from a temporary assets folder.
// Sounds and the level_end line are followed through the trace.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/EnemyAI.h"
#include "combat/HealthController.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelSpawner.h"
#include "gameplay/instructions.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/SkyMaterial.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "unit/audio/AudioTestSupport.h"

namespace sq::test {

// The parameters that the play controller, the action buttons and the health component set on a monster, and
// those that the enemy behaviour and the health component set on an enemy. No states: a trigger stays set.
std::shared_ptr<AnimatorController> MonsterController();
std::shared_ptr<AnimatorController> EnemyController();

// The sky the scene has before the play controller chooses one.
SkyMaterial SceneSky();

struct LevelOptions {
    int levelNo = 3;
    float totalTime = 60;     // the play controller's countdown, when there is no spawner
    float playerPower = 170;  // the monster placed directly; spawned monsters take `monsterPower`
    int enemies = 0;          // placed in the scene, not spawned
    float enemyPower = 100;
    int enemyReward = 25;
    bool enemyBarImage = false;     // the enemy's bar carries an image (else only its scale shows the ratio)
    bool enemiesSwitchedOn = true;  // enemy behaviour and agent enabled from the start
    bool tutorial = false;          // the instructions component, with its label, panel and screens
    // Spawner: the record for `levelNo`, written to a temporary assets folder ("" = no file at all).
    std::optional<std::string> record = std::nullopt;
    int monsters = 2;  // children of the spawner's holder
    float monsterPower = 170;
    // Runs first in the scene's builder, after the world emptied the store: keys the level reads as it is
    // created ("SelectedCar").
    std::function<void()> before = {};
    // More objects, built with the level.
    std::function<void(Scene&)> extra = {};
};

class LevelFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the level as the first scene; "Gameplay" and "MenuScene" are empty scenes beside it, so that a
    // load shows as the name of the scene in force.
    void Open(const LevelOptions& options = {});
    TestWorld& world() { return *world_; }
    Scene& scene() { return world_->scene(); }
    void Step(int frames = 1) { world_->Step(frames); }
    void StepSeconds(double seconds) { world_->StepSeconds(seconds); }
    std::string SceneName();

    // Makes one enemy like the fixture's own (health component, behaviour, animator, agent, bar, blood).
    GameObject& MakeEnemy(Scene& s, const std::string& name, Vec3 at, bool active = true);

    // Times the sound on the object at `path` ("Sounds/ClockTicking") was started (or stopped) so far.
    int Plays(const std::string& path) const { return Count(path, "play"); }
    int Stops(const std::string& path) const { return Count(path, "stop"); }
    // The level_end lines so far (the trace carries the line the game prints).
    std::vector<nlohmann::json> LevelEndLines() const;

    LevelOptions opts;
    GameManager* gm = nullptr;
    HealthController* player = nullptr;  // the monster in play (the spawned one, with a spawner)
    Animator* playerAnim = nullptr;
    std::vector<HealthController*> enemies;
    GameObject *hud = nullptr, *touch = nullptr, *loading = nullptr, *pause = nullptr,
               *failedScreen = nullptr, *completeScreen = nullptr, *timesUpScreen = nullptr,
               *winCanvas = nullptr, *winCam = nullptr;
    GameObject *punchBtn = nullptr, *kickBtn = nullptr, *liftBtn = nullptr, *throwBtn = nullptr,
               *nextBtn = nullptr;
    GameObject *cracks = nullptr, *attackAnim = nullptr, *carFire = nullptr, *bloodStain = nullptr;
    Image *healthBar = nullptr, *timeBar = nullptr;
    Text *enemyCount = nullptr, *rewardText = nullptr;
    AudioSource *completeSound = nullptr, *failedSound = nullptr, *hitSound = nullptr, *tickSound = nullptr,
                *heartSound = nullptr, *music = nullptr;
    // Spawner and instructions.
    LevelSpawner* spawner = nullptr;
    GameObject* holder = nullptr;
    std::vector<GameObject*> templates;  // Enemy1 … Enemy5
    GameObject* finish = nullptr;
    instructions* ins = nullptr;
    Text* insText = nullptr;
    GameObject *insPanel = nullptr, *insScreen = nullptr, *gamescreen = nullptr, *insTouch = nullptr;
    TempDir assets;

private:
    int Count(const std::string& path, const std::string& action) const;
    void BuildHud(Scene& s);
    void BuildSpawner(Scene& s);
    void BuildInstructions(Scene& s);
    GameObject& MakeMonster(Scene& s, const std::string& name, float power, Transform* parent);

    std::unique_ptr<TestWorld> world_;
    std::unique_ptr<TraceCapture> trace_;
    std::filesystem::path oldRoot_;
};

namespace {
// Tables of cases name each case; gtest prints the name instead of the bytes. (In the unnamed namespace that
// the test files' cases live in, where argument lookup finds it.)
template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}
}  // namespace

}  // namespace sq::test
