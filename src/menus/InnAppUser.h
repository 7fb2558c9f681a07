#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// The free-coins panel's one-time rewards: a visit to each social page and a share, paid once per
// installation.
class InnAppUser : public Behaviour {
public:
    InnAppUser();
    void Start() override;

    void OnClickFaceBook();
    void OnClickTwitter();
    void OnClickShareApp();
};

}  // namespace sq
