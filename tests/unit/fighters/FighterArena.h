#pragma once
// A small street for fighters: solid ground, the blood stain template, the player holder with every monster,
// and the five enemy templates, built as the gameplay scene builds them.
#include <vector>

#include "combat/HealthController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/fighters/EnemyBuilder.h"
#include "scenes/fighters/MonsterBuilder.h"
#include "support/TestWorld.h"

namespace sq::test {

struct FighterArena {
    GameObject* holder = nullptr;
    GameObject* bloodStain = nullptr;
    std::vector<GameObject*> monsters;
    std::vector<GameObject*> templates;  // kinds 1..5
    TestWorld world;

    FighterArena()
        : world([this](Scene& s) {
              GameObject& ground = s.CreateGameObject("Ground");
              ground.transform().SetPosition({0, -0.5f, 0});
              ground.AddComponent<BoxCollider>().size = {60, 1, 60};
              bloodStain = &BuildBloodStain(s);
              holder = &s.CreateGameObject("Player");
              for (int i = 0; i < kMonsterCount; ++i)
                  monsters.push_back(&BuildMonster(s, i, holder->transform(), {*bloodStain}));
              for (int kind = 1; kind <= 5; ++kind) templates.push_back(&BuildEnemyTemplate(s, kind, {}));
          }) {}

    // What the spawner does with the chosen monster.
    GameObject& Activate(int monster, Vec3 at = {0, 0, 0}) {
        GameObject& m = *monsters[static_cast<size_t>(monster)];
        m.SetActive(true);
        m.transform().SetPosition(at);
        return m;
    }
    // What the spawner does for a spawn point: a copy of the kind's template, placed, given health, shown.
    GameObject& Spawn(int kind, Vec3 at, float health = 100, float headingDegrees = 180) {
        GameObject& e = world.scene().Instantiate(*templates[static_cast<size_t>(kind - 1)]);
        e.transform().SetPosition(at);
        e.transform().SetRotation(math::Euler(0, headingDegrees, 0));
        e.GetComponent<HealthController>()->power = health;
        e.SetActive(true);
        return e;
    }
};

}  // namespace sq::test
