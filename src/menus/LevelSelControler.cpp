/*
 * Turns the stored "level" into usable mode and level buttons when the menu starts, and carries a
 * chosen level into gameplay. Awake stores level 1 if nothing is stored, before Start reads the
 * value through LevelStatus. A level press puts its number in the static Level_No, raises the
 * loading panel and loads "Gameplay" after a delay, while Next hands over to MenuControler on the
 * same object. The mode buttons and the way back all go through ShowMode, so they leave at most
 * one mode panel showing.
 */
#include "menus/LevelSelControler.h"

#include <algorithm>
#include <array>

#include "menus/MenuControler.h"
#include "menus/MenuTuning.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progress/Keys.h"
#include "progress/Progress.h"

namespace sq {

namespace {
// Children `from`..`to` of `container` become interactable. A child that is not there or carries no button is
// reported and skipped, so a scene laid out wrong can never unlock more than the rule allows.
void MakeUsable(const Ref<GameObject>& container, int from, int to) {
    Transform& t = container->transform();
    for (int i = from; i <= to; ++i) {
        Transform* child = i < t.childCount() ? t.GetChild(i) : nullptr;
        Button* b = child ? child->gameObject().GetComponent<Button>() : nullptr;
        if (!b) {
            Log::Error("level selection: '{}' has no level button at child {}", container->path(), i);
            continue;
        }
        b->interactable = true;
    }
}
}  // namespace

LevelSelControler::LevelSelControler() {
    Expose("onClickLevel", &LevelSelControler::onClickLevel);
    Expose("OnClickMode1", &LevelSelControler::OnClickMode1);
    Expose("OnClickMode2", &LevelSelControler::OnClickMode2);
    Expose("OnClickMode3", &LevelSelControler::OnClickMode3);
    Expose("OnClickMode4", &LevelSelControler::OnClickMode4);
    Expose("OnClickLevelsBack", &LevelSelControler::OnClickLevelsBack);
    Expose("onClickBack", &LevelSelControler::onClickBack);
    Expose("OnClickNext", &LevelSelControler::OnClickNext);
    // onClickLevel passes this same string to Invoke, so the two must be changed together.
    Expose("LoadGamePlay", &LevelSelControler::LoadGamePlay);
}

void LevelSelControler::Awake() {
    if (!instance) instance = this;
    if (!Prefs::HasKey(keys::level)) Prefs::SetInt(keys::level, 1);
}

void LevelSelControler::Start() {
    LevelStatus();
    ShowCoins();
}

void LevelSelControler::Update() {
    // Polled each frame, so a balance changed elsewhere shows without any notification.
    ShowCoins();
}

void LevelSelControler::ShowCoins() {
    TotalCoinsInLevels = static_cast<float>(Prefs::GetInt(keys::TotalCash));
    CoinstextInModeselection->SetText(FormatG7(TotalCoinsInLevels));
}

void LevelSelControler::LevelStatus() {
    const int L = Prefs::GetInt(keys::level);
    const std::array<const Ref<GameObject>*, kModes> containers = {&LevelsButton1, &LevelsButton2,
                                                                   &LevelsButton3, &LevelsButton4};
    const std::array<const Ref<Button>*, kModes - 1> modeButtons = {&Mode2B, &Mode3B, &Mode4B};
    // Reaching the first level of mode m + 1 opens that mode and every level of mode m.
    for (int m = 1; m < kModes; ++m) {
        // With L = 11, m = 1 and m = 2 pass (11 > 5, 11 > 10) and m = 3 does not (11 <= 15): modes
        // 2 and 3 open, with levels 1 to 5 and 6 to 10.
        if (L <= kLevelsPerMode * m) continue;
        (*modeButtons[m - 1])->interactable = true;
        MakeUsable(*containers[m - 1], kLevelsPerMode * (m - 1) + 1, kLevelsPerMode * m);
    }
    // The last mode has no following mode whose first level could open it fully, so the highest
    // unlockable value does that.
    if (L == Progress::kLastUnlockableLevel)
        MakeUsable(LevelsButton4, kLevelsPerMode * (kModes - 1) + 1, kLevelsPerMode * kModes);
    // Guards the array index below: L = 21 would give 4, past the last container at 3.
    if (L < 1 || L > kLevelsPerMode * kModes) return;
    // The division finds the mode that holds L: 5 gives index 0, 6 gives 1 and 20 gives 3.
    MakeUsable(*containers[(L - 1) / kLevelsPerMode], 1, L);
}

void LevelSelControler::onClickLevel(int Levels) {
    Level_No = Levels;
    MenuControler& menu = *MenuControler::instance;
    menu.LoadingPanel->SetActive(true);
    menu.LevelSelectionPanel->SetActive(false);
    Invoke("LoadGamePlay", MenuTuning::Values().levelLoadDelay);
}

void LevelSelControler::LoadGamePlay() {
    SceneManager::LoadScene("Gameplay");
}

// Modes count from 1, so ShowMode(0) matches no panel and hides all four, as OnClickLevelsBack
// needs.
void LevelSelControler::ShowMode(int mode) {
    const std::array<const Ref<GameObject>*, kModes> panels = {&Mode1, &Mode2, &Mode3, &Mode4};
    for (int m = 1; m <= kModes; ++m) (*panels[m - 1])->SetActive(m == mode);
}

void LevelSelControler::OnClickMode1() {
    ShowMode(1);
}
void LevelSelControler::OnClickMode2() {
    ShowMode(2);
}
void LevelSelControler::OnClickMode3() {
    ShowMode(3);
}
void LevelSelControler::OnClickMode4() {
    ShowMode(4);
}

void LevelSelControler::OnClickLevelsBack() {
    ShowMode(0);
    Modespanle->SetActive(true);
}

void LevelSelControler::onClickBack() {
    MenuControler& menu = *MenuControler::instance;
    menu.LevelSelectionPanel->SetActive(false);
    menu.StorePanel->SetActive(true);
}

// Before any level was chosen in this run, Next goes on with the newest unlocked level, as a "Continue"
// would; there is no level 0 to load.
void LevelSelControler::OnClickNext() {
    auto* menu = GetComponent<MenuControler>();
    if (!menu) return;
    // The clamp turns a stored 0 into 1 and 21 into 20. The result stays in Level_No, so a later
    // Next finds it already set.
    if (Level_No < 1) Level_No = std::clamp(Prefs::GetInt(keys::level), 1, kLevelsPerMode * kModes);
    menu->LoadGamePlay();
}

}  // namespace sq
