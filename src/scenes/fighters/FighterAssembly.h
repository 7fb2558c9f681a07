#pragma once
// The steps every fighter is assembled from, in the order each is made, so that the monster, its figure in
// the menus and the enemies are built alike and differ only in what they add between the steps.
#include <memory>
#include <string>

#include "scenes/fighters/FighterRig.h"
#include "scenes/fighters/FighterWeapons.h"

namespace sq {

class HealthController;
class Material;

class FighterAssembly {
public:
    using Dress = void (*)(const FighterFrame& frame, const std::shared_ptr<Material>& paint);

    // An inactive root for the level, tagged as who it is ("Player", "Enemy").
    static GameObject& Root(Scene& scene, const std::string& name, Transform* parent, const char* tag);
    // The rig on `root`, dressed in a paint of `colour` named `paintName`.
    static FighterFrame Body(GameObject& root, const BodyPlan& plan, Dress dress,
                             const std::string& paintName, Vec3 colour);
    // The point on the head that blood and roars come from.
    static GameObject& Mouth(const FighterFrame& frame, Vec3 at);
    // Fists and feet as weapons, with the car-explosion sound of a blow that wrecks a car.
    static void Arm(GameObject& root, const FighterFrame& frame, WeaponStats stats);
    // The fighter's health with its death sound.
    static HealthController& Health(GameObject& root, bool isPlayer, float power);
};

}  // namespace sq
