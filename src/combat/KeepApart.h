#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace sq {

class NavMeshAgent;
class Transform;

// Keeps an enemy's body out of the player's: once the navigation has moved it for the frame, an enemy closer
// than the two bodies' radii is set back along the line between them, so a fighter never walks through
// another. The player is found by tag.
class KeepApart : public Behaviour {
public:
    float radius = 0.4f;  // this body's; the player's is its character body's

    void LateUpdate() override;

private:
    Ref<Transform> player_;
    float playerRadius_ = 0;
};

}  // namespace sq
