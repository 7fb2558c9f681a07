#include "store/CharacterSelection.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "progress/Constants.h"
#include "progress/GameData.h"
#include "progress/Keys.h"

namespace sq {

void CharacterSelection::Awake() {
    Expose("BuyBtnPressed", &CharacterSelection::BuyBtnPressed);
    Expose("SelectPressed", &CharacterSelection::SelectPressed);
}

void CharacterSelection::OnEnable() {
    if (!shown_) cash = GameData::GetRewardCoin();
    shown_ = true;
    // The carousel shows a character in its Update, after this one's may have run: without this the frame
    // after the turn would still offer the Select it was built with, to a tap that comes at once.
    ShowWhatItTakes();
}

bool CharacterSelection::Owned() const {
    // The key is built from the object's name, so renaming the object in the scene loses a
    // purchase already stored.
    return Prefs::GetInt(keys::P(gameObject().name)) != 0;
}

void CharacterSelection::Update() {
    ShowWhatItTakes();
}

void CharacterSelection::ShowWhatItTakes() {
    if (Owned()) {
        Select->SetActive(true);
        BuyBtn->SetActive(false);
        PriceText->SetActive(false);
        Locked->SetActive(false);
        return;
    }
    BuyBtn->SetActive(true);
    Locked->SetActive(cash < price);
    Select->SetActive(false);
}

void CharacterSelection::BuyBtnPressed() {
    // The balance is read at the press, so two characters can never be paid from the same coins, and an
    // owned character is never paid for twice.
    if (Owned()) return;
    const int balance = GameData::GetRewardCoin();
    // A balance equal to the price is enough and leaves 0 coins.
    if (balance < price) {
        Log::Info("Not Enough price");
        return;
    }
    Prefs::SetInt(keys::P(gameObject().name), 1);
    GameData::SetRewardCoin(balance - price);
    BuyBtn->SetActive(false);
    Select->SetActive(true);
    PriceText->SetActive(false);
}

void CharacterSelection::SelectPressed() {
    Constants::selectedCharacter = PlayerIndex;
    MissionSelectionScreen->SetActive(true);
    PlayerSelectionScreen->SetActive(false);
}

}  // namespace sq
