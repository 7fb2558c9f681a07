/*
 * Opens a level by filling the gameplay scene from the record of the chosen level number. Awake
 * clears the shared per-level state and then runs Spawning, which loads the record before it
 * places the monster, clones the enemies and hands the timer, reward and tutorial lines to the
 * components that use them. Unreadable designer data and an absent record both end in Refuse,
 * before anything is placed.
 */
#include "gameplay/LevelSpawner.h"

#include "combat/HealthController.h"
#include "gameplay/GameManager.h"
#include "gameplay/instructions.h"
#include "menus/LevelSelControler.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "progress/Constants.h"
#include "progress/Keys.h"

namespace sq {

void LevelSpawner::Awake() {
    if (!dataReady) return Refuse();
    hud = scene().FindObjectOfType<GameManager>();
    Constants::levelComplete = false;
    Constants::isEscapeLevel = false;
    // The finish starts hidden and Spawning shows it again only when the record has one, so this
    // must come before that call.
    finish->SetActive(false);
    Constants::enemiesKilled = 0;
    Constants::totalEnemies = 0;
    Spawning();
}

void LevelSpawner::Spawning() {
    // Set before Load, because the record's places are judged against this ground.
    if (ground) LevelDetails::ground = ground;
    levelDef = LevelDetails::Load(LevelSelControler::Level_No);
    if (!levelDef) return Refuse();
    const LevelDetails& def = *levelDef;
    PlaceMonster();
    Constants::totalEnemies = def.enemyCount();
    hud->levelReward = def.reward;
    hud->totalTime = def.timer;
    PlaceEnemies(def.Enemy1, Enemy1);
    PlaceEnemies(def.Enemy2, Enemy2);
    PlaceEnemies(def.Enemy3, Enemy3);
    PlaceEnemies(def.Enemy4, Enemy4);
    PlaceEnemies(def.Enemy5, Enemy5);
    if (def.finish) {
        finish->transform().SetPosition(def.finish->position);
        finish->SetActive(true);
    }
    ins->mainString = def.mainString;
}

void LevelSpawner::Refuse() {
    // The loader named the file and the field. Nothing of this level may touch the saved progress.
    if (quitOnBadRecord) {
        Application::Quit(1);
    } else {
        SceneManager::LoadScene("MenuScene");
    }
}

int LevelSpawner::ChosenMonsterIndex(int count) {
    int index = Prefs::GetInt(keys::SelectedCar);
    // With 3 monsters a saved 2 stays 2, while 3 or -1 becomes 0. PlaceMonster has already thrown
    // on an empty holder, so child 0 exists there.
    return index >= 0 && index < count ? index : 0;
}

void LevelSpawner::PlaceMonster() {
    Transform& holder = Player->transform();
    if (holder.childCount() == 0) {
        Log::Error("'{}' holds no monsters; the level is not populated", Player->name);
        throw MissingReference("no monster to place");
    }
    int index = ChosenMonsterIndex(holder.childCount());
    if (index != Prefs::GetInt(keys::SelectedCar)) {
        Log::Error("\"SelectedCar\" is {}, but there are {} monsters; placing monster 0",
                   Prefs::GetInt(keys::SelectedCar), holder.childCount());
    }
    OurPlayer = holder.GetChild(index)->gameObject();
    OurPlayer->SetActive(true);
    OurPlayer->transform().SetPosition(levelDef->player.position);
    OurPlayer->transform().SetRotation(math::Euler(levelDef->player.rotation));
}

template <int Kind>
void LevelSpawner::PlaceEnemies(const std::vector<EnemyData<Kind>>& points, const Ref<GameObject>& templ) {
    // The template is dereferenced inside the loop, so a kind without spawn points needs none.
    // Each clone has its pose and health before it is activated.
    for (const EnemyData<Kind>& p : points) {
        GameObject& enemy = scene().Instantiate(*templ);
        enemy.transform().SetPosition(p.pose.position);
        enemy.transform().SetRotation(math::Euler(p.pose.rotation));
        // Before the health component starts, so that its full health is the spawn point's.
        if (auto* health = enemy.GetComponent<HealthController>()) health->power = p.health;
        enemy.SetActive(true);
    }
}

}  // namespace sq
