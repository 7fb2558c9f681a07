#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"

namespace sq {

class Image;
class NavWorld;

// Plays the level as a good player at the keyboard would: it only presses keys and moves the mouse (the same
// inputs the keyboard control and the action buttons' keys read), decided from what a player sees — where the
// enemies and the parked cars are, which enemies still stand, the health bar, the special button's cover, the
// lift and throw buttons. It walks the streets to the nearest enemy, keeps the fight in front of it (stepping
// back out of a ring before it closes), slams when a crowd is in the slam's reach, lifts a car when a group
// comes at it and throws it at them, and backs off when its health runs low until the slam is ready again.
// It draws no random numbers: a seed plays the same in every headless run.
class Bot : public Behaviour {
public:
    Ref<Image> healthBar;  // the HUD's health bar: the bot reads it as a player does
    Ref<GameObject> specialCover;
    Ref<GameObject> liftBtn, throwBtn;
    float reach = 2.0f;        // metres from the enemy at which fists land
    float slamRadius = 6.f;    // how far its monster's special reaches
    float lowHealth = 0.3f;    // fraction of the bar below which it backs off while the slam recharges
    float turnPerFrame = 9.f;  // degrees

    void LateUpdate() override;

private:
    struct Seen {
        GameObject* enemy = nullptr;
        Vec3 at{0};
        float distance = 0;
    };
    std::vector<Seen> Enemies(Vec3 from) const;
    GameObject* NearestCar(Vec3 from) const;
    Vec3 Waypoint(Vec3 from, Vec3 to);
    void AroundSnags(NavWorld& nav);
    bool Clear(NavWorld& nav, Vec3 from, Vec3 to) const;  // straight over the mesh and past every snag
    void Turn(Vec3 towards);
    bool Facing(Vec3 towards, float degrees) const;
    void Walk(Vec3 worldDirection, bool run);  // W A S D for a direction on the ground, whatever the facing
    void Stop();
    void Blow(double now);  // punch or kick, no faster than a player's fingers
    bool OpenWay(Vec3 from, Vec3& direction);
    void Hold(KeyCode key, bool down);
    void Tap(KeyCode key);

    std::vector<KeyCode> held_;
    std::vector<KeyCode> releaseNext_;
    std::vector<Vec3> path_;
    double pathTime_ = -1;
    double nextBlow_ = 0;
    double backOffUntil_ = 0;
    double liftPressed_ = -1;
    double slamPressed_ = -100;
    int blow_ = 0;
    GameObject* carSought_ = nullptr;
    GameObject* givenUp_ = nullptr;
    double carSince_ = 0;
    GameObject* target_ = nullptr;  // the enemy it fights, and its health when the bot last saw it hurt
    float targetPower_ = 0;
    double targetSince_ = 0;
    bool walking_ = false;
    Vec3 progressAt_{0};
    double progressTime_ = 0;
    double sidestepUntil_ = 0;
    bool sidestepRight_ = false;
    Vec3 sidestep_{0};
    Vec3 lastWalk_{0, 0, 1};
    std::vector<Vec3> snags_;  // where it got caught on something the navmesh does not know
};

}  // namespace sq
