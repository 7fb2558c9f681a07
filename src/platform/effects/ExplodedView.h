#pragma once
#include "platform/core/Behaviour.h"

namespace sq {

// An exploded view of a model: every drawn part moves out from the model's centre, along its own offset from
// it, rests, and comes back to exactly where it was (the tween layer's trip there and back). A part hidden on
// the way is put back at once.
class ExplodedView : public Behaviour {
public:
    float spread = 0.6f;  // how far each part moves out, as a share of its distance from the centre
    float reach = 0.8f;   // at most this many metres
    float outSeconds = 0.35f, holdSeconds = 0.5f, backSeconds = 0.45f;

    // Starts the view; false (and nothing moves) while one is still under way, or when hidden.
    bool Play();
    bool playing() const;
    float seconds() const { return outSeconds + holdSeconds + backSeconds; }
};

}  // namespace sq
