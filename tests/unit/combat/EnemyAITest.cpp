// An enemy's behaviour on a flat navmesh: when it notices the player, how reach is measured, one attack a
// second, no blows for a fallen player, and the three attacks drawn evenly.
#include "platform/core/Log.h"
#include "platform/core/MeshShapes.h"
#include "platform/core/Random.h"
#include "platform/nav/NavMeshSource.h"
#include "unit/gameplay/LevelFixture.h"

namespace sq::test {
namespace {

class Chase : public LevelFixture {
protected:
    EnemyAI* ai = nullptr;
    Animator* enemyAnim = nullptr;

    // One enemy at `enemyAt` and the monster at `playerAt`, on an 80 m square of walkable ground.
    void OpenChase(Vec3 enemyAt, Vec3 playerAt, float follow, float attack) {
        LevelOptions o;
        o.enemies = 1;
        o.extra = [](Scene& s) {
            s.CreateGameObject("Ground").AddComponent<NavMeshSource>(
                std::make_shared<const MeshData>(MeshShapes::Plane({80, 80})), NavArea::Walk);
        };
        Open(o);
        GameObject& enemy = enemies[0]->gameObject();
        enemy.transform().SetPosition(enemyAt);
        player->transform().SetPosition(playerAt);
        ai = enemy.GetComponent<EnemyAI>();
        ai->followThreshold = follow;
        ai->attackThreshold = attack;
        enemyAnim = enemy.GetComponent<Animator>();
    }
    // An attack has just started when readiness went from true to false.
    int CountAttacks(int frames) {
        int attacks = 0;
        for (int i = 0; i < frames; ++i) {
            bool ready = ai->isAttacking;
            Step();
            attacks += ready && !ai->isAttacking;
        }
        return attacks;
    }
};

TEST_F(Chase, NoticesOnlyStrictlyInsideTheFollowDistanceAndThenChasesAnywhere) {
    const struct {
        Vec3 enemyAt;
        bool notices;
    } cases[] = {{{10, 0, 0}, false}, {{9.99f, 0, 0}, true}, {{6, 8, 0}, false}, {{6, 7.99f, 0}, true}};
    for (const auto& c : cases) {
        OpenChase(c.enemyAt, {0, 0, 0}, 10, 2);
        Step(3);
        EXPECT_EQ(ai->isAlert, c.notices) << c.enemyAt.x << "," << c.enemyAt.y;
        EXPECT_EQ(enemyAnim->GetBool("isRunning"), c.notices);
        if (!c.notices) continue;
        player->transform().SetPosition({-35, 0, -35});  // far beyond the follow distance
        Step();
        EXPECT_TRUE(ai->isAlert);
        EXPECT_NEAR(glm::distance(enemies[0]->GetComponent<NavMeshAgent>()->destination(), Vec3(-35, 0, -35)),
                    0.f, 0.5f);
    }
}

TEST_F(Chase, ReachIsMeasuredWithoutHeight) {
    const struct {
        Vec3 playerAt;
        bool attacks;
    } cases[] = {{{1.5f, 5, 0}, true}, {{2, 5, 0}, true}, {{2.5f, 0, 0}, false}, {{2.01f, 0, 0}, false}};
    for (const auto& c : cases) {
        OpenChase({0, 0, 0}, c.playerAt, 50, 2);
        enemies[0]->GetComponent<NavMeshAgent>()->updateRotation = false;
        Step();
        EXPECT_EQ(!ai->isAttacking, c.attacks) << c.playerAt.x << "," << c.playerAt.y;
        EXPECT_EQ(enemyAnim->GetBool("isRunning"), !c.attacks);
        EXPECT_FALSE(enemyAnim->GetBool("isIdle"));
        if (c.attacks) {
            // The blow faces the player fully, height and all.
            Vec3 toPlayer = glm::normalize(c.playerAt - enemies[0]->transform().position());
            EXPECT_GT(glm::dot(enemies[0]->transform().forward(), toPlayer), 0.999f);
        }
    }
}

TEST_F(Chase, AtMostOneAttackASecondIdlingBetween) {
    OpenChase({0, 0, 0}, {1.5f, 0, 0}, 50, 2);
    EXPECT_EQ(CountAttacks(1), 1);
    Step(30);
    EXPECT_TRUE(enemyAnim->GetBool("isIdle"));
    EXPECT_FALSE(enemyAnim->GetBool("isAttacking"));
    EXPECT_EQ(CountAttacks(150), 2);  // 3 s in all: three attacks
}

TEST_F(Chase, AFallenPlayerIsNotAttackedButStillRunTo) {
    OpenChase({0, 0, 0}, {1.5f, 0, 0}, 50, 2);
    player->power = 0;
    EXPECT_EQ(CountAttacks(120), 0);
    EXPECT_TRUE(enemyAnim->GetBool("isIdle"));
    EXPECT_FALSE(enemyAnim->GetBool("isAttacking"));

    OpenChase({0, 0, 0}, {8, 0, 0}, 50, 2);
    player->power = 0;
    Step();
    EXPECT_TRUE(enemyAnim->GetBool("isRunning"));
}

// With the player's monster gone (or never there) every enemy stands idle, without a missing reference thrown
// and logged each frame: the hot path must not run on exceptions.
TEST_F(Chase, WithoutAPlayerEnemiesIdleQuietly) {
    const LogLevel level = Log::level();
    Log::SetLevel(LogLevel::Debug);
    const struct {
        const char* name;
        Vec3 playerAt;  // where the monster was while it was there: in reach, or chased from afar
    } cases[] = {{"was in reach", {1.5f, 0, 0}}, {"was chased", {8, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenChase({0, 0, 0}, c.playerAt, 50, 2);
        Step();
        ASSERT_TRUE(ai->isAlert);
        scene().Destroy(player->gameObject());
        Step();  // the monster goes at the end of this frame
        Log::ClearCaptured();
        StepSeconds(1.0);
        EXPECT_TRUE(enemyAnim->GetBool("isIdle"));
        EXPECT_FALSE(enemyAnim->GetBool("isRunning"));
        EXPECT_FALSE(enemyAnim->GetBool("isAttacking"));
        EXPECT_EQ(Log::Count("", LogLevel::Debug), 0) << Log::Captured().front().text;
        EXPECT_EQ(Log::Count("", LogLevel::Error), 0);
    }
    Log::SetLevel(level);
}

TEST_F(Chase, TheThreeAttacksComeAboutAThirdEach) {
    OpenChase({0, 0, 0}, {30, 0, 30}, 0, 2);
    Step();
    Random::InitState(7);
    int counts[3] = {0, 0, 0};
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        ai->Attack();
        counts[0] += enemyAnim->GetBool("isAttacking");
        counts[1] += enemyAnim->GetBool("leftPunch");
        counts[2] += enemyAnim->GetBool("rightPunch");
        enemyAnim->SetBool("isAttacking", false);
        enemyAnim->ResetTrigger("leftPunch");
        enemyAnim->ResetTrigger("rightPunch");
    }
    EXPECT_EQ(counts[0] + counts[1] + counts[2], draws);  // exactly one choice a draw
    for (int c : counts) EXPECT_NEAR(c, draws / 3, 100);
}

}  // namespace
}  // namespace sq::test
