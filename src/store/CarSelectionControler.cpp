/*
 * Keeps track of which monster the store shows, and buys it or chooses it for play. The arrows and
 * the direct buttons all lead to SelectCar, which swaps the figure, tells StoreManager on the same
 * object and ends in CarPurChaseCheck, where the buttons and the price are set from ownership.
 * StoreCoins holds the balance and the ownership; the balance kept here is a copy that Update
 * renews. The list of monsters has to be filled before Awake runs, and the widgets set before
 * Start.
 */
#include "store/CarSelectionControler.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Keys.h"
#include "store/MenuPanels.h"
#include "store/StoreCoins.h"
#include "store/StoreManager.h"

namespace sq {

void CarSelectionControler::Awake() {
    instance = this;
    // The store opens on the monster the player plays with, and steps on from it.
    const int chosen = Prefs::GetInt(keys::SelectedCar);
    // A saved 0 or an index past the list leaves both indexes at their initial values: with eight
    // entries, 3 is taken and 8 is not.
    if (chosen > 0 && chosen < static_cast<int>(myCars.size())) SeclectedCarIndex = carIndex = chosen;
    // Buttons and Invoke reach these methods by string, so changing an exposed name means changing
    // it at each caller too.
    Expose("OnClickMonster1", &CarSelectionControler::OnClickMonster1);
    Expose("OnClickMonster2", &CarSelectionControler::OnClickMonster2);
    Expose("OnClickMonster3", &CarSelectionControler::OnClickMonster3);
    Expose("OnClickMonster4", &CarSelectionControler::OnClickMonster4);
    Expose("OnClickMonster5", &CarSelectionControler::OnClickMonster5);
    Expose("OnClickMonster6", &CarSelectionControler::OnClickMonster6);
    Expose("OnClickMonster7", &CarSelectionControler::OnClickMonster7);
    Expose("OnClickMonster8", &CarSelectionControler::OnClickMonster8);
    Expose("NextCar", &CarSelectionControler::NextCar);
    Expose("PrevCar", &CarSelectionControler::PrevCar);
    Expose("PurchaseCar", &CarSelectionControler::PurchaseCar);
    Expose("SelectedCar", &CarSelectionControler::SelectedCar);
    Expose("OnClickBack", &CarSelectionControler::OnClickBack);
    Expose("CarMove", &CarSelectionControler::CarMove);
    Expose("After_WatchVideo", &CarSelectionControler::After_WatchVideo);
    Expose("HideNoEnoughCash", &CarSelectionControler::HideNoEnoughCash);
}

void CarSelectionControler::OnDestroy() {
    // If a newer instance has already taken the slot, it stays.
    if (instance == this) instance = nullptr;
}

void CarSelectionControler::Start() {
    // The first monster comes free, and is marked before SelectCar below checks ownership.
    Prefs::SetInt(keys::PurchasedCar(0), 1);
    _TotalCash = StoreCoins::Cash();
    TotalCash->SetText(FormatG7(_TotalCash));
    // The panel opens on its starting monster in the state its own check gives, not as the scene left it.
    if (HasEntry(SeclectedCarIndex)) SelectCar(SeclectedCarIndex);
}

void CarSelectionControler::Update() {
    // Read before shown, so the label never lags the stored coins by a frame.
    _TotalCash = StoreCoins::Cash();
    TotalCash->SetText(FormatG7(_TotalCash));
}

bool CarSelectionControler::HasEntry(int index) const {
    // A slot can be in range and still be null, so both are tested before an entry is
    // dereferenced.
    if (index >= 0 && index < static_cast<int>(myCars.size()) && myCars[static_cast<size_t>(index)])
        return true;
    Log::Error("'{}': the monster selection has no entry {} ({} listed)", gameObject().name, index,
               myCars.size());
    return false;
}

void CarSelectionControler::SelectCar(int index) {
    if (!HasEntry(index)) return;
    isCarMove = true;
    SeclectedCarIndex = index;
    for (size_t i = 0; i < myCars.size(); ++i)
        if (myCars[i] && myCars[i]->Car) myCars[i]->Car->SetActive(static_cast<int>(i) == index);
    // The character store on the same panel follows, so its name, lock and messages are about this monster.
    if (StoreManager* store = GetComponent<StoreManager>()) store->ShowElement(index);
    CarPurChaseCheck();
}

void CarSelectionControler::CarPurChaseCheck() {
    if (!HasEntry(SeclectedCarIndex)) return;
    const Cars& entry = *myCars[static_cast<size_t>(SeclectedCarIndex)];
    const bool owned = StoreCoins::Owns(SeclectedCarIndex);
    // BUY and SELECT are opposites: exactly one of them can be pressed, whatever the entry's
    // isPurchased says.
    select->interactable = owned;
    buy->interactable = !owned;
    carProperties->sprite = entry.CarProperties;
    CarPrice->SetText(owned ? "Ready" : FormatInt(entry.carPrice));
}

void CarSelectionControler::OnClickMonster(int index) {
    if (!HasEntry(index)) return;
    SeclectedCarIndex = index;
    SelectCar(index);
}

void CarSelectionControler::OnClickMonster1() {
    OnClickMonster(0);
}
void CarSelectionControler::OnClickMonster2() {
    OnClickMonster(1);
}
void CarSelectionControler::OnClickMonster3() {
    OnClickMonster(2);
}
void CarSelectionControler::OnClickMonster4() {
    OnClickMonster(3);
}
void CarSelectionControler::OnClickMonster5() {
    OnClickMonster(4);
}
void CarSelectionControler::OnClickMonster6() {
    OnClickMonster(5);
}
void CarSelectionControler::OnClickMonster7() {
    OnClickMonster(6);
}
void CarSelectionControler::OnClickMonster8() {
    OnClickMonster(7);
}

void CarSelectionControler::NextCar() {
    if (myCars.empty()) return;
    // The arrows wrap round: with eight entries, NextCar goes from 7 to 0 and PrevCar from 0 to 7.
    carIndex = carIndex >= static_cast<int>(myCars.size()) - 1 ? 0 : carIndex + 1;
    SelectCar(carIndex);
}

void CarSelectionControler::PrevCar() {
    if (myCars.empty()) return;
    carIndex = carIndex <= 0 ? static_cast<int>(myCars.size()) - 1 : carIndex - 1;
    SelectCar(carIndex);
}

void CarSelectionControler::PurchaseCar() {
    const int k = SeclectedCarIndex;
    if (!HasEntry(k)) return;
    // An owned monster is never charged again; the press only brings the buttons up to date.
    if (StoreCoins::Owns(k)) return CarPurChaseCheck();
    Cars& entry = *myCars[static_cast<size_t>(k)];
    // Read afresh rather than from the copy, so the price is tested against the stored coins.
    const double balance = StoreCoins::Cash();
    if (entry.carPrice <= balance) {
        // Spend is given the balance that remains, not the price: 700 coins and a price of 500
        // pass 200. A balance equal to the price is enough and leaves 0. Ownership is marked
        // before the check below, which then turns BUY off and SELECT on.
        _TotalCash = StoreCoins::Spend(keys::TotalCash, balance - entry.carPrice);
        StoreCoins::MarkOwned(k);
        entry.isPurchased = true;
        TotalCash->SetText(FormatInt(static_cast<long long>(_TotalCash)));
        if (StoreManager* store = GetComponent<StoreManager>()) {
            store->ShowElement(k);
            store->ShowMessage("Purchased!");
            store->ShowOff(k);
        }
        CarPurChaseCheck();
        return;
    }
    notEnoughCash->SetActive(true);
    Invoke("HideNoEnoughCash", notEnoughSeconds);
}

void CarSelectionControler::HideNoEnoughCash() {
    notEnoughCash->SetActive(false);
    // Drops calls still queued by repeated presses, so the first timer decides: with a delay of 2
    // seconds, presses at 0 and 1 hide the notice at 2, and nothing is left to fire at 3.
    CancelInvoke("HideNoEnoughCash");
}

void CarSelectionControler::SelectedCar() {
    StoreCoins::Choose(SeclectedCarIndex);
    OpenLevelSelection();
}

void CarSelectionControler::OnClickBack() {
    // The 3D stage goes with the panel, through the panel's StageWithPanel.
    TheMenuControler().StorePanel->SetActive(false);
    TheMenuControler().MenuPanel->SetActive(true);
}

void CarSelectionControler::CarMove() {
    isCarMove = true;
}

void CarSelectionControler::After_WatchVideo() {
    Prefs::SetInt(keys::coin, 1);
    // The returned total goes straight to the label, without waiting for the next Update.
    _TotalCash = StoreCoins::Grant(keys::TotalCash, 500);
    TotalCash->SetText(FormatInt(static_cast<long long>(_TotalCash)));
}

}  // namespace sq
