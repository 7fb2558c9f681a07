// Fighters do not walk through each other: an enemy inside the player's body is set back to the two radii.
#include <gtest/gtest.h>

#include "combat/KeepApart.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "support/TestWorld.h"

namespace sq::test {
namespace {

// Runs one frame with an enemy placed at a chosen offset from a player at the origin and compares
// where it ends up with the expected spot; every case builds its own world, so no push carries
// over.
TEST(KeepApart, AnEnemyInsideThePlayerIsSetBackToTheTwoRadii) {
    // The radii add up to 0.6 + 0.4 = 1. At (0.3, 0, 0.4) the enemy is 0.5 away, so its offset
    // doubles to (0.6, 0, 0.8).
    const struct {
        const char* name;
        Vec3 enemyAt;
        Vec3 expected;
    } cases[] = {
        {"apart: untouched", {3, 0, 0}, {3, 0, 0}},
        {"just touching: untouched", {1.0f, 0, 0}, {1.0f, 0, 0}},
        {"inside: back along the line", {0.3f, 0, 0.4f}, {0.6f, 0, 0.8f}},
        {"on top: back the way it faces", {0, 0, 0}, {0, 0, -1.0f}},
        {"above: height is no way out", {0.5f, 1.2f, 0}, {1.0f, 1.2f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w([&](Scene& s) {
            GameObject& player = s.CreateGameObject("Monster");
            player.tag = "Player";
            player.AddComponent<CharacterController>().radius = 0.6f;
            GameObject& enemy = s.CreateGameObject("Enemy");
            enemy.transform().SetPosition(c.enemyAt);
            enemy.AddComponent<KeepApart>().radius = 0.4f;
        });
        // A single frame has to do the whole push, not a part of it.
        w.Step();
        const Vec3 at = w.scene().Find("Enemy")->transform().position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(at.z, c.expected.z, 1e-3f);
    }
}

}  // namespace
}  // namespace sq::test
