#pragma once
#include <string>
#include <vector>

#include "menus/LoadingBar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class AudioSource;
class Image;
class Text;

// The alternative menu: a main screen with a row of buttons and the wallet, the player, mission and level
// screens, a store panel, the exit confirmation and its own loading cover with a bar.
class Menu : public Behaviour {
public:
    Ref<GameObject> menuBG;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> exitScreen;
    Ref<GameObject> MissionSelectionScreen;
    Ref<GameObject> LevelSelectionScreen;
    Ref<GameObject> PlayerSelectionScreen;
    Ref<GameObject> StorePanel;
    Ref<GameObject> title;
    Ref<Image> loadingBar;
    Ref<Text> loadingText;
    Ref<AudioSource> ButtonClickSound;
    std::vector<Ref<GameObject>> menuBtns;
    Ref<Text> Wallet;
    Ref<GameObject> Mission1, Mission2, Mission3, Mission4;
    Ref<AudioSource> menuMusic;  // plays while the stored "music" is 0, as in the level

    // Designer values (assets/mainmenu.json).
    float loadingCoverSeconds = 2.f;
    float fillPerSecond = 0.5f;
    float titleScale = 1.2f;
    float titlePulseSeconds = 0.5f;

    Menu();
    void Start() override;
    void Update() override;

    // Buttons.
    void OnPlayBtnPressed();
    void MenuBtnsEnable(bool value);
    void OnBackBtnPressed(std::string panel);
    void OnExitPressed();
    void OnExitYes();
    void OnExitNo();
    void OnMissionPressed(int value);
    void OnStoreclick();
    void OnBackClick();
    void OnRateUs();
    void MoreApps();
    void OnPrivacyClick();

private:
    Routine loadingDisableWait();
    LoadingBar bar_;
};

}  // namespace sq
