/*
 * Builds a playable level out of bare scene objects for the gameplay tests and takes it down
 * again. SetUp resets static state and points the resource root at a temporary folder; Open then
 * constructs a world whose builder callback creates the HUD, the optional tutorial, either a
 * spawner or a directly placed monster, and the loose enemies. The builders hand objects to each
 * other through the fixture's pointers, so their order matters: BuildHud sets gm and bloodStain
 * before a monster needs them, and BuildInstructions sets ins before BuildSpawner reads it. Those
 * pointers refer to the current world and are stale once it is destroyed.
 */
#include "unit/gameplay/LevelFixture.h"

#include <algorithm>
#include <filesystem>

#include "combat/NavMeshMovementTraffic.h"
#include "menus/LevelSelControler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Resources.h"
#include "platform/ui/Canvas.h"
#include "progress/Constants.h"
#include "scenes/content/GameSounds.h"
#include "support/Paths.h"

namespace sq::test {

std::shared_ptr<AnimatorController> MonsterController() {
    auto c = std::make_shared<AnimatorController>("Monster");
    for (const char* t : {"punch", "punchL", "punchR", "kickL", "kickR", "SpecialAttack", "Throw"})
        c->AddTrigger(t);
    for (const char* b : {"isLifting", "Dance", "isGettingHit", "isDead"}) c->AddBool(b);
    return c;
}

std::shared_ptr<AnimatorController> EnemyController() {
    auto c = std::make_shared<AnimatorController>("Enemy");
    for (const char* t : {"leftPunch", "rightPunch"}) c->AddTrigger(t);
    for (const char* b : {"isIdle", "isRunning", "isAttacking", "isGettingHit", "isDead"}) c->AddBool(b);
    return c;
}

// Only the name and top colour are set; the other fields keep SkyMaterial's defaults.
SkyMaterial SceneSky() {
    SkyMaterial sky;
    sky.name = "SceneSky";
    sky.topColor = {0.5f, 0.1f, 0.1f};
    return sky;
}

namespace {

// With a null parent the object sits at the scene's root. The flag is the object's own, whatever
// its parent's state.
GameObject& Plain(Scene& s, const std::string& name, bool active, Transform* parent = nullptr) {
    GameObject& o = s.CreateGameObject(name, parent);
    o.SetActive(active);
    return o;
}

// The object's name and its parent's form the path that Count compares, such as "Sounds/Hit", so
// renaming either one makes Plays and Stops return 0 for the old path.
AudioSource& Sound(Scene& s, Transform& under, const std::string& name, const char* clip) {
    auto& a = s.CreateGameObject(name, &under).AddComponent<AudioSource>();
    a.clip = ClipLibrary::Get(clip);
    return a;
}

ParticleSystem& Particles(Scene& s, const std::string& name, Transform* parent = nullptr) {
    auto& p = s.CreateGameObject(name, parent).AddComponent<ParticleSystem>();
    // Off, so that the effect does not start by itself when the level opens.
    p.playOnAwake = false;
    return p;
}

}  // namespace

// The values reset first are statics, which outlive a test in the same process; without this, one
// test's outcome would depend on those run before it.
void LevelFixture::SetUp() {
    Constants::ResetForRun();
    NavMeshMovementTraffic::canMove = true;
    LevelSpawner::quitOnBadRecord = false;
    // Assigns an empty value through the returned reference, dropping whatever an earlier test
    // left there.
    GameManager::OnLevelEnded() = {};
    // Saved before SetRoot replaces it, so that TearDown can put it back.
    oldRoot_ = Resources::root();
    // The designer's values come with the game; the level records are the test's own.
    std::filesystem::copy_file(std::filesystem::path(sq::test::AssetsDir()) / "play.json",
                               assets / "play.json", std::filesystem::copy_options::overwrite_existing);
    Resources::SetRoot(assets.path);
    // For a parameterised test the name is like "EachPressPicksLeftOrRightAtRandom/Punch", which
    // ends up as "level-EachPressPicksLeftOrRightAtRandom-Punch".
    std::string tag = std::string("level-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(tag.begin(), tag.end(), '/', '-');  // a parameterised test's name has slashes
    trace_ = std::make_unique<TraceCapture>(tag);
}

// The world goes first, while the trace and the temporary root are still in place for anything its
// objects do on destruction. The root is restored here because the temporary folder, a member, is
// destroyed only after TearDown. The time scale is reset in case a test ended with it changed.
void LevelFixture::TearDown() {
    world_.reset();
    trace_.reset();
    Resources::SetRoot(oldRoot_);
    Time::SetTimeScale(1);
}

std::vector<nlohmann::json> LevelFixture::LevelEndLines() const {
    return trace_->Events("level_end");
}

int LevelFixture::Count(const std::string& path, const std::string& action) const {
    // Each match adds 1, since the comparison yields a bool. A line lacking either key reads as ""
    // and so does not match a real path. Two plays and one stop of "Sounds/Hit" give Plays 2 and
    // Stops 1.
    int n = 0;
    for (const auto& j : trace_->Sounds())
        n += j.value("object", "") == path && j.value("action", "") == action;
    return n;
}

std::string LevelFixture::SceneName() {
    return SceneManager::GetActiveScene().name();
}

// Needs BuildHud to have run in this Open, because it passes on bloodStain. The power is a
// parameter since a directly placed monster and the spawner's monsters take different options.
GameObject& LevelFixture::MakeMonster(Scene& s, const std::string& name, float power, Transform* parent) {
    GameObject& m = s.CreateGameObject(name, parent);
    m.tag = "Player";
    auto& health = m.AddComponent<HealthController>();
    health.isPlayer = true;
    health.power = power;
    health.playerMouth = s.CreateGameObject("Mouth", &m.transform());
    // A local offset, so the mouth stays 1.8 up and 0.3 forward of the monster as it moves and
    // turns.
    health.playerMouth->transform().SetLocalPosition({0, 1.8f, 0.3f});
    health.deathSound = Sound(s, m.transform(), "Death", "Death");
    health.bloodStain = bloodStain;
    m.AddComponent<Animator>(MonsterController());
    return m;
}

// Reads power, reward, bar image and enabled state from opts, so a test that calls this itself
// gets the values of its latest Open.
GameObject& LevelFixture::MakeEnemy(Scene& s, const std::string& name, Vec3 at, bool active) {
    GameObject& e = s.CreateGameObject(name);
    e.tag = "Enemy";
    e.transform().SetPosition(at);
    auto& health = e.AddComponent<HealthController>();
    health.power = opts.enemyPower;
    health.reward = opts.enemyReward;
    GameObject& bar = s.CreateGameObject("Bar", &e.transform());
    if (opts.enemyBarImage) bar.AddComponent<Image>();
    health.healthBar = bar;
    health.deathSound = Sound(s, e.transform(), "Death", "Death");
    e.AddComponent<Animator>(EnemyController());
    auto& ai = e.AddComponent<EnemyAI>();
    ai.mouth = s.CreateGameObject("Mouth", &e.transform()).transform();
    ai.WhenHit = Particles(s, "Blood", &e.transform());
    auto& agent = e.AddComponent<NavMeshAgent>();
    // Behaviour and agent are switched together, so an enemy is never left with just one of them
    // enabled here.
    ai.SetEnabled(opts.enemiesSwitchedOn);
    agent.SetEnabled(opts.enemiesSwitchedOn);
    // Set last, once every reference is wired; the spawner's templates pass false.
    e.SetActive(active);
    return e;
}

void LevelFixture::BuildHud(Scene& s) {
    s.Service<RenderSettings>().SetSky(SceneSky());
    bloodStain = &Plain(s, "BloodStain", false);

    hud = &s.CreateGameObject("HUD");
    hud->AddComponent<Canvas>();
    healthBar = &s.CreateGameObject("HealthBar", &hud->transform()).AddComponent<Image>();
    timeBar = &s.CreateGameObject("TimeBar", &hud->transform()).AddComponent<Image>();
    enemyCount = &s.CreateGameObject("EnemyCount", &hud->transform()).AddComponent<Text>();
    rewardText = &s.CreateGameObject("RewardText", &hud->transform()).AddComponent<Text>();
    punchBtn = &Plain(s, "PunchBtn", true, &hud->transform());
    kickBtn = &Plain(s, "KickBtn", true, &hud->transform());
    liftBtn = &Plain(s, "LiftBtn", false, &hud->transform());
    throwBtn = &Plain(s, "ThrowBtn", false, &hud->transform());
    touch = &Plain(s, "TouchControls", true);
    pause = &Plain(s, "PauseScreen", false);
    failedScreen = &Plain(s, "LevelFailedScreen", false);
    completeScreen = &Plain(s, "LevelCompleteScreen", false);
    // Active in itself but under an inactive screen, so showing the screen is enough to show the
    // button.
    nextBtn = &Plain(s, "NextBtn", true, &completeScreen->transform());
    loading = &Plain(s, "LoadingPanel", true);
    timesUpScreen = &Plain(s, "TimesUpScreen", false);
    winCanvas = &Plain(s, "WinCanvas", false);
    winCam = &Plain(s, "WinCam", false);
    cracks = &Plain(s, "Cracks", false);
    attackAnim = &Plain(s, "AttackAnim", false);
    carFire = &Plain(s, "CarFire", false);

    GameObject& sounds = s.CreateGameObject("Sounds");
    Transform& st = sounds.transform();
    completeSound = &Sound(s, st, "Complete", "Victory");
    failedSound = &Sound(s, st, "Failed", "Failure");
    // Kept in a local because the fixture has no member for it; its plays can still be counted by
    // the path "Sounds/Reward".
    AudioSource& reward = Sound(s, st, "Reward", "Reward");
    hitSound = &Sound(s, st, "Hit", "PlayerHit");
    tickSound = &Sound(s, st, "ClockTicking", "ClockTicking");
    heartSound = &Sound(s, st, "HeartBeat", "HeartBeat");
    music = &Sound(s, st, "Music", "GameplayMusic");
    music->loop = true;

    GameObject& g = s.CreateGameObject("GameManager");
    gm = &g.AddComponent<GameManager>();
    gm->pauseScreen = pause;
    gm->levelFailedScreen = failedScreen;
    gm->levelCompleteScreen = completeScreen;
    gm->LoadingPanel = loading;
    gm->timesUpScreen = timesUpScreen;
    gm->completeSound = completeSound;
    gm->failedSound = failedSound;
    gm->rewardSound = reward;
    gm->hitSound = hitSound;
    gm->clockTickingSound = tickSound;
    gm->heartBeatSound = heartSound;
    gm->gameplaySound = music;
    gm->gameplayUI = hud;
    gm->touchControlsUI = touch;
    gm->PlayerHealthBar = healthBar;
    gm->timeBar = timeBar;
    // The countdown comes from the options here, before it is known whether a spawner will be
    // built.
    gm->totalTime = opts.totalTime;
    gm->No_of_enemies = enemyCount;
    gm->rewardText = rewardText;
    gm->Cracks = cracks;
    gm->AttackAnim = attackAnim;
    gm->CarFire = carFire;
    gm->Fountain = Particles(s, "Fountain");
    gm->Fountain2 = Particles(s, "Fountain2");
    gm->Fountain3 = Particles(s, "Fountain3");
    gm->WinCanvas = winCanvas;
    gm->WinCam = winCam;
    gm->SkySeries = {SkyMaterial::Day(), SkyMaterial::Dusk(), SkyMaterial::Night(), SkyMaterial::Overcast()};
    gm->LiftBtn = liftBtn;
    gm->ThrowBtn = throwBtn;
    gm->kickBtn = kickBtn;
    gm->punchBtn = punchBtn;
    gm->NextBtn = nextBtn;
}

void LevelFixture::BuildSpawner(Scene& s) {
    GameObject& o = s.CreateGameObject("LevelSpawner");
    spawner = &o.AddComponent<LevelSpawner>();
    holder = &s.CreateGameObject("Monsters");
    // The monsters are inactive children of the holder, which is what the spawner receives as
    // Player. Their order is their index: "Monster0" is child 0.
    for (int i = 0; i < opts.monsters; ++i)
        MakeMonster(s, "Monster" + std::to_string(i), opts.monsterPower, &holder->transform())
            .SetActive(false);
    spawner->Player = holder;
    // Pointers to the five separate fields let the loop below fill them by index: kind 1 goes to
    // slot 0, kind 5 to slot 4.
    Ref<GameObject>* slots[] = {&spawner->Enemy1, &spawner->Enemy2, &spawner->Enemy3, &spawner->Enemy4,
                                &spawner->Enemy5};
    for (int kind = 1; kind <= 5; ++kind) {
        GameObject& t = MakeEnemy(s, "Enemy" + std::to_string(kind), {}, false);
        // Replaces the opts.enemyReward that MakeEnemy has just set, so kind 3 pays 30 and the
        // kinds can be told apart by reward.
        t.GetComponent<HealthController>()->reward = 10 * kind;  // what a defeated enemy of this kind pays
        *slots[kind - 1] = t;
        templates.push_back(&t);
    }
    finish = &Plain(s, "Finish", true);
    spawner->finish = finish;
    // Non-null only when this Open built the tutorial, as Open clears ins beforehand.
    if (ins) spawner->ins = ins;
}

// The component receives the label itself; the panel is the label's parent and is kept only in the
// fixture.
void LevelFixture::BuildInstructions(Scene& s) {
    GameObject& canvas = s.CreateGameObject("InstructionCanvas");
    canvas.AddComponent<Canvas>();
    insPanel = &s.CreateGameObject("InstructionText", &canvas.transform());
    insText = &s.CreateGameObject("Label", &insPanel->transform()).AddComponent<Text>();
    insScreen = &Plain(s, "Instructions", false);
    gamescreen = &Plain(s, "GameScreen", false);
    insTouch = &Plain(s, "InsTouchControls", false);
    ins = &s.CreateGameObject("Tutorial").AddComponent<instructions>();
    ins->text = insText;
    ins->gamescreen = gamescreen;
    ins->touchControlsUI = insTouch;
    ins->Instructions = insScreen;
}

// May be called repeatedly in one test, each call replacing the world. The old world is destroyed
// before the lists and pointers into it are cleared.
void LevelFixture::Open(const LevelOptions& options) {
    world_.reset();
    enemies.clear();
    templates.clear();
    // These are set only on some paths or tested for null later, so leftovers would mislead. The
    // HUD pointers need no reset because BuildHud assigns them every time.
    gm = nullptr, player = nullptr, playerAnim = nullptr, spawner = nullptr, ins = nullptr;
    opts = options;
    // An empty record writes nothing but still counts as a record below, so the spawner is built
    // without a file. With levelNo 3, a non-empty one goes to LevelDetails/Level3.json.
    if (opts.record && !opts.record->empty())
        WriteFile(assets / ("LevelDetails/Level" + std::to_string(opts.levelNo) + ".json"), *opts.record);
    // Set before the world is constructed, so that components created in the builder already see
    // the chosen level.
    LevelSelControler::Level_No = opts.levelNo;
    // The builder fills the members during construction, before world_ is assigned; code in it,
    // including opts.before and opts.extra, must therefore use the scene it is given and not
    // scene() or world().
    world_ = std::make_unique<TestWorld>(
        [this](Scene& s) {
            if (opts.before) opts.before();
            BuildHud(s);
            if (opts.tutorial) BuildInstructions(s);
            if (opts.record) {
                BuildSpawner(s);
            } else {
                // What the spawner would have done for a level of these enemies.
                Constants::levelComplete = false;
                Constants::isEscapeLevel = false;
                Constants::enemiesKilled = 0;
                // Equals the number of enemies the loop below places. With a record this branch is
                // skipped, so loose enemies are not added to the total here.
                Constants::totalEnemies = opts.enemies;
                GameObject& m = MakeMonster(s, "Monster", opts.playerPower, nullptr);
                gm->Player = m;
                player = m.GetComponent<HealthController>();
            }
            // Enemies stand in a row 5 apart: enemy 0 at (30, 0, 30), enemy 2 at (40, 0, 30).
            for (int i = 0; i < opts.enemies; ++i)
                enemies.push_back(
                    MakeEnemy(s, "Enemy" + std::to_string(i), {30.f + 5.f * static_cast<float>(i), 0, 30})
                        .GetComponent<HealthController>());
            // Runs last, so it can look up what is already built, for instance the object named
            // "Monster".
            if (opts.extra) opts.extra(s);
        },
        std::function<void(Scene&)>(), std::vector<std::string>{"Gameplay", "MenuScene"});
    // If the spawner has no OurPlayer, player and playerAnim stay null, which a test with an
    // absent or bad record has to expect.
    if (spawner && spawner->OurPlayer) player = spawner->OurPlayer->GetComponent<HealthController>();
    if (player) playerAnim = player->GetComponent<Animator>();
}

}  // namespace sq::test
