#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class EnemyAI;
class Text;

// Opens every level: in the tutorial levels it types the level's instruction lines one by one, seven seconds
// each; then, in every level, it hides the lines and switches on the HUD, the touch controls and the enemies.
class instructions : public Behaviour {
public:
    std::shared_ptr<std::vector<std::string>> mainString = std::make_shared<std::vector<std::string>>();
    Ref<Text> text;
    Ref<GameObject> gamescreen;
    Ref<GameObject> touchControlsUI;
    Ref<GameObject> Instructions;
    std::vector<Ref<EnemyAI>> enemies;

    static bool IsTutorialLevel(int levelNo);

    void Start() override;

private:
    Routine displayInstructions();
    Routine traverse(std::string str);
};

}  // namespace sq
