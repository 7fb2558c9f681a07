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

struct Cars {
    std::string CarName;
    Ref<GameObject> Car;  // the monster's model
    std::shared_ptr<Sprite> CarProperties;
    int carPrice = 0;
    bool isPurchased = false;
};

// The monster selection: the monster to play with, chosen directly or stepped to, bought with coins and
// stored under "SelectedCar" for the level.
class CarSelectionControler : public Behaviour {
public:
    static inline CarSelectionControler* instance = nullptr;

    Ref<GameObject> point1, point2;
    Ref<Image> carProperties;
    Ref<Text> CarPrice;
    std::vector<std::shared_ptr<Cars>> myCars;
    bool isCarMove = false;
    int SeclectedCarIndex = 0;
    Ref<Button> buy;
    Ref<Button> select;
    double _TotalCash = 0;
    Ref<Text> TotalCash;
    Ref<GameObject> notEnoughCash;
    int carIndex = 0;
    Ref<GameObject> PositionCube;
    float notEnoughSeconds = 2.f;  // how long the notice stays up

    void OnClickMonster1();
    void OnClickMonster2();
    void OnClickMonster3();
    void OnClickMonster4();
    void OnClickMonster5();
    void OnClickMonster6();
    void OnClickMonster7();
    void OnClickMonster8();
    void NextCar();
    void PrevCar();
    void PurchaseCar();
    void SelectedCar();
    void OnClickBack();
    void CarMove();
    void After_WatchVideo();
    void HideNoEnoughCash();

    void SelectCar(int index);
    void CarPurChaseCheck();

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    void OnClickMonster(int index);
    bool HasEntry(int index) const;
};

}  // namespace sq
