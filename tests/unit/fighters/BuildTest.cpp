// Every monster and enemy template builds whole: tags, activity, and the parts the game code looks for.
#include <gtest/gtest.h>

#include <map>

#include "FighterArena.h"
#include "combat/CarLift.h"
#include "combat/CharacterControl.h"
#include "combat/EnemyAI.h"
#include "combat/WeaponDamage.h"
#include "gameplay/PlayTuning.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Minimap.h"

namespace sq::test {
namespace {

// The colour that covers the most of a fighter, by the volume of its parts.
Vec3 MainColour(const GameObject& fighter) {
    // Keyed by material pointer, so parts sharing a material add up: two parts of volume 1 in one
    // material outweigh a single part of 1.5 in another. Equal colours in separate materials are
    // counted apart.
    std::map<const Material*, float> uses;
    for (MeshRenderer* r : fighter.GetComponentsInChildren<MeshRenderer>(true)) {
        // The volume is that of the world bounding box, which is only an estimate of the part's
        // real bulk but enough to rank the materials.
        Vec3 size = r->worldBounds().size();
        uses[r->material().get()] += size.x * size.y * size.z;
    }
    auto most =
        std::max_element(uses.begin(), uses.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return Vec3(most->first->color);
}

// Checks the limbs of one fighter, where otherTag is the tag of the side they strike. A failed
// ASSERT here leaves only this helper, and the calling test carries on.
void ExpectLimbWeapons(const GameObject& fighter, const char* otherTag, int count) {
    auto weapons = fighter.GetComponentsInChildren<WeaponDamage>(true);
    ASSERT_EQ(static_cast<int>(weapons.size()), count);
    for (WeaponDamage* w : weapons) {
        auto* volume = w->GetComponent<Collider>();
        ASSERT_NE(volume, nullptr) << w->gameObject().path();
        EXPECT_TRUE(volume->isTrigger);
        // A strike switches the collider on for its swing, so one already on at rest could deal
        // damage by mere contact.
        EXPECT_FALSE(volume->enabled()) << w->gameObject().path() << " is live at rest";
        EXPECT_EQ(w->OtherTag, otherTag);
        EXPECT_TRUE(w->CarExplosion);
        EXPECT_NE(w->gameObject().tag, otherTag) << "a limb must not count as its owner's body";
    }
}

TEST(Monsters, EveryIndexBuildsAnInactivePlayerWithItsParts) {
    FighterArena arena;
    // Stops the test before the loop if the holder is short of children, since GetChild and the
    // monsters list are both read by index below.
    ASSERT_EQ(arena.holder->transform().childCount(), kMonsterCount);
    std::vector<Vec3> colours;
    for (int i = 0; i < kMonsterCount; ++i) {
        GameObject& m = *arena.monsters[static_cast<size_t>(i)];
        SCOPED_TRACE(m.name);
        EXPECT_EQ(arena.holder->transform().GetChild(i), &m.transform()) << "children in index order";
        EXPECT_FALSE(m.activeSelf());
        EXPECT_EQ(m.tag, "Player");
        ASSERT_NE(m.transform().Find("Camera"), nullptr);
        auto* body = m.GetComponent<CharacterController>();
        ASSERT_NE(body, nullptr);
        EXPECT_GE(body->height, 2.2f);
        EXPECT_LE(body->height, 3.f);
        EXPECT_FALSE(m.GetComponent<CharacterControl>()->enabled());
        EXPECT_NE(m.GetComponent<Animator>(), nullptr);
        EXPECT_NE(m.GetComponent<MinimapMarker>(), nullptr);
        auto* health = m.GetComponent<HealthController>();
        ASSERT_NE(health, nullptr);
        EXPECT_TRUE(health->isPlayer);
        // The expected health comes from the same strength table that the strike tests read for
        // blow damage, so retuning a monster needs no change here.
        EXPECT_EQ(health->power, MonsterStrength(i).health);
        EXPECT_TRUE(health->playerMouth && health->playerMouth->transform().IsChildOf(m.transform()));
        // All monsters must point at the one shared stain template, not at copies of their own.
        EXPECT_EQ(health->bloodStain.get(), arena.bloodStain);
        ASSERT_TRUE(health->deathSound);
        EXPECT_EQ(health->deathSound->clip->name(), "Death");
        // Four limbs, one for each of the blows punchL, punchR, kickL and kickR.
        ExpectLimbWeapons(m, "Enemy", 4);

        auto* lift = m.GetComponentInChildren<CarLift>(true);
        ASSERT_NE(lift, nullptr);
        // Two boxes with opposite roles: the reach is a live trigger from the start, while the
        // hold checked below is solid but stays off.
        auto* reach = lift->GetComponent<BoxCollider>();
        EXPECT_TRUE(reach && reach->isTrigger && reach->enabled());
        ASSERT_TRUE(lift->carTransform && lift->liftCarParent);
        EXPECT_TRUE(lift->liftCarParent->transform().IsChildOf(m.transform()));
        // Compares a world height with a body height, which is meaningful only while the monster's
        // feet are at y = 0.
        EXPECT_GT(lift->carTransform->position().y, body->height) << "held above the head";
        auto* hold = lift->carTransform->gameObject().GetComponent<BoxCollider>();
        EXPECT_TRUE(hold && !hold->isTrigger && !hold->enabled());
        colours.push_back(MainColour(m));
    }
    // Visits each pair once. The colours must differ by more than 0.25 as vectors: 0.2 in a single
    // channel fails, while 0.2 in two channels gives about 0.28 and passes.
    for (size_t a = 0; a < colours.size(); ++a)
        for (size_t b = a + 1; b < colours.size(); ++b)
            EXPECT_GT(glm::length(colours[a] - colours[b]), 0.25f) << "monsters " << a << " and " << b;
    // Checked after all the monsters are built, so it also shows that building them leaves the
    // shared template hidden.
    EXPECT_FALSE(arena.bloodStain->activeSelf());
}

TEST(Enemies, TemplatesAreInactiveAndTheirCopiesWaitForTheInstructions) {
    FighterArena arena;
    // Starting values that let kind 1 pass both ladder checks. From then on each kind must be
    // strictly slower and hit strictly harder than the one before, so a tie fails.
    float lastSpeed = 1e9f, lastDamage = 0;
    for (int kind = 1; kind <= 5; ++kind) {
        // Kinds count from 1 but the list counts from 0.
        GameObject& t = *arena.templates[static_cast<size_t>(kind - 1)];
        SCOPED_TRACE(t.name);
        EXPECT_FALSE(t.activeSelf());
        EXPECT_EQ(t.tag, "Enemy");
        ExpectLimbWeapons(t, "Player", 3);

        // Earlier copies stay in the world, so each kind gets its own place, at x = 3, 6, 9, 12
        // and 15.
        GameObject& e = arena.Spawn(kind, {3.f * kind, 0, 10});
        arena.world.Step();
        auto* ai = e.GetComponent<EnemyAI>();
        auto* agent = e.GetComponent<NavMeshAgent>();
        ASSERT_TRUE(ai && agent);
        // The copy is active, yet its AI and agent must still be off: the end of the tutorial
        // lines is what switches them on.
        EXPECT_FALSE(ai->enabled());
        EXPECT_FALSE(agent->enabled());
        ASSERT_TRUE(ai->L_Arm && ai->R_Arm && ai->Leg && ai->mouth && ai->WhenHit);
        // A copy whose references still led to the template's limbs would swing the wrong
        // colliders, and IsChildOf catches that.
        for (const auto* limb : {&ai->L_Arm, &ai->R_Arm, &ai->Leg}) {
            EXPECT_TRUE((*limb)->transform().IsChildOf(e.transform())) << "the copy's own limbs";
            EXPECT_FALSE((*limb)->GetComponent<Collider>()->enabled());
        }
        EXPECT_FALSE(ai->WhenHit->isPlaying());
        // The agent must halt inside attack range, otherwise it could come to rest at a distance
        // from which it does not attack.
        EXPECT_LT(agent->stoppingDistance, ai->attackThreshold);
        EXPECT_LT(agent->speed, lastSpeed) << "a ladder from quick to slow";
        lastSpeed = agent->speed;
        float damage = ai->R_Arm->GetComponent<WeaponDamage>()->damage;
        EXPECT_GT(damage, lastDamage) << "and from weak to tough";
        lastDamage = damage;

        auto* health = e.GetComponent<HealthController>();
        EXPECT_FALSE(health->isPlayer);
        EXPECT_EQ(health->reward, 10 * kind);
        // Spawn sets power to 100 before it activates the copy, and the full health has to match
        // that value.
        EXPECT_EQ(health->total_power, 100) << "the spawn point's health is the full health";
        ASSERT_TRUE(health->healthBar);
        EXPECT_TRUE(health->healthBar->transform().IsChildOf(e.transform()));
        auto* capsule = e.GetComponent<CapsuleCollider>();
        EXPECT_TRUE(capsule && !capsule->isTrigger && capsule->enabled());
    }
}

TEST(Builders, OutOfRangeIndicesAreReportedAndBuildTheFirst) {
    // Both builders run while the world is being set up. Monsters count from 0 and enemy kinds
    // from 1, so 8 lies past the end of one range and 0 just below the other. Each call must still
    // return a usable fighter, the first of its list.
    TestWorld world([](Scene& s) {
        GameObject& holder = s.CreateGameObject("Player");
        EXPECT_EQ(BuildMonster(s, 8, holder.transform(), {}).name, "Ogre");
        EXPECT_EQ(BuildEnemyTemplate(s, 0, {}).name, "Enemy1Thug");
    });
    // The fallback alone would hide a wrong index, so each bad value must also be named in the
    // log.
    EXPECT_TRUE(Log::Contains("no monster 8"));
    EXPECT_TRUE(Log::Contains("no enemy kind 0"));
}

}  // namespace
}  // namespace sq::test
