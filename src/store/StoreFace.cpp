/*
 * Redraws the store's look every frame from the selected index, the stored coins and ownership,
 * after the frame's Update calls. The previous frame's monster and ownership are kept to notice a
 * purchase as it happens.
 */
#include "store/StoreFace.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "store/CarSelectionControler.h"
#include "store/StoreCoins.h"

namespace sq {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
    // Called every frame, so it touches an object only when its state differs, and skips unset
    // references.
    if (o && o->activeSelf() != on) o->SetActive(on);
}
std::string WithNumber(const std::string& text, long long n) {
    const size_t at = text.find("{}");
    return at == std::string::npos ? text : text.substr(0, at) + FormatInt(n) + text.substr(at + 2);
}
}  // namespace

void StoreFace::Start() {
    Show(useItNow, false);
}

void StoreFace::LateUpdate() {
    const int k = cars->SeclectedCarIndex;
    const bool known = k >= 0 && k < static_cast<int>(cars->myCars.size());
    const bool owned = known && StoreCoins::Owns(k);
    // Bought while shown: the turntable's monster is the player's now.
    if (known && k == shown_ && owned && !shownOwned_) {
        celebrating_ = true;
        for (const Ref<ParticleSystem>& p : sparks)
            if (p) p->Play();
        if (purchaseSound) purchaseSound->Play();
    }
    if (k != shown_) celebrating_ = false;
    shown_ = k;
    shownOwned_ = owned;

    const long long price = known ? cars->myCars[static_cast<size_t>(k)]->carPrice : 0;
    // Price 500 with 320 coins leaves 180 missing; price 200 gives -120, held at 0.
    const long long missing = std::max(0LL, price - static_cast<long long>(StoreCoins::Cash()));
    Show(buy->gameObject(), !owned);
    Show(ownedBadge, owned && !celebrating_);
    Show(useItNow, owned && celebrating_);
    Show(earnHint, !owned && missing > 0);
    // Short of coins, BUY looks greyed and says what is missing; it stays pressable for the notice.
    buy->greyed = !owned && missing > 0;
    if (buyLabel) buyLabel->SetText(!owned && missing > 0 ? WithNumber(needText, missing) : buyText);

    for (size_t i = 0; i < directs.size(); ++i) {
        const int index = static_cast<int>(i);
        Show(directs[i].current, index == k);
        Show(directs[i].lock, !StoreCoins::Owns(index));
    }
}

}  // namespace sq
