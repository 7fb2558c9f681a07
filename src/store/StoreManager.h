#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Button;
class Image;
class Sprite;
class Text;

struct _StoreElementProperties {
    std::string _Name;
    float _Price = 0;
    Ref<GameObject> _Element;  // the model shown while this element is current
    std::shared_ptr<Sprite> powers;
};

// The character store: one monster at a time, bought with coins and chosen for play, with a message panel
// for what happened.
class StoreManager : public Behaviour {
public:
    static inline StoreManager* instance = nullptr;

    double _TotalCash = 0;
    int Index = 0;
    int OldIndex = 0;
    bool isBuy = false;
    Ref<Text> TotalCash;
    Ref<Text> _NameText;
    Ref<Text> _PriceText;
    Ref<Image> _Attributes;
    Ref<Button> btnBuy;
    Ref<Image> LockImage;
    std::shared_ptr<Sprite> BuyImage;
    std::shared_ptr<Sprite> NextImage;
    Ref<GameObject> _DialoguePanel;
    std::vector<_StoreElementProperties> StoreElements;
    Ref<GameObject> LockB;
    float dialogueSeconds = 3.f;  // how long a message stays up

    void Next();
    void Previous();
    void Buy();
    // A monster just bought shows itself off: its parts fly apart and back, when its model can.
    void ShowOff(int index);
    void BackToMenu();
    void AddCashWatchVideo();
    void Monster1();
    void Monster2();
    void Monster3();
    void Monster4();
    void Monster5();
    void Monster6();
    void RewardForWatchVideo();
    void RewardForWatchVideo2();
    void DailyReward();

    void ShowStoreElement();
    void HideStoreElement();
    void CheckBuyStatus();
    void CreatePlayerPrefabs();
    // Makes element `index` the current one, as a direct button does.
    void ShowElement(int index);
    void ShowMessage(const std::string& msg);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    Routine ShowDialogue(std::string msg);
    void ShowCash();
    void Grant(int coins);
    bool HasElement(int index) const;
    void ShowOwned(bool owned);
};

}  // namespace sq
