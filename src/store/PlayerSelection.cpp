/*
 * Steps a carousel by number: the buttons only change characterNo, within 1 to 6, and Update turns
 * it into the visible character and button states on each frame. Complete must hold before Show
 * runs.
 */
#include "store/PlayerSelection.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace sq {

void PlayerSelection::Awake() {
    Expose("leftBtnPressed", &PlayerSelection::leftBtnPressed);
    Expose("rightBtnPressed", &PlayerSelection::rightBtnPressed);
}

bool PlayerSelection::Complete() {
    // Extra characters are accepted, but positions past the sixth are not reached.
    if (Characters.size() >= kPositions) return true;
    if (!reported_)
        Log::Error("'{}': the carousel needs {} characters and has {}", gameObject().name, kPositions,
                   Characters.size());
    reported_ = true;
    return false;
}

// Takes a 0-based entry, while characterNo counts from 1. It indexes without a bounds check, so
// callers test Complete first.
void PlayerSelection::Show(int entry) {
    for (int i = 0; i < kPositions; ++i)
        if (i != entry) Characters[static_cast<size_t>(i)]->SetActive(false);
    Characters[static_cast<size_t>(entry)]->SetActive(true);
}

void PlayerSelection::Start() {
    characterNo = 1;
    if (Complete()) Show(0);
    MenuWallet->SetActive(true);
}

void PlayerSelection::rightBtnPressed() {
    if (characterNo <= kPositions - 1) ++characterNo;
}

void PlayerSelection::leftBtnPressed() {
    if (characterNo > 1) --characterNo;
}

void PlayerSelection::Update() {
    // The range is tested first, so an incomplete list is only reported when the number itself is
    // valid.
    if (characterNo < 1 || characterNo > kPositions || !Complete()) return;
    // The left button keeps its look at the first position; only the last position hides the right one.
    if (characterNo > 1) {
        leftBtn->SetActive(true);
        rightBtn->SetActive(characterNo < kPositions);
    }
    Show(characterNo - 1);
}

}  // namespace sq
