#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// The alternative menu's character carousel: six characters, one shown at a time, stepped left and right.
class PlayerSelection : public Behaviour {
public:
    static constexpr int kPositions = 6;

    std::vector<Ref<GameObject>> Characters;
    int characterNo = 1;  // 1..6
    Ref<GameObject> leftBtn;
    Ref<GameObject> rightBtn;
    Ref<GameObject> MenuWallet;

    void leftBtnPressed();
    void rightBtnPressed();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // False, with one error for the life of the carousel, while fewer than six characters are listed.
    bool Complete();
    void Show(int entry);
    bool reported_ = false;
};

}  // namespace sq
