#include "menus/LoadingScene.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sq {

void LoadingScene::Start() {
    StartRoutine(wait());
    // Entered from a paused game the clock would stand still, and so would the wait.
    Time::SetTimeScale(1);
}

Routine LoadingScene::wait() {
    co_await Wait(waitSeconds);
    SceneManager::LoadSceneAsync("MainMenu");
}

void LoadingScene::Update() {
    bar_.Advance(*loadingBar, *percentage, fillPerSecond, Time::deltaTime());
}

}  // namespace sq
