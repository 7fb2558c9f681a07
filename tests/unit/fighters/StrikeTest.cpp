// Blows land through the real limb triggers and the real physics: a monster's fists and feet against an
// enemy's body, and an enemy's swing switching its own limb on and off.
#include <gtest/gtest.h>

#include "FighterArena.h"
#include "combat/EnemyAI.h"
#include "combat/WeaponDamage.h"
#include "platform/nav/NavMeshAgent.h"
#include "scenes/content/RigClips.h"
#include "scenes/fighters/MonsterBuilder.h"

namespace sq::test {
namespace {

// Each monster hits as hard as its strength in the store says.
struct Strike {
    const char* trigger;
    float StoreData::Strength::*blow;
    float damage(int monster) const { return MonsterStrength(monster).*blow; }
};
const Strike kStrikes[] = {{"punchL", &StoreData::Strength::punchDamage},
                           {"punchR", &StoreData::Strength::punchDamage},
                           {"kickL", &StoreData::Strength::kickDamage},
                           {"kickR", &StoreData::Strength::kickDamage}};

// A monster facing +Z at the origin and one enemy ahead of it.
struct Duel {
    FighterArena arena;
    GameObject* monster;
    GameObject* enemy;
    Animator* anim;
    HealthController* health;
    Duel(int monsterIndex, int enemyKind, float distance) {
        monster = &arena.Activate(monsterIndex);
        enemy = &arena.Spawn(enemyKind, {0, 0, distance});
        anim = monster->GetComponent<Animator>();
        health = enemy->GetComponent<HealthController>();
        arena.world.Step(3);
    }
    void Blow(const char* trigger, double seconds) {
        anim->SetTrigger(trigger);
        arena.world.StepSeconds(seconds);
    }
};

// Where the biggest enemy halts: the farthest a monster's blows must reach.
float BruiserStop() {
    FighterArena arena;
    return arena.templates[4]->GetComponent<NavMeshAgent>()->stoppingDistance;
}

TEST(MonsterStrikes, EveryBlowOfEveryMonsterReachesAHaltedEnemyAndDealsItsDamage) {
    const float distance = BruiserStop();
    for (int m = 0; m < kMonsterCount; ++m) {
        for (const Strike& s : kStrikes) {
            Duel d(m, 5, distance);
            SCOPED_TRACE(d.monster->name + " " + s.trigger);
            d.Blow(s.trigger, 0.8);
            EXPECT_FLOAT_EQ(d.health->power, 100 - s.damage(m));
        }
    }
}

TEST(MonsterStrikes, TheHitWindowShieldsTheEnemyForASecond) {
    Duel d(0, 1, 1.5f);
    d.Blow("punchR", 0.75);  // lands at about 0.2 s
    EXPECT_FLOAT_EQ(d.health->power, 80);
    EXPECT_TRUE(d.anim->controller() && d.enemy->GetComponent<Animator>()->GetBool("isGettingHit"));
    d.Blow("punchR", 0.5);  // lands at about 0.95 s: still shielded
    EXPECT_FLOAT_EQ(d.health->power, 80);
    d.Blow("punchR", 0.75);  // lands at about 1.45 s
    EXPECT_FLOAT_EQ(d.health->power, 60);
}

TEST(MonsterStrikes, ABlowIntoTheAirDealsNothing) {
    for (const Strike& s : kStrikes) {
        SCOPED_TRACE(s.trigger);
        Duel d(3, 1, 4.f);
        d.Blow(s.trigger, 0.8);
        EXPECT_FLOAT_EQ(d.health->power, 100);
        EXPECT_EQ(d.anim->currentStateName(), "Idle") << "the swing played out";
    }
}

// Steps frame by frame and records when the limb's collider was on, in seconds after the first step.
std::vector<float> LiveTimes(FighterArena& arena, const Collider& limb, double seconds) {
    std::vector<float> on;
    int frames = static_cast<int>(seconds * 60);
    for (int i = 1; i <= frames; ++i) {
        arena.world.Step();
        if (limb.enabled()) on.push_back(static_cast<float>(i) / 60.f);
    }
    return on;
}

TEST(EnemyStrikes, AnAttackSwitchesItsLimbOnOnlyThroughTheSwing) {
    struct Case {
        const char* parameter;
        bool flag;
        Ref<GameObject> EnemyAI::*limb;
        float from, to;
    };
    const Case cases[] = {
        {"rightPunch", false, &EnemyAI::R_Arm, rig::kPunchHitFrom, rig::kPunchHitTo},
        {"leftPunch", false, &EnemyAI::L_Arm, rig::kPunchHitFrom, rig::kPunchHitTo},
        {"isAttacking", true, &EnemyAI::Leg, rig::kKickHitFrom, rig::kKickHitTo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        FighterArena arena;
        GameObject& enemy = arena.Spawn(2, {0, 0, 0});
        arena.world.Step();
        auto& anim = *enemy.GetComponent<Animator>();
        const Collider& limb = *((*enemy.GetComponent<EnemyAI>()).*c.limb)->GetComponent<Collider>();
        if (c.flag)
            anim.SetBool(c.parameter, true);
        else
            anim.SetTrigger(c.parameter);
        arena.world.Step();
        if (c.flag) anim.SetBool(c.parameter, false);  // the enemy holds its attack flag for one frame
        std::vector<float> on = LiveTimes(arena, limb, 1.0);
        ASSERT_FALSE(on.empty());
        const float frame = 1.f / 60.f, fade = 0.05f;
        EXPECT_GE(on.front(), c.from - frame);
        EXPECT_LE(on.back(), c.to + fade + frame);
        EXPECT_EQ(static_cast<size_t>(on.back() * 60 - on.front() * 60 + 1.5f), on.size()) << "one stretch";
    }
}

// Without a play controller in this world the monster's health goes down but its hit window never closes, so
// every blow that lands shows as one step of the enemy's damage.
TEST(EnemyStrikes, EveryKindHaltedInReachLandsItsBlowsOnTheMonster) {
    for (int kind = 1; kind <= 5; ++kind) {
        FighterArena arena;
        GameObject& monster = arena.Activate(0);
        float stop =
            arena.templates[static_cast<size_t>(kind - 1)]->GetComponent<NavMeshAgent>()->stoppingDistance;
        GameObject& enemy = arena.Spawn(kind, {0, 0, stop});
        SCOPED_TRACE(enemy.name);
        auto& ai = *enemy.GetComponent<EnemyAI>();
        ai.SetEnabled(true);
        const float damage = ai.R_Arm->GetComponent<WeaponDamage>()->damage;
        auto& health = *monster.GetComponent<HealthController>();
        int blows = 0;
        float last = health.power;
        for (int frame = 0; frame < 5 * 60 && blows < 3; ++frame) {  // at most one attack a second
            arena.world.Step();
            if (health.power == last) continue;
            EXPECT_FLOAT_EQ(last - health.power, damage);
            last = health.power;
            ++blows;
        }
        EXPECT_EQ(blows, 3);
    }
}

TEST(EnemyStrikes, AHitMidSwingSwitchesTheFistOff) {
    FighterArena arena;
    GameObject& enemy = arena.Spawn(1, {0, 0, 0});
    arena.world.Step();
    auto& anim = *enemy.GetComponent<Animator>();
    const Collider& fist = *enemy.GetComponent<EnemyAI>()->R_Arm->GetComponent<Collider>();
    anim.SetTrigger("rightPunch");
    arena.world.StepSeconds(0.25);
    ASSERT_TRUE(fist.enabled());
    anim.SetBool("isGettingHit", true);
    arena.world.Step();
    EXPECT_FALSE(fist.enabled());
    EXPECT_TRUE(LiveTimes(arena, fist, 1.0).empty());
}

}  // namespace
}  // namespace sq::test
