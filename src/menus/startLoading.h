#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class GameObject;

// The boot scene: the privacy consent shows a little after start, at every launch; accepting it leads to the
// menu scene after a short wait.
class startLoading : public Behaviour {
public:
    Ref<GameObject> PrivecyP;

    startLoading();
    void Start() override;

    void PrivecyActive();
    void Accept();
    void OnClicPP();

private:
    Routine Wait();
};

}  // namespace sq
