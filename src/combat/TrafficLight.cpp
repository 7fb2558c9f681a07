#include "combat/TrafficLight.h"

#include "platform/core/GameObject.h"

namespace sq {

namespace {
// Moved well under the street rather than switched off: a zone that moves away lets the cars' sensors see it
// leave.
constexpr float kOutOfTheWay = 30.f;
}  // namespace

void TrafficLight::Start() {
    StartRoutine(Cycle());
}

Routine TrafficLight::Cycle() {
    for (;;) {
        transform().SetPosition(stopAt);
        co_await Wait(redSeconds);
        transform().SetPosition(stopAt - Vec3(0, kOutOfTheWay, 0));
        co_await Wait(greenSeconds);
    }
}

}  // namespace sq
