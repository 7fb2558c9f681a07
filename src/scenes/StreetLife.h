#pragma once
// The north street's life: a queue of cars waiting at the ring's crossing behind a red light and behind each
// other, which fire at the monster once its special attack has been seen, and a parked bus it can break.
#include "platform/core/GameObject.h"

namespace sq {

void BuildStreetLife(Scene& scene, GameObject& player);

}  // namespace sq
