#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class Button;
class GameObject;
class Text;

// The level selection: four modes of five levels, which of them can be pressed following the stored "level",
// and the level button that starts "Gameplay" behind the loading cover.
class LevelSelControler : public Behaviour {
public:
    static constexpr int kModes = 4;
    static constexpr int kLevelsPerMode = 5;

    static inline Ref<LevelSelControler> instance;
    // The button of level k is child k of its mode's container; child 0 is never addressed.
    Ref<GameObject> LevelsButton1, LevelsButton2, LevelsButton3, LevelsButton4;
    // The level the gameplay scene plays; lives as long as the process, never stored.
    static inline int Level_No = 0;
    Ref<GameObject> Mode1, Mode2, Mode3, Mode4;
    Ref<GameObject> Modespanle;
    Ref<Button> Mode2B, Mode3B, Mode4B;
    float TotalCoinsInLevels = 0;
    Ref<Text> CoinstextInModeselection;

    LevelSelControler();
    void Awake() override;
    void Start() override;
    void Update() override;

    void onClickLevel(int Levels);
    void OnClickMode1();
    void OnClickMode2();
    void OnClickMode3();
    void OnClickMode4();
    void OnClickLevelsBack();
    void onClickBack();
    void OnClickNext();

    // Makes the mode and level buttons that the stored "level" allows interactable; never the reverse.
    void LevelStatus();
    void LoadGamePlay();

private:
    void ShowMode(int mode);
    void ShowCoins();
};

}  // namespace sq
