#pragma once
#include <array>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class AudioSource;
class GameObject;
class Image;
class Sprite;
class Text;
struct AsyncOperation;

// The menu scene's panels: main, level selection, store, settings with the music switch, the quit
// confirmation behind the back key, the privacy notice, free coins and the loading cover; the coin labels,
// the back key, the outbound links and the way into the level.
class MenuControler : public Behaviour {
public:
    static inline Ref<MenuControler> instance;
    Ref<GameObject> MenuPanel;
    Ref<GameObject> LevelSelectionPanel;
    Ref<GameObject> QuitPanel;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> StorePanel;
    Ref<GameObject> SettingPanel;
    Ref<GameObject> PrivecyPanel;
    Ref<GameObject> freeCoinsPanel;
    Ref<Text> CoinsText;
    Ref<Text> CoinsTextInExit;
    Ref<Text> CoinsTextInSettings;
    float TotalCoins = 0;
    Ref<Image> Musicdbtn;
    std::array<std::shared_ptr<Sprite>, 2> MusicOnOff;  // music on, music off
    std::shared_ptr<AsyncOperation> asyncLoader;
    // The music switch: true while music plays. "music" is its stored copy.
    static inline bool IsMusic = true;
    // The menu's music loop, heard unless the switch is off.
    Ref<AudioSource> menuMusic;

    MenuControler();
    void Awake() override;
    void Start() override;
    void Update() override;

    void PanelActivity(bool isMenu, bool isSetting, bool isLevelSelection, bool isQuit, bool isLoading,
                       bool isStore);
    void ShowMenu();
    void ShowLevelSelection();
    void StartLoading();
    void ShowQuit();
    void QuitCall();
    void OnClickYES();
    void OnClickNO();
    void OnClickSetting();
    void OnClickSettingCross();
    void OnClicMusic();
    void OnclickPlay();
    void OnclickStore();
    void ShowStore(bool isTrue);
    void OnClickGetFreeCoins();
    void GetfreeCoinsback();
    void OnClickPrivacy();
    void cross();
    void OnprivacyAccept();
    void LoadGamePlay();
    void loadlevelMain();
    void OnClickPrivecyB();
    void OnClickMoreGames();
    void OnClickRateUs();
    void OnClickVexlo();
    void OnClickPlimmer();
    void OnClickGorvane();

private:
    void ShowCoins();
    void ShowMusic(bool on);
    // The store's dialogue panel, when the store is in the scene and has one.
    GameObject* StoreDialogue() const;
    Routine LoadingStopE();
};

}  // namespace sq
