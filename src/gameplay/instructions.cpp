#include "gameplay/instructions.h"

#include "combat/EnemyAI.h"
#include "combat/HealthController.h"
#include "gameplay/GameManager.h"
#include "gameplay/PlayTuning.h"
#include "menus/LevelSelControler.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/ui/Text.h"

namespace sq {

bool instructions::IsTutorialLevel(int levelNo) {
    return levelNo == 1 || levelNo == 11 || levelNo == 21 || levelNo == 31;
}

void instructions::Start() {
    StartRoutine(displayInstructions());
    // The routine's first step is a wait, so the list is complete before it goes on.
    enemies.clear();
    for (EnemyAI* e : scene().FindObjectsOfType<EnemyAI>(true)) {
        if (e->gameObject().activeInHierarchy()) enemies.emplace_back(e);
    }
}

Routine instructions::displayInstructions() {
    co_await Wait(PlayTuning::Get().tutorial.firstWait);
    std::shared_ptr<std::vector<std::string>> lines = mainString;
    for (size_t i = 0; i < lines->size(); ++i) {
        if (!IsTutorialLevel(LevelSelControler::Level_No)) continue;
        Instructions->SetActive(true);
        StartRoutine(traverse((*lines)[i]));
        co_await Wait(PlayTuning::Get().tutorial.lineSeconds);
        Instructions->SetActive(false);
    }
    Transform* panel = text->transform().parent();
    if (!panel) throw MissingReference("the instruction label has no panel");
    panel->gameObject().SetActive(false);
    // A level that ended during the lines (its time ran out) keeps its result screen to itself.
    if (auto* hud = scene().FindObjectOfType<GameManager>(); hud && hud->isLevelEnd) co_return;
    gamescreen->SetActive(true);
    touchControlsUI->SetActive(true);
    for (const Ref<EnemyAI>& e : enemies) {
        // An enemy that fell before the lines were over stays down.
        if (!e) continue;
        if (auto* health = e->GetComponent<HealthController>(); health && health->isDead) continue;
        e->SetEnabled(true);
        if (auto* agent = e->GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
    }
}

Routine instructions::traverse(std::string str) {
    std::string shown;
    for (size_t i = 0; i < str.size();) {
        // One letter at a time, a letter being a whole UTF-8 sequence.
        size_t n = 1;
        while (i + n < str.size() && (static_cast<unsigned char>(str[i + n]) & 0xC0) == 0x80) ++n;
        shown.append(str, i, n);
        i += n;
        text->SetText(shown);
        co_await Wait(PlayTuning::Get().tutorial.letterSeconds);
    }
}

}  // namespace sq
