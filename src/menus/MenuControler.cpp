#include "menus/MenuControler.h"

#include "menus/MenuTuning.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Links.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Keys.h"
#include "store/StoreManager.h"

namespace sq {

namespace {
// The scene at this index of the list is what the level selection's Next loads in the background.
constexpr int kNextSceneIndex = 2;

bool Shown(const Ref<GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}
}  // namespace

MenuControler::MenuControler() {
    Expose("ShowMenu", &MenuControler::ShowMenu);
    Expose("ShowLevelSelection", &MenuControler::ShowLevelSelection);
    Expose("StartLoading", &MenuControler::StartLoading);
    Expose("ShowQuit", &MenuControler::ShowQuit);
    Expose("QuitCall", &MenuControler::QuitCall);
    Expose("OnClickYES", &MenuControler::OnClickYES);
    Expose("OnClickNO", &MenuControler::OnClickNO);
    Expose("OnClickSetting", &MenuControler::OnClickSetting);
    Expose("OnClickSettingCross", &MenuControler::OnClickSettingCross);
    Expose("OnClicMusic", &MenuControler::OnClicMusic);
    Expose("OnclickPlay", &MenuControler::OnclickPlay);
    Expose("OnclickStore", &MenuControler::OnclickStore);
    Expose("ShowStore", &MenuControler::ShowStore);
    Expose("OnClickGetFreeCoins", &MenuControler::OnClickGetFreeCoins);
    Expose("GetfreeCoinsback", &MenuControler::GetfreeCoinsback);
    Expose("OnClickPrivacy", &MenuControler::OnClickPrivacy);
    Expose("cross", &MenuControler::cross);
    Expose("OnprivacyAccept", &MenuControler::OnprivacyAccept);
    Expose("LoadGamePlay", &MenuControler::LoadGamePlay);
    Expose("loadlevelMain", &MenuControler::loadlevelMain);
    Expose("OnClickPrivecyB", &MenuControler::OnClickPrivecyB);
    // The privacy notice's button to the policy page goes by this name too.
    Expose("OnPrivacyClick", &MenuControler::OnClickPrivecyB);
    Expose("OnClickMoreGames", &MenuControler::OnClickMoreGames);
    Expose("OnClickRateUs", &MenuControler::OnClickRateUs);
    Expose("OnClickVexlo", &MenuControler::OnClickVexlo);
    Expose("OnClickPlimmer", &MenuControler::OnClickPlimmer);
    Expose("OnClickGorvane", &MenuControler::OnClickGorvane);
}

void MenuControler::Awake() {
    instance = this;
}

void MenuControler::Start() {
    // A level left paused (its Home) must not hold the menu's covers on a stopped clock.
    Time::SetTimeScale(1);
    ShowCoins();
    if (!Prefs::HasKey(keys::isLevelSelection)) Prefs::SetInt(keys::isLevelSelection, 0);
    if (Prefs::GetInt(keys::isLevelSelection) == 1) {
        ShowLevelSelection();
        Prefs::SetInt(keys::isLevelSelection, 0);
    } else {
        PanelActivity(true, false, false, false, false, false);
    }
    if (!Prefs::HasKey(keys::music)) Prefs::SetInt(keys::music, 0);
    int music = Prefs::GetInt(keys::music);
    if (music == 0 || music == 1) {
        AudioListener::SetPause(music == 1);
        IsMusic = music == 0;
        ShowMusic(IsMusic);
    }
    menuMusic->Play();
}

void MenuControler::Update() {
    if (Input::GetButtonDown("Cancel")) {
        if (Shown(MenuPanel) && !Shown(PrivecyPanel)) {
            ShowQuit();
        } else if (Shown(QuitPanel) || Shown(SettingPanel) || Shown(PrivecyPanel)) {
            ShowMenu();
            PrivecyPanel->SetActive(false);
        } else if (GameObject* dialogue = StoreDialogue(); dialogue && dialogue->activeInHierarchy()) {
            dialogue->SetActive(false);
        }
    }
    ShowCoins();
}

void MenuControler::ShowCoins() {
    TotalCoins = static_cast<float>(Prefs::GetInt(keys::TotalCash));
    std::string coins = FormatG7(TotalCoins);
    CoinsText->SetText(coins);
    CoinsTextInExit->SetText(coins);
    CoinsTextInSettings->SetText(coins);
}

void MenuControler::ShowMusic(bool on) {
    Musicdbtn->sprite = MusicOnOff[on ? 0 : 1];
}

GameObject* MenuControler::StoreDialogue() const {
    auto* store = scene().FindObjectOfType<StoreManager>(true);
    return store ? store->_DialoguePanel.get() : nullptr;
}

void MenuControler::PanelActivity(bool isMenu, bool isSetting, bool isLevelSelection, bool isQuit,
                                  bool isLoading, bool isStore) {
    MenuPanel->SetActive(isMenu);
    LevelSelectionPanel->SetActive(isLevelSelection);
    SettingPanel->SetActive(isSetting);
    QuitPanel->SetActive(isQuit);
    LoadingPanel->SetActive(isLoading);
    StorePanel->SetActive(isStore);
}

void MenuControler::ShowMenu() {
    PanelActivity(true, false, false, false, false, false);
    Time::SetTimeScale(1);
}

void MenuControler::ShowLevelSelection() {
    PanelActivity(false, false, true, false, false, false);
}

void MenuControler::StartLoading() {
    PanelActivity(true, false, false, false, false, false);
}

// ---- quitting ----

void MenuControler::ShowQuit() {
    LoadingPanel->SetActive(true);
    Invoke("QuitCall", MenuTuning::Values().quitCoverDelay);
}

void MenuControler::QuitCall() {
    if (QuitPanel->activeSelf()) return;
    PanelActivity(false, false, false, true, false, false);
    LoadingPanel->SetActive(false);
}

void MenuControler::OnClickYES() {
    LoadingPanel->SetActive(true);
    StartRoutine(LoadingStopE());
}

Routine MenuControler::LoadingStopE() {
    co_await Wait(MenuTuning::Values().quitWait);
    LoadingPanel->SetActive(false);
    Application::Quit(0);
}

void MenuControler::OnClickNO() {
    ShowMenu();
}

// ---- panels ----

void MenuControler::OnClickSetting() {
    SettingPanel->SetActive(true);
}
void MenuControler::OnClickSettingCross() {
    SettingPanel->SetActive(false);
}

void MenuControler::OnClicMusic() {
    if (IsMusic) {
        AudioListener::SetPause(true);
        Prefs::SetInt(keys::music, 1);
        ShowMusic(false);
        Log::Info("music Off");
    } else {
        AudioListener::SetPause(false);
        Prefs::SetInt(keys::music, 0);
        ShowMusic(true);
        Log::Info("music On");
    }
    IsMusic = !IsMusic;
}

void MenuControler::OnclickPlay() {
    MenuPanel->SetActive(false);
    OnclickStore();
}

void MenuControler::OnclickStore() {
    LoadingPanel->SetActive(false);
    StorePanel->SetActive(true);
}

void MenuControler::ShowStore(bool isTrue) {
    if (!isTrue) return;
    if (GameObject* dialogue = StoreDialogue(); dialogue && dialogue->activeInHierarchy())
        dialogue->SetActive(false);
}

void MenuControler::OnClickGetFreeCoins() {
    MenuPanel->SetActive(false);
    freeCoinsPanel->SetActive(true);
}
void MenuControler::GetfreeCoinsback() {
    MenuPanel->SetActive(true);
    freeCoinsPanel->SetActive(false);
}

void MenuControler::OnClickPrivacy() {
    PrivecyPanel->SetActive(true);
}
void MenuControler::cross() {
    PrivecyPanel->SetActive(false);
    MenuPanel->SetActive(true);
}
void MenuControler::OnprivacyAccept() {
    PrivecyPanel->SetActive(false);
}

// ---- into the level ----

void MenuControler::LoadGamePlay() {
    PanelActivity(false, false, false, false, true, false);
    Invoke("loadlevelMain", MenuTuning::Values().nextLoadDelay);
}

void MenuControler::loadlevelMain() {
    PanelActivity(false, false, false, false, true, false);
    asyncLoader = SceneManager::LoadSceneAsync(kNextSceneIndex);
}

// ---- outbound links ----

void MenuControler::OnClickPrivecyB() {
    Links::Open(Settings::Get("PrivacyPolicyAddress"));
}
void MenuControler::OnClickMoreGames() {
    Links::Open(Settings::Get("MoreGamesAddress"));
}
void MenuControler::OnClickRateUs() {
    Links::Open(Settings::Get("RateUsAddress"));
}
void MenuControler::OnClickVexlo() {
    Links::Open(Settings::Get("VexloStoreAddress"));
}
void MenuControler::OnClickPlimmer() {
    Links::Open(Settings::Get("PlimmerStoreAddress"));
}
void MenuControler::OnClickGorvane() {
    Links::Open(Settings::Get("GorvaneStoreAddress"));
}

}  // namespace sq
