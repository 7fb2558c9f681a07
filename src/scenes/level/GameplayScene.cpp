#include "scenes/level/GameplayScene.h"

#include "combat/Bot.h"
#include "combat/CharacterControl.h"
#include "combat/FollowCamera.h"
#include "combat/FrontView.h"
#include "combat/HitFeel.h"
#include "combat/KillEverything.h"
#include "combat/PlayerControls.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelSpawner.h"
#include "gameplay/PauseOnFocusLoss.h"
#include "gameplay/PlayTuning.h"
#include "gameplay/instructions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/HideAfter.h"
#include "platform/core/Primitives.h"
#include "platform/core/Scene.h"
#include "platform/effects/CameraShake.h"
#include "platform/effects/OrbitCamera.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "scenes/GameOptions.h"
#include "scenes/city/CityBuilder.h"
#include "scenes/city/CityLayout.h"
#include "scenes/city/StreetLife.h"
#include "scenes/content/GameSounds.h"
#include "scenes/fighters/EnemyBuilder.h"
#include "scenes/fighters/MonsterBuilder.h"
#include "scenes/level/HudBuilder.h"
#include "scenes/level/LevelAppearance.h"
#include "scenes/level/ParticlePresets.h"
#include "store/StoreData.h"

namespace sq {

namespace {

constexpr int kEnemyKinds = 5;
constexpr Vec3 kFountainTop{0, 1.8f, 0};  // the fountain's bowl, where its statue stands

AudioSource& Sound(Scene& s, Transform& parent, const char* name, const char* clip, bool loop,
                   float volume = 1.f) {
    AudioSource& a = SoundObject(s, &parent, name, clip, loop);
    a.SetVolume(volume);
    return a;
}

// The ground crack of the special attack: dark rays on the ground and a cloud of dust; gone after a while.
GameObject& Cracks(Scene& s) {
    GameObject& o = s.CreateGameObject("Cracks");
    auto mesh = Mesh::Make(Primitives::Box({0.35f, 0.04f, 4.5f}), "Crack");
    auto dark = Material::Make("Crack", {0.08f, 0.07f, 0.06f, 1});
    for (int i = 0; i < 6; ++i) {
        GameObject& ray = s.CreateGameObject("Ray", &o.transform());
        ray.transform().SetLocalEulerAngles({0, 30.f * i + 7.f * (i % 2), 0});
        ray.transform().SetLocalPosition({0, 0.03f, 0});
        ray.AddComponent<MeshRenderer>(mesh, dark).castShadows = false;
    }
    ParticlePresets::Apply("CrackDust", o.AddComponent<ParticleSystem>());
    o.AddComponent<HideAfter>().seconds = PlayTuning::Get().effects.cracksSeconds;
    o.SetActive(false);
    return o;
}

// The shock wave of the special attack: a burst of light and a short-lived zone that hurts enemies around.
GameObject& AttackAnim(Scene& s, float radius) {
    GameObject& o = s.CreateGameObject("AttackAnim");
    o.transform().SetLocalPosition({0, 1, 0});
    ParticlePresets::Apply("ShockWave", o.AddComponent<ParticleSystem>());
    SphereCollider& zone = o.AddComponent<SphereCollider>();
    zone.radius = radius;
    zone.isTrigger = true;
    o.AddComponent<KillEverything>().CarExplosion = Sound(s, o.transform(), "Blast", "SpecialAttack", false);
    // One hit of the zone's 50 per enemy: the zone goes before the hit window reopens.
    o.AddComponent<HideAfter>().seconds = PlayTuning::Get().effects.shockWaveSeconds;
    o.SetActive(false);
    return o;
}

GameObject& CarFire(Scene& s) {
    GameObject& o = s.CreateGameObject("CarFire");
    ParticlePresets::Apply("CarFire", o.AddComponent<ParticleSystem>());
    o.AddComponent<HideAfter>().seconds = PlayTuning::Get().effects.carFireSeconds;
    o.SetActive(false);
    return o;
}

GameObject& FinishMarker(Scene& s) {
    GameObject& o = s.CreateGameObject("Finish");
    auto ring = Mesh::Make(Primitives::Cylinder(2.5f, 0.08f, 32), "FinishRing");
    o.AddComponent<MeshRenderer>(ring, Material::Make("Finish", {0.2f, 1, 0.4f, 1}, {0.1f, 0.6f, 0.2f}));
    return o;
}

void SetLayer(Transform& t, int layer) {
    t.gameObject().layer = layer;
    for (Transform* child : t.children()) SetLayer(*child, layer);
}

PlayerControls::Mode ControlsSetting() {
    std::string v = Settings::Get("Controls");
    if (v == "touch") return PlayerControls::Mode::Touch;
    if (v == "keyboard") return PlayerControls::Mode::Keyboard;
    return PlayerControls::Mode::Auto;
}

}  // namespace

void BuildGameplay(Scene& s) {
    // The spawner is made first, so it places the level before anyone else wakes up.
    GameObject& spawnerObject = s.CreateGameObject("LevelSpawner");
    LevelSpawner& spawner = spawnerObject.AddComponent<LevelSpawner>();
    // Each reader names its own fault; without any of them the level refuses to open (the monsters'
    // strength is the store's).
    const bool tuning = PlayTuning::Load(), particles = ParticlePresets::Load(),
               looks = LevelAppearanceReadable(), store = StoreData::Read(), feelData = FeelTuning::Load();
    const CityLayout* layout = CityLayout::Load();
    if (!tuning || !particles || !looks || !layout || !store || !feelData) {
        spawner.dataReady = false;
        return;
    }
    // The level record is judged against the district it is played in.
    const float e = layout->halfExtent();
    spawner.ground = LevelDetails::Ground{-e, -e, e, e};
    BuildMissionSky(s);
    GameObject& gmObject = s.CreateGameObject("GameManager");
    GameManager& gm = gmObject.AddComponent<GameManager>();
    gmObject.AddComponent<PauseOnFocusLoss>().hud = gm;
    instructions& tutorial = s.CreateGameObject("Instructions").AddComponent<instructions>();

    CityParts city;
    BuildCity(s, city);

    // The monsters, all waiting inactive under the holder; the spawner wakes the chosen one.
    GameObject& holder = s.CreateGameObject("Player");
    MonsterAssets monsterAssets;
    monsterAssets.bloodStain = BuildBloodStain(s);
    for (int i = 0; i < kMonsterCount; ++i) BuildMonster(s, i, holder.transform(), monsterAssets);
    const int chosenIndex = LevelSpawner::ChosenMonsterIndex(kMonsterCount);
    GameObject& chosen = holder.transform().GetChild(chosenIndex)->gameObject();
    const StoreData::Strength strength = MonsterStrength(chosenIndex);
    SetLayer(holder.transform(), FollowCamera::kPlayerLayer);
    BuildStreetLife(s, chosen);

    EnemyAssets enemyAssets;
    Ref<GameObject> templates[kEnemyKinds];
    for (int k = 0; k < kEnemyKinds; ++k) templates[k] = BuildEnemyTemplate(s, k + 1, enemyAssets);
    DressLevel(s, {std::begin(templates), std::end(templates)}, *city.city,
               city.fountainCentre + kFountainTop);

    // What the shiny cars and shop windows mirror: the street seen from above the plaza, captured again when
    // the sky changes; off while the view is drawn at the lowest render scale.
    GameObject& probe = s.CreateGameObject("ReflectionProbe");
    probe.transform().SetPosition(city.fountainCentre + Vec3(0, 3, 0));
    probe.AddComponent<ReflectionProbe>();

    // The view: behind and above the monster, and the victory camera that looks at its dance.
    GameObject& camObject = s.CreateGameObject("Main Camera");
    camObject.tag = "MainCamera";
    camObject.AddComponent<Camera>().fieldOfView = 60;
    camObject.AddComponent<FollowCamera>();
    // After the follow camera, so the shake starts from the spot its wall sweep chose.
    CameraShake& shake = camObject.AddComponent<CameraShake>();
    shake.layerMask = ~(1 << FollowCamera::kPlayerLayer);
    HitFeel& feel = camObject.AddComponent<HitFeel>();
    feel.shake = shake;
    feel.player = chosen;
    GameObject& winCam = s.CreateGameObject("WinCam");
    Camera& winLens = winCam.AddComponent<Camera>();
    winLens.depth = 5;
    winLens.fieldOfView = 50;
    winCam.AddComponent<FrontView>().target = chosen;
    // Once round the dancer from the front view and back to it, behind the panel; a tap ends it.
    OrbitCamera& orbit = winCam.AddComponent<OrbitCamera>();
    orbit.target = chosen.transform();
    orbit.targetOffset = {0, 1.6f, 0};
    orbit.fromCurrentPose = true;
    orbit.draggable = false;
    orbit.skipOnTap = true;
    if (const float seconds = FeelTuning::Load()->victoryOrbitSeconds; seconds > 0) {
        orbit.speed = 360.f / seconds;
        orbit.speedSeconds = seconds;
    }
    winCam.SetActive(false);

    HudParts hud = BuildHud(s, gm);
    auto& controls = static_cast<PlayerControls&>(*hud.touchPanel);
    controls.player = chosen;
    controls.keyboard = chosen.GetComponent<CharacterControl>();
    controls.mode = ControlsSetting();
    if (CurrentGameOptions().bot) {
        // The bot plays at the keyboard, so the control must be free to hand over to it.
        controls.mode = PlayerControls::Mode::Auto;
        Bot& bot = chosen.AddComponent<Bot>();
        bot.healthBar = hud.healthBar;
        bot.specialCover = hud.specialCover->gameObject();
        bot.liftBtn = hud.liftBtn;
        bot.throwBtn = hud.throwBtn;
        bot.slamRadius = strength.specialRadius;
    }

    // The play controller's scene data.
    Transform& sounds = gmObject.transform();
    gm.pauseScreen = hud.pauseScreen;
    gm.levelFailedScreen = hud.levelFailedScreen;
    gm.levelCompleteScreen = hud.levelCompleteScreen;
    gm.LoadingPanel = hud.loadingPanel;
    gm.timesUpScreen = hud.timesUpScreen;
    gm.completeSound = Sound(s, sounds, "completeSound", "Victory", false);
    gm.failedSound = Sound(s, sounds, "failedSound", "Failure", false);
    gm.rewardSound = Sound(s, sounds, "rewardSound", "Reward", false);
    gm.hitSound = Sound(s, sounds, "hitSound", "PlayerHit", false);
    gm.clockTickingSound = Sound(s, sounds, "clockTickingSound", "ClockTicking", false);
    gm.heartBeatSound = Sound(s, sounds, "heartBeatSound", "HeartBeat", true);
    gm.gameplaySound =
        Sound(s, sounds, "gameplaySound", "GameplayMusic", true, PlayTuning::Get().effects.musicVolume);
    gm.gameplayUI = hud.hud;
    gm.touchControlsUI = hud.touchControls;
    gm.PlayerHealthBar = hud.healthBar;
    gm.totalHealth_player = strength.health;  // the bar is full at the chosen monster's health
    gm.timeBar = hud.timeBar;
    gm.timeLeftText = hud.timeLeft;
    gm.No_of_enemies = hud.enemies;
    gm.rewardText = hud.reward;
    gm.Cracks = Cracks(s);
    gm.AttackAnim = AttackAnim(s, strength.specialRadius);
    gm.CarFire = CarFire(s);
    // The city's victory fountains ride with the victory camera, which is put in front of the dancer, so the
    // sparks go up around the monster wherever it won.
    Ref<ParticleSystem>* fountains[] = {&gm.Fountain, &gm.Fountain2, &gm.Fountain3};
    const Vec3 aroundTheDancer[] = {{-3.5f, -2.2f, 6.5f}, {3.5f, -2.2f, 6.5f}, {0, -2.2f, 10}};
    for (size_t i = 0; i < 3; ++i) {
        *fountains[i] = city.fountains[i];
        Transform& t = city.fountains[i]->transform();
        t.SetParent(&winCam.transform(), false);
        t.SetLocalPosition(aroundTheDancer[i]);
    }
    gm.WinCanvas = hud.winCanvas;
    gm.WinCam = winCam;
    gm.SkySeries = city.skySeries;
    gm.LiftBtn = hud.liftBtn;
    gm.ThrowBtn = hud.throwBtn;
    gm.kickBtn = hud.kickBtn;
    gm.punchBtn = hud.punchBtn;
    gm.NextBtn = hud.nextBtn;

    spawner.Player = holder;
    Ref<GameObject>* slots[kEnemyKinds] = {&spawner.Enemy1, &spawner.Enemy2, &spawner.Enemy3, &spawner.Enemy4,
                                           &spawner.Enemy5};
    for (int k = 0; k < kEnemyKinds; ++k) *slots[k] = templates[k];
    spawner.finish = FinishMarker(s);
    spawner.ins = tutorial;

    tutorial.text = hud.instructionText;
    tutorial.gamescreen = hud.hud;
    tutorial.touchControlsUI = hud.touchControls;
    tutorial.Instructions = hud.instructionBox;
}

}  // namespace sq
