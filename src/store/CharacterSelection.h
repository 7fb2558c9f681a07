#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// One character of the carousel: bought with reward coins, chosen, then on to the mission selection. Its
// ownership key is "P" followed by its object's name.
class CharacterSelection : public Behaviour {
public:
    Ref<GameObject> BuyBtn;
    Ref<GameObject> PriceText;
    Ref<GameObject> Locked;
    Ref<GameObject> Select;
    Ref<GameObject> PlayerSelectionScreen;
    Ref<GameObject> MissionSelectionScreen;
    int PlayerIndex = 0;
    int price = 0;
    int cash = 0;  // the reward coins when the character was first shown; the lock keeps that look

    void BuyBtnPressed();
    void SelectPressed();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool Owned() const;
    // Select for an owned character; Buy, the price and, while the coins fall short, the lock for the rest.
    void ShowWhatItTakes();
    bool shown_ = false;
};

}  // namespace sq
