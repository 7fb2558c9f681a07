#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

// Opens the first missions of the alternative menu's mission list: as many as the current mission that
// GameData keeps. Each entry is a button whose child 0 is its lock.
class MissionSelection : public Behaviour {
public:
    int MissionOpen = 0;
    std::vector<Ref<GameObject>> levelsContent;

    void Awake() override;
    void Update() override;
};

}  // namespace sq
