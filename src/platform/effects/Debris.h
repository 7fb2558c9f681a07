#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// A piece lying about: it tumbles for `lifetime` seconds, then stops, sinks out of sight over `sinkSeconds`
// and is removed, by `deadline()` at the latest.
class Debris : public Behaviour {
public:
    float lifetime = 3.f;
    float sinkSeconds = 1.f;
    float sinkDepth = 1.f;  // metres, enough to take it under the ground

    float deadline() const { return born_ + lifetime + sinkSeconds; }

    void Awake() override;
    void Update() override;

private:
    double born_ = 0;
    bool sinking_ = false;
};

}  // namespace sq
