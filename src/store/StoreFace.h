#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class AudioSource;
class Button;
class CarSelectionControler;
class GameObject;
class Image;
class ParticleSystem;
class Text;

// What the store's face says about the monster on the turntable, from the controller's selection and the
// stored progress: BUY only for a monster for sale, greyed and naming the coins missing while the balance is
// short (a press still brings the not-enough notice), an "Owned" badge for one already owned, the earn hint
// only when the price is out of reach, the direct buttons marking the current monster and a lock on those not
// owned, and a purchase celebrated with sparks, a sound and a "Use it now" button. The controllers keep every
// rule; this is only their look.
class StoreFace : public Behaviour {
public:
    Ref<CarSelectionControler> cars;
    Ref<Button> buy;
    Ref<Text> buyLabel;
    Ref<GameObject> ownedBadge;
    Ref<GameObject> earnHint;
    Ref<GameObject> useItNow;
    Ref<AudioSource> purchaseSound;
    std::vector<Ref<ParticleSystem>> sparks;
    struct Direct {
        Ref<GameObject> current;
        Ref<GameObject> lock;
    };
    std::vector<Direct> directs;
    std::string buyText, needText;  // needText holds "{}" for the coins missing

    void Start() override;
    void LateUpdate() override;

private:
    int shown_ = -1;  // the monster the face last showed
    bool shownOwned_ = false;
    bool celebrating_ = false;
};

}  // namespace sq
