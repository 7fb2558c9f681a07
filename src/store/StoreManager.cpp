/*
 * Runs the character store: steps or jumps to a monster, sells it for coins or chooses it for
 * play, and reports in a timed message. Changes of Index go through ShowStoreElement, which hides
 * the old model, shows the new one and lets CheckBuyStatus set isBuy; that flag decides whether
 * Buy takes coins or opens the level selection. _TotalCash only feeds the label: purchases and
 * grants work from the stored balance and copy back the integer stored.
 */
#include "store/StoreManager.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/effects/ExplodedView.h"
#include "platform/services/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/Keys.h"
#include "store/CarSelectionControler.h"
#include "store/MenuPanels.h"
#include "store/StoreCoins.h"

namespace sq {

void StoreManager::Awake() {
    instance = this;
    Expose("Next", &StoreManager::Next);
    Expose("Previous", &StoreManager::Previous);
    Expose("Buy", &StoreManager::Buy);
    Expose("BackToMenu", &StoreManager::BackToMenu);
    Expose("AddCashWatchVideo", &StoreManager::AddCashWatchVideo);
    Expose("Monster1", &StoreManager::Monster1);
    Expose("Monster2", &StoreManager::Monster2);
    Expose("Monster3", &StoreManager::Monster3);
    Expose("Monster4", &StoreManager::Monster4);
    Expose("Monster5", &StoreManager::Monster5);
    Expose("Monster6", &StoreManager::Monster6);
    Expose("RewardForWatchVideo", &StoreManager::RewardForWatchVideo);
    Expose("RewardForWatchVideo2", &StoreManager::RewardForWatchVideo2);
    Expose("DailyReward", &StoreManager::DailyReward);
}

void StoreManager::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a store that registered later stays
    // registered.
    if (instance == this) instance = nullptr;
}

void StoreManager::Start() {
    // The first run's 100 coins are written before the balance is read, so the visit shows what is stored.
    CreatePlayerPrefabs();
    _TotalCash = StoreCoins::Cash();
    ShowCash();
    ShowStoreElement();
}

void StoreManager::Update() {
    if (Index == 0) ShowOwned(true);
}

// Shows the cached _TotalCash, so callers refresh that first.
void StoreManager::ShowCash() {
    TotalCash->SetText(FormatG7(_TotalCash));
}

bool StoreManager::HasElement(int index) const {
    if (index >= 0 && index < static_cast<int>(StoreElements.size())) return true;
    Log::Error("'{}': the store has no element {} ({} listed)", gameObject().name, index,
               StoreElements.size());
    return false;
}

// Writes defaults only where a key is absent, so later visits keep their progress. The lock key of
// element 0 stands for the whole set: once it exists, no lock is reset.
void StoreManager::CreatePlayerPrefabs() {
    if (!Prefs::HasKey(keys::TotalCash)) Prefs::SetInt(keys::TotalCash, 100);
    if (!Prefs::HasKey(keys::PlayerLock(0))) {
        for (int i = 0; i + 1 < static_cast<int>(StoreElements.size()); ++i)
            Prefs::SetInt(keys::PlayerLock(i), 0);
        Prefs::SetInt(keys::PlayerLock(0), 1);
    }
    if (!Prefs::HasKey(keys::SelectedPlayer)) Prefs::SetInt(keys::SelectedPlayer, 0);
}

void StoreManager::ShowStoreElement() {
    // Hiding comes first because OldIndex can equal Index, as at Start or in a store of one
    // element; the other way round would switch off the model just shown. It also leaves the
    // labels blank when Index has no element.
    HideStoreElement();
    if (!HasElement(Index)) return;
    const _StoreElementProperties& e = StoreElements[static_cast<size_t>(Index)];
    _NameText->SetText(e._Name);
    _PriceText->SetText(FormatG7(e._Price));
    e._Element->SetActive(true);
    CheckBuyStatus();
}

void StoreManager::HideStoreElement() {
    if (OldIndex >= 0 && OldIndex < static_cast<int>(StoreElements.size())) {
        const Ref<GameObject>& old = StoreElements[static_cast<size_t>(OldIndex)]._Element;
        if (old) old->SetActive(false);
    }
    _NameText->SetText("");
    _PriceText->SetText("");
}

void StoreManager::ShowOwned(bool owned) {
    btnBuy->GetComponent<Image>()->sprite = owned ? NextImage : BuyImage;
    LockImage->gameObject().SetActive(!owned);
}

void StoreManager::CheckBuyStatus() {
    // Element 0 is the free monster: it is never on sale, whatever its key says.
    if (StoreCoins::Owns(Index)) {
        ShowOwned(true);
        isBuy = false;
        return;
    }
    ShowOwned(false);
    // From here a press on Buy pays instead of choosing.
    isBuy = true;
}

void StoreManager::ShowElement(int index) {
    // Checked before Index changes, so a bad index leaves the current element in place.
    if (!HasElement(index)) return;
    OldIndex = Index;
    Index = index;
    // The direct buttons skip elements, so every other model goes, not only the last one shown.
    for (size_t i = 0; i < StoreElements.size(); ++i)
        if (static_cast<int>(i) != index && StoreElements[i]._Element)
            StoreElements[i]._Element->SetActive(false);
    ShowStoreElement();
}

void StoreManager::Next() {
    if (StoreElements.empty()) return;
    OldIndex = Index;
    // Wraps round: with six elements, 5 is followed by 0, and Previous goes from 0 to 5.
    Index = Index + 1 >= static_cast<int>(StoreElements.size()) ? 0 : Index + 1;
    ShowStoreElement();
}

void StoreManager::Previous() {
    if (StoreElements.empty()) return;
    OldIndex = Index;
    Index = Index > 0 ? Index - 1 : static_cast<int>(StoreElements.size()) - 1;
    ShowStoreElement();
}

void StoreManager::Buy() {
    if (!isBuy) {
        StoreCoins::Choose(Index);
        OpenLevelSelection();
        return;
    }
    if (!HasElement(Index)) return;
    const double price = StoreElements[static_cast<size_t>(Index)]._Price;
    // Read from storage at the press, not taken from _TotalCash, which may be older than a change
    // made elsewhere.
    const double balance = StoreCoins::Cash();
    if (balance >= price) {
        // Spend rounds, so the label takes its result: 500 coins less a price of 149.5 leaves
        // 350.5, stored and shown as 350.
        _TotalCash = StoreCoins::Spend(keys::TotalCash, balance - price);
        ShowCash();
        // Must precede ShowStoreElement, whose CheckBuyStatus reads ownership and clears isBuy;
        // the next press then chooses the monster instead of charging again.
        StoreCoins::MarkOwned(Index);
        ShowStoreElement();
        ShowOff(Index);
        // The monster selection on the same panel shares the price label and the buttons.
        if (auto* cars = GetComponent<CarSelectionControler>()) cars->SelectCar(Index);
        ShowMessage("Purchased!");
        return;
    }
    Log::Info("Not Enough Coins!");
    ShowMessage("Not Enough Coins!");
}

void StoreManager::ShowOff(int index) {
    if (!HasElement(index)) return;
    const Ref<GameObject>& model = StoreElements[static_cast<size_t>(index)]._Element;
    // A missing model or one without an ExplodedView simply skips the show.
    if (auto* view = model ? model->GetComponent<ExplodedView>() : nullptr) view->Play();
}

void StoreManager::ShowMessage(const std::string& msg) {
    // A new message replaces the one up, and gets its own full time.
    StopAllRoutines();
    StartRoutine(ShowDialogue(msg));
}

// The text is taken by value because the coroutine can outlive the caller's string. If a newer
// message stops it during the wait, the hiding step never runs, so the panel stays up for that
// message.
Routine StoreManager::ShowDialogue(std::string msg) {
    _DialoguePanel->SetActive(true);
    if (Text* label = _DialoguePanel->GetComponentInChildren<Text>(true)) label->SetText(msg);
    co_await Wait(dialogueSeconds);
    _DialoguePanel->SetActive(false);
}

void StoreManager::AddCashWatchVideo() {
    ShowMessage("Watch to Get Cash");
}

void StoreManager::Grant(int coins) {
    _TotalCash = StoreCoins::Grant(keys::TotalCash, coins);
    ShowCash();
}

void StoreManager::RewardForWatchVideo() {
    Grant(50);
}

void StoreManager::RewardForWatchVideo2() {
    Grant(300);
}

void StoreManager::DailyReward() {
    Prefs::SetString(keys::DailyReward, "false");
    Grant(200);
}

void StoreManager::BackToMenu() {
    GetComponent<MenuControler>()->ShowMenu();
}

// Buttons count from 1 and elements from 0, so Monster3 shows element 2.
void StoreManager::Monster1() {
    ShowElement(0);
}
void StoreManager::Monster2() {
    ShowElement(1);
}
void StoreManager::Monster3() {
    ShowElement(2);
}
void StoreManager::Monster4() {
    ShowElement(3);
}
void StoreManager::Monster5() {
    ShowElement(4);
}
void StoreManager::Monster6() {
    ShowElement(5);
}

}  // namespace sq
