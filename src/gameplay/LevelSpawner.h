#pragma once
#include <optional>

#include "gameplay/LevelDetails.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameManager;
class instructions;

// Turns the chosen level number into a populated level when the gameplay scene is created: the chosen monster
// at the start point, one enemy per spawn point, the countdown and reward handed to the play controller.
class LevelSpawner : public Behaviour {
public:
    Ref<GameObject> Player;  // holder of the playable monsters, in monster-index order, all inactive
    Ref<GameObject> OurPlayer;
    Ref<GameObject> Enemy1, Enemy2, Enemy3, Enemy4, Enemy5;
    std::optional<LevelDetails> levelDef;
    Ref<GameManager> hud;
    Ref<GameObject> finish;
    Ref<instructions> ins;

    void Awake() override;

    // The monster that "SelectedCar" names among `count`, or 0 when it names none.
    static int ChosenMonsterIndex(int count);

    // What to do when the level's record is missing or broken: back to the menu, or (when the gameplay scene
    // was started directly) quit with this exit code.
    static inline bool quitOnBadRecord = false;
    // False when the scene's designer data could not be read: the level refuses to open as with a bad record.
    bool dataReady = true;
    // The district's ground that the level's record is judged against (every place on it); none: any place.
    std::optional<LevelDetails::Ground> ground;

private:
    void Spawning();
    void Refuse();
    void PlaceMonster();
    template <int Kind>
    void PlaceEnemies(const std::vector<EnemyData<Kind>>& points, const Ref<GameObject>& templ);
};

}  // namespace sq
