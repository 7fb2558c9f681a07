#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;

// The character store of the menu scene. Its dialogue panel ("Purchased!", "Not Enough Coins!") is closed by
// the menu's back key.
class StoreManager : public Behaviour {
public:
    Ref<GameObject> _DialoguePanel;
};

}  // namespace sq
