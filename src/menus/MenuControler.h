#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// The menu scene's controller as far as the store reaches it: its registration and the panels the store
// switches between.
class MenuControler : public Behaviour {
public:
    static inline MenuControler* instance = nullptr;
    static inline bool IsMusic = true;

    Ref<GameObject> MenuPanel;
    Ref<GameObject> LevelSelectionPanel;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> StorePanel;

    // The main panel only.
    void ShowMenu();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace sq
