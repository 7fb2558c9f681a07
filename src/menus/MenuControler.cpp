#include "menus/MenuControler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace sq {

void MenuControler::Awake() {
    instance = this;
    Expose("ShowMenu", &MenuControler::ShowMenu);
}

void MenuControler::OnDestroy() {
    // The static outlives the scene; a reload registers the next controller.
    if (instance == this) instance = nullptr;
}

void MenuControler::ShowMenu() {
    MenuPanel->SetActive(true);
    LevelSelectionPanel->SetActive(false);
    LoadingPanel->SetActive(false);
    StorePanel->SetActive(false);
    Time::SetTimeScale(1.f);
}

}  // namespace sq
