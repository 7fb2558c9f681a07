#pragma once
// The district's cars. A car is 2.0 x 1.4 x 4.4 m with its pivot in its middle, the size the monsters' car
// rig holds; its nose points along +z.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenes/city/CityProps.h"

namespace sq {

class AudioSource;

class CarBuilder {
public:
    // How an agent drives a car: m/s, m/s², degrees a second, the crowd's radius; the distance at which the
    // car heads for its next waypoint.
    struct Drive {
        float speed, acceleration, angularSpeed, radius;
        float switchDistance = 5.f;
    };

    static constexpr Vec3 kSize{2.0f, 1.4f, 4.4f};
    static constexpr float kPivotHeight = kSize.y / 2;
    static constexpr float kTrafficSpeed = 8.f;
    static constexpr float kTrafficRadius = 1.2f;

    // A liftable car at the kerb, tagged "LiftCar": its body's box and physics body on the root; children
    // "Model", "Frame" (a box kept on in flight) and "enemyKiller" (a kill zone, off until the car is
    // thrown).
    static GameObject& Parked(Scene& scene, Transform& parent, const PropPlace& place, int paint,
                              const Ref<AudioSource>& explosion);
    // The wreck that takes a traffic car's place: blackened, smoking; an inactive template.
    static GameObject& WreckTemplate(Scene& scene);
    // A traffic car tagged "Car", driving the loop of `route`'s children on the road area.
    static GameObject& Traffic(Scene& scene, Transform& parent, const TrafficStart& start, int paint,
                               Transform& route, GameObject& wreck);
    // A car of the street's queue, tagged "Car1" so the car behind stops for it: it drives the loop of
    // `route`'s children while its wheels turn, and a sensor ahead of its nose stops its wheels behind a
    // "Car1" (the car ahead, a red light).
    static GameObject& Queued(Scene& scene, Transform& parent, const TrafficStart& start, int paint,
                              Transform& route, const Drive& drive);
    // A parked bus that breaks when the monster bumps into it: its broken model waits hidden beneath it.
    static GameObject& Bus(Scene& scene, Transform& parent, const PropPlace& place);
    // The waypoints of one traffic car: the loop, turned so that its first child is the car's next one.
    static GameObject& Route(Scene& scene, Transform& parent, const std::vector<Vec3>& loop, int first);
};

}  // namespace sq
