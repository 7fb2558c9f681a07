/*
 * Runs the menu as a set of objects switched on and off, with each handler hiding what it leaves
 * and showing what comes next. Start launches the routine that takes the loading cover away, while
 * Update refreshes the wallet and moves the bar for as long as the cover is visible. The chosen
 * mission leaves through Constants::selectedMission and, for missions 1 to 4, the stored mode.
 */
#include "menus/Menu.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Links.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/Keys.h"

namespace sq {

namespace {

// The character whose object is named "1" is everyone's first monster.
constexpr const char* kAlwaysOwned = "1";

// The setting is looked up at each press, and an empty address is logged under the setting's name
// instead of reaching Links::Open.
void OpenAddress(std::string_view setting) {
    std::string address = Settings::Get(setting);
    if (address.empty()) return Log::Error("no address is set for {}; nothing was opened", setting);
    Links::Open(address);
}

}  // namespace

Menu::Menu() {
    Expose("OnPlayBtnPressed", &Menu::OnPlayBtnPressed);
    Expose("MenuBtnsEnable", &Menu::MenuBtnsEnable);
    Expose("OnBackBtnPressed", &Menu::OnBackBtnPressed);
    Expose("OnExitPressed", &Menu::OnExitPressed);
    Expose("OnExitYes", &Menu::OnExitYes);
    Expose("OnExitNo", &Menu::OnExitNo);
    Expose("OnMissionPressed", &Menu::OnMissionPressed);
    Expose("OnStoreclick", &Menu::OnStoreclick);
    Expose("OnBackClick", &Menu::OnBackClick);
    Expose("OnRateUs", &Menu::OnRateUs);
    Expose("MoreApps", &Menu::MoreApps);
    Expose("OnPrivacyClick", &Menu::OnPrivacyClick);
}

void Menu::Start() {
    StartRoutine(loadingDisableWait());
    // After a paused game, a time scale of 0 would hold up the cover's wait and the bar alike.
    Time::SetTimeScale(1);
    // Written at every start, so the first character counts as owned even when the stored values
    // are new or were cleared.
    Prefs::SetInt(keys::P(kAlwaysOwned), 1);
    Tween::ScaleXY(*title, titleScale, titlePulseSeconds);
    if (menuMusic && Prefs::GetInt(keys::music) == 0) menuMusic->Play();
}

Routine Menu::loadingDisableWait() {
    co_await Wait(loadingCoverSeconds);
    // LoadingBar notices that the image no longer matches its own sum and takes up the 0, so a
    // cover shown again fills from empty. With the header's defaults, 2 seconds at 0.5 per second
    // fill the bar just as the cover goes.
    loadingBar->SetFillAmount(0);
    loadingPanel->SetActive(false);
}

void Menu::Update() {
    Wallet->SetText("$ " + FormatInt(GameData::GetRewardCoin()));
    if (loadingPanel->activeInHierarchy())
        bar_.Advance(*loadingBar, *loadingText, fillPerSecond, Time::deltaTime());
}

void Menu::OnPlayBtnPressed() {
    ButtonClickSound->Play();
    MenuBtnsEnable(false);
    menuBG->SetActive(false);
    PlayerSelectionScreen->SetActive(true);
}

void Menu::MenuBtnsEnable(bool value) {
    for (const Ref<GameObject>& b : menuBtns) b->SetActive(value);
}

// `panel` names the screen being left, and each goes back one step: levels to missions, missions
// to players, players to the main screen. Another name plays the click and changes nothing.
void Menu::OnBackBtnPressed(std::string panel) {
    ButtonClickSound->Play();
    if (panel == "PlayerSelection") {
        PlayerSelectionScreen->SetActive(false);
        MenuBtnsEnable(true);
        menuBG->SetActive(true);
        Wallet->SetEnabled(true);
    } else if (panel == "MissionSelection") {
        MissionSelectionScreen->SetActive(false);
        PlayerSelectionScreen->SetActive(true);
    } else if (panel == "LevelSelection") {
        LevelSelectionScreen->SetActive(false);
        MissionSelectionScreen->SetActive(true);
    }
}

void Menu::OnExitPressed() {
    ButtonClickSound->Play();
    MenuBtnsEnable(false);
    exitScreen->SetActive(true);
}

void Menu::OnExitYes() {
    Application::Quit(0);
}

void Menu::OnExitNo() {
    exitScreen->SetActive(false);
    MenuBtnsEnable(true);
}

void Menu::OnMissionPressed(int value) {
    Constants::selectedMission = value;
    LevelSelectionScreen->SetActive(true);
    MissionSelectionScreen->SetActive(false);
    const Ref<GameObject>* content[] = {&Mission1, &Mission2, &Mission3, &Mission4};
    // By now the value is stored and the screens are switched; one outside 1 to 4 leaves the
    // mission content and the stored mode as they were.
    if (value < 1 || value > 4) return;
    // The content of a mission chosen before would still lie over this one's after a way back.
    for (int i = 1; i <= 4; ++i)
        if (i != value && *content[i - 1]) (*content[i - 1])->SetActive(false);
    (*content[value - 1])->SetActive(true);
    Prefs::SetInt(keys::mode, value);
    Log::Info("mission {} chosen; current mission {}", value, GameData::GetCurrentMission());
}

void Menu::OnStoreclick() {
    StorePanel->SetActive(true);
}

void Menu::OnBackClick() {
    menuBG->SetActive(true);
    StorePanel->SetActive(false);
}

void Menu::OnRateUs() {
    OpenAddress("MenuRateUsAddress");
}
void Menu::MoreApps() {
    OpenAddress("MenuMoreAppsAddress");
}
void Menu::OnPrivacyClick() {
    OpenAddress("PrivacyPolicyAddress");
}

}  // namespace sq
