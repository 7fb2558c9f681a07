// Health and damage: the hit window, the bars, the reward paid once, the kill counted at once and the win
// three seconds later, kill zones, weapons, and the player's fall after a win.
#include "combat/KillEverything.h"
#include "combat/NavMeshMovementTraffic.h"
#include "combat/WeaponDamage.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Prefs.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/Keys.h"
#include "scenes/content/GameSounds.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq::test {
namespace {

// Counts the copies made from a template. The name must equal the template's plus "(Clone)", so
// the template itself is not counted, and neither is a copy that is inactive or destroyed.
int Copies(Scene& s, const std::string& name) {
    int n = 0;
    for (auto& o : s.objects())
        n += o->name == name + "(Clone)" && o->activeInHierarchy() && !o->isDestroyed();
    return n;
}

// Looks only at names, so an inactive object still counts. The tests use it to see whether an
// object has left the scene.
bool Exists(Scene& s, const std::string& name) {
    for (auto& o : s.objects())
        if (o->name == name) return true;
    return false;
}

using Health = LevelFixture;

// Each case gets its own enemy, because a second hit on the same one would fall inside the hit
// window. Power 30 hit for 50 would come to -20 but must end at exactly 0, while 30 hit for 10
// keeps 20 and the enemy lives.
TEST_F(Health, DamageBeyondWhatIsLeftStopsAtExactlyZero) {
    const struct {
        float power, damage, left;
    } cases[] = {{30, 50, 0}, {30, 30, 0}, {30, 10, 20}, {0.5f, 0.25f, 0.25f}, {1, 1e9f, 0}};
    Open({.enemies = 5});
    Step();
    for (size_t i = 0; i < std::size(cases); ++i) {
        HealthController& e = *enemies[i];
        e.power = cases[i].power;
        e.HealthDeduct(cases[i].damage);
        EXPECT_EQ(e.power, cases[i].left) << i;
        EXPECT_EQ(e.isDead, cases[i].left == 0) << i;
    }
}

// Round 0 lands, then 1 + 58 = 59 frames pass and round 1 must be ignored. Another 1 + 59 = 60
// frames later round 2 lands. Both characters are hit in the same frame and both lose 20, so each
// controller keeps a window of its own.
TEST_F(Health, ASecondHitInsideASecondChangesNothing) {
    Open({.enemies = 1});
    Step(10);
    HealthController& enemy = *enemies[0];
    for (int round = 0; round < 3; ++round) {
        const float before = player->power, enemyBefore = enemy.power;
        // Counted afresh each round, so the checks below compare differences. The bool accepted
        // adds 1 for a hit that counts and 0 for one that is ignored.
        const int hits = Plays("Sounds/Hit"), stains = Copies(scene(), "BloodStain"),
                  blood = Copies(scene(), "Blood");
        const float bar = healthBar->fillAmount();
        const bool accepted = round != 1;  // round 1 comes 59 frames after round 0
        player->HealthDeduct(20);
        enemy.HealthDeduct(20);
        Step();
        EXPECT_EQ(player->power, accepted ? before - 20 : before) << round;
        EXPECT_EQ(enemy.power, accepted ? enemyBefore - 20 : enemyBefore) << round;
        EXPECT_EQ(Plays("Sounds/Hit"), hits + accepted) << round;
        EXPECT_EQ(Copies(scene(), "BloodStain"), stains + accepted) << round;
        EXPECT_EQ(Copies(scene(), "Blood"), blood + accepted) << round;
        // The player's bar is power over 170, so 150 left would fill about 0.88 of it. An ignored
        // hit must not touch the bar.
        EXPECT_FLOAT_EQ(healthBar->fillAmount(), accepted ? player->power / 170.f : bar) << round;
        if (accepted) {
            EXPECT_TRUE(playerAnim->GetBool("isGettingHit")) << round;
        }
        Step(round == 0 ? 58 : 59);  // round 1 falls in the window; round 2 just after it reopened
    }
}

TEST_F(Health, TheBloodStainLiesAtTheMouthAndTheEnemysBloodPlaysThere) {
    Open({.enemies = 1});
    Step();
    player->HealthDeduct(5);
    enemies[0]->HealthDeduct(5);
    // Read in the same frame as the hit, with no step in between, so neither mouth has moved since
    // the blood was placed.
    const Vec3 mouth = player->playerMouth->transform().position();
    auto& ai = *enemies[0]->GetComponent<EnemyAI>();
    for (auto& o : scene().objects()) {
        if (o->name == "BloodStain(Clone)") {
            EXPECT_NEAR(glm::distance(o->transform().position(), mouth), 0.f, 1e-5f);
        }
        if (o->name == "Blood(Clone)") {
            EXPECT_NEAR(glm::distance(o->transform().position(), ai.mouth->position()), 0.f, 1e-5f);
            // The blood takes the mouth's position but not its rotation: it is compared with the
            // identity.
            EXPECT_NEAR(math::Angle(o->transform().rotation(), Quat(1, 0, 0, 0)), 0.f, 1e-3f);
        }
    }
    EXPECT_TRUE(ai.WhenHit->isPlaying());
}

// 40 off 100 leaves a ratio of 0.6, shown in one of two ways. A bar with an Image gets it as the
// fill and keeps its scale of 1; a bar without one is shrunk along x only, with y and z at 1.0098.
TEST_F(Health, EnemyBarShowsTheRatioByFillOrByScale) {
    for (bool image : {false, true}) {
        Open({.enemies = 1, .enemyPower = 100, .enemyBarImage = image});
        Step();
        enemies[0]->HealthDeduct(40);
        GameObject& bar = *enemies[0]->healthBar;
        Vec3 scale = bar.transform().localScale();
        if (image) {
            EXPECT_FLOAT_EQ(bar.GetComponent<Image>()->fillAmount(), 0.6f);
            EXPECT_EQ(scale, Vec3(1, 1, 1));
        } else {
            EXPECT_FLOAT_EQ(scale.x, 0.6f);
            EXPECT_FLOAT_EQ(scale.y, 1.0098f);
            EXPECT_FLOAT_EQ(scale.z, 1.0098f);
        }
    }
}

// Two sums are kept apart here: the saved coin balance, 100 + 25 = 125, which the label shows, and
// gm->reward, which holds only what this level has earned, 25.
TEST_F(Health, DeathPaysTheRewardOnceAndTheLabelShowsTheWholeBalance) {
    Open({.enemies = 2, .enemyReward = 25});
    Step();
    HealthController& e = *enemies[0];
    e.HealthDeduct(1000);
    EXPECT_EQ(GameData::GetRewardCoin(), 125);  // 100 before any reward
    EXPECT_EQ(rewardText->text(), "125");
    EXPECT_EQ(gm->reward, 25);
    EXPECT_FALSE(e.GetComponent<EnemyAI>()->enabled());
    EXPECT_TRUE(e.GetComponent<NavMeshAgent>()->isStopped());
    EXPECT_FALSE(e.healthBar->activeSelf());
    EXPECT_TRUE(e.GetComponent<Animator>()->GetBool("isDead"));
    EXPECT_EQ(Constants::enemiesKilled, 1);  // at once

    // Hit again once the window reopens: the reaction, the blood and the bar at 0, no second death.
    Step(61);
    // The dead enemy is still in the scene, since it is removed only 180 frames after its death,
    // so a hit can still reach it and shed blood.
    const int blood = Copies(scene(), "Blood");
    e.HealthDeduct(10);
    EXPECT_TRUE(e.GetComponent<Animator>()->GetBool("isGettingHit"));
    EXPECT_EQ(Copies(scene(), "Blood"), blood + 1);
    // The bar was hidden at death, yet the late hit still writes the ratio 0 to its scale.
    EXPECT_FLOAT_EQ(e.healthBar->transform().localScale().x, 0.f);
    EXPECT_EQ(GameData::GetRewardCoin(), 125);
    EXPECT_EQ(gm->reward, 25);
    EXPECT_EQ(Constants::enemiesKilled, 1);
    EXPECT_EQ(Plays("Enemy0/Death"), 1);

    Prefs::SetInt(keys::TotalReward, 1000);  // the label shows the balance, not the level's sum
    // The balance was just set to 1000, so the second kill must show 1000 + 25 = 1025. A label
    // adding up the level's own rewards would show 50.
    enemies[1]->HealthDeduct(1000);
    EXPECT_EQ(rewardText->text(), "1025");
}

// One row of the win test: escape goes into Constants::isEscapeLevel, wins is the outcome
// expected, and name becomes the end of the test's name.
struct LastEnemyCase {
    const char* name;
    bool escape;
    bool wins;
};

class LastEnemy : public LevelFixture, public ::testing::WithParamInterface<LastEnemyCase> {};

// At 60 frames a second three seconds are 180 frames. Each kill is counted in the frame of the
// hit, but the enemy stays for 179 frames more, and its removal and the win test both show on the
// 180th. In an escape level the enemies are counted and removed just the same, without a win.
TEST_P(LastEnemy, CountedAtOnceWinTestedAndRemovedThreeSecondsLater) {
    Open({.enemies = 2});
    gm->levelReward = 500;
    Step(10);
    Constants::isEscapeLevel = GetParam().escape;
    enemies[0]->HealthDeduct(1000);
    EXPECT_EQ(Constants::enemiesKilled, 1);
    Step(180);
    EXPECT_FALSE(Exists(scene(), "Enemy0"));  // an enemy that was not the last: gone, and no win
    EXPECT_EQ(gm->outcome(), GameManager::Outcome::None);
    enemies[1]->HealthDeduct(1000);
    EXPECT_EQ(Constants::enemiesKilled, 2);
    Step(179);
    EXPECT_TRUE(Exists(scene(), "Enemy1"));
    EXPECT_FALSE(gm->isLevelEnd);
    Step();
    EXPECT_FALSE(Exists(scene(), "Enemy1"));
    EXPECT_EQ(gm->outcome(), GetParam().wins ? GameManager::Outcome::Victory : GameManager::Outcome::None);
    EXPECT_EQ(gm->isLevelEnd, GetParam().wins);
    EXPECT_EQ(Constants::levelComplete, GetParam().wins);
    EXPECT_EQ(winCanvas->activeSelf(), GetParam().wins);
    // The two kills pay 2 * 25 = 50 either way. The level reward of 500 is added only with the
    // win, which makes 550.
    EXPECT_EQ(gm->reward, GetParam().wins ? 2 * 25 + 500 : 2 * 25);
}

// The last argument names the cases by their name field. Test names must be unique and hold only
// letters, digits and underscores, so a new row needs such a name too.
INSTANTIATE_TEST_SUITE_P(Cases, LastEnemy,
                         ::testing::Values(LastEnemyCase{"Wins", false, true},
                                           LastEnemyCase{"EscapeLevelDoesNot", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the level is won, the player's death is handled like an enemy's: its reward of 7 is added
// (25 + 500 + 7 = 532), the kill count goes from 1 to 2 and the object is removed 180 frames
// later.
TEST_F(Health, ThePlayersFallAfterTheWinGoesTheEnemysWay) {
    Open({.enemies = 1});
    gm->levelReward = 500;
    player->reward = 7;
    Step(10);
    enemies[0]->HealthDeduct(1000);
    Step(180);
    ASSERT_EQ(gm->outcome(), GameManager::Outcome::Victory);
    player->HealthDeduct(1000);
    EXPECT_EQ(gm->reward, 25 + 500 + 7);
    EXPECT_EQ(Constants::enemiesKilled, 2);
    Step(179);
    EXPECT_TRUE(Exists(scene(), "Monster"));
    Step();
    EXPECT_FALSE(Exists(scene(), "Monster"));
    // Ten more seconds give a failure time to appear. None may: no failed screen, no sound and no
    // second line about the level's end.
    Step(600);
    EXPECT_FALSE(failedScreen->activeSelf());
    EXPECT_EQ(Plays("Sounds/Failed"), 0);
    EXPECT_EQ(LevelEndLines().size(), 1u);
}

// ---- what deals the damage ----

class Weapons : public LevelFixture {
protected:
    // These are null until OpenWithWeapons has run. The scene owns the objects, so taxi must not
    // be used after a test has had the car wrecked.
    GameObject *fist = nullptr, *taxi = nullptr, *zone = nullptr;
    AudioSource* boom = nullptr;

    // Builds a level with one enemy and adds a weapon, a kill zone and a traffic car, well apart
    // from one another. Each test then moves one of them onto another to cause the contact it is
    // about.
    void OpenWithWeapons() {
        LevelOptions o;
        o.enemies = 1;
        // Runs while the scene is being built, when enemies is already filled, so the enemy can be
        // given its collider and body here.
        o.extra = [this](Scene& s) {
            GameObject& enemy = enemies[0]->gameObject();
            enemy.AddComponent<BoxCollider>().size = {1, 2, 1};
            enemy.AddComponent<Rigidbody>().SetIsKinematic(true);

            auto& sound = s.CreateGameObject("CarExplosion", &s.Find("Sounds")->transform())
                              .AddComponent<AudioSource>();
            sound.clip = ClipLibrary::Get("CarExplosion");
            boom = &sound;

            fist = &s.CreateGameObject("Fist");
            fist->tag = "Player";
            fist->transform().SetPosition({-20, 1, 0});
            auto& fb = fist->AddComponent<BoxCollider>();
            fb.isTrigger = true;
            fb.size = {0.5f, 0.5f, 0.5f};
            auto& weapon = fist->AddComponent<WeaponDamage>();
            weapon.OtherTag = "Enemy";
            weapon.damage = 30;
            weapon.CarExplosion = sound;

            zone = &s.CreateGameObject("KillZone");
            zone->transform().SetPosition({0, 1, -20});
            auto& zb = zone->AddComponent<BoxCollider>();
            zb.isTrigger = true;
            zb.size = {4, 4, 4};
            zone->AddComponent<KillEverything>().CarExplosion = sound;

            GameObject& wreck = s.CreateGameObject("Wreck");
            // Kept inactive because it serves only as a template. Copies counts active objects, so
            // the wreck made from it has to be switched on to be found.
            wreck.SetActive(false);
            taxi = &s.CreateGameObject("Taxi");
            taxi->tag = "Car";
            taxi->transform().SetPosition({20, 1, 0});
            // The turn of 30 degrees lets the wreck test tell a rotation taken over from the car
            // from the default one.
            taxi->transform().SetRotation(math::Euler(0, 30, 0));
            taxi->AddComponent<BoxCollider>().size = {2, 1.5f, 4};
            taxi->AddComponent<Rigidbody>().SetIsKinematic(true);
            taxi->AddComponent<NavMeshAgent>();
            taxi->AddComponent<NavMeshMovementTraffic>().DestructionPrefab = wreck;
        };
        Open(o);
    }
};

// The fist stays on the enemy for three frames, yet only one hit counts: 100 - 30 = 70, and one
// line in the log. That line gives the tags, Player and Enemy, not the object names Fist and
// Enemy0.
TEST_F(Weapons, AWeaponHurtsItsTargetTagAndSaysWho) {
    OpenWithWeapons();
    Step(5);
    fist->transform().SetPosition(enemies[0]->transform().position() + Vec3(0, 1, 0));
    Step(3);
    EXPECT_FLOAT_EQ(enemies[0]->power, 70.f);
    EXPECT_EQ(Log::Count("Player has hit Enemy"), 1);
}

TEST_F(Weapons, AWeaponWrecksATrafficCarIntoItsDestructionTemplate) {
    OpenWithWeapons();
    Step(5);
    // Saved before the hit, because the car is gone afterwards and the wreck must stand where it
    // stood, turned the same way.
    const Vec3 at = taxi->transform().position();
    const Quat turn = taxi->transform().rotation();
    fist->transform().SetPosition(at);
    Step(3);
    EXPECT_TRUE(Log::Contains("Car hit"));
    EXPECT_FALSE(Exists(scene(), "Taxi"));
    ASSERT_EQ(Copies(scene(), "Wreck"), 1);
    for (auto& o : scene().objects()) {
        if (o->name != "Wreck(Clone)") continue;
        EXPECT_NEAR(glm::distance(o->transform().position(), at), 0.f, 1e-4f);
        EXPECT_NEAR(math::Angle(o->transform().rotation(), turn), 0.f, 1e-2f);
    }
    EXPECT_EQ(Plays("Sounds/CarExplosion"), 1);
}

// Staying in the zone is enough to be hurt again: 100 drops to 50, then to 0 once the hit window
// has passed. The 150 frames are 2.5 seconds, room for both hits.
TEST_F(Weapons, AKillZoneTakesFiftyASecondFromAnEnemyStandingInIt) {
    OpenWithWeapons();
    Step(5);
    enemies[0]->transform().SetPosition(zone->transform().position());
    int firstHit = -1, death = -1;
    for (int f = 1; f <= 150 && death < 0; ++f) {
        Step();
        // Both frame numbers stay at -1 until their moment comes. Comparing with == is fine
        // because 100 - 50 is exact in a float.
        if (firstHit < 0 && enemies[0]->power == 50) firstHit = f;
        if (enemies[0]->power == 0) death = f;
    }
    ASSERT_GT(firstHit, 0);
    EXPECT_LE(firstHit, 3);  // a physics step or two after it stepped in
    ASSERT_GT(death, 0) << "at 100 it falls on the second accepted hit";
    EXPECT_NEAR(death - firstHit, 60, 2);  // the hit window is the only limit
    EXPECT_TRUE(enemies[0]->isDead);
    EXPECT_TRUE(Log::Contains("Enemy detected"));
}

// The car ends the same way as under a weapon, as one active wreck, but the zone logs "Car
// detected" where the weapon logs "Car hit".
TEST_F(Weapons, AKillZoneWrecksTrafficCars) {
    OpenWithWeapons();
    Step(5);
    taxi->transform().SetPosition(zone->transform().position());
    Step(3);
    EXPECT_TRUE(Log::Contains("Car detected"));
    EXPECT_FALSE(Exists(scene(), "Taxi"));
    EXPECT_EQ(Copies(scene(), "Wreck"), 1);
}

}  // namespace
}  // namespace sq::test
