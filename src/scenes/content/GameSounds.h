#pragma once
// The game's sounds by name, registered with the clip library. A file that fetches one of them includes this
// header, which registers the table before the program's first frame; so no caller has to remember to.
//   music:    "GameplayMusic", "MenuMusic"
//   warnings: "ClockTicking", "HeartBeat", "CountdownBeep"
//   jingles:  "Victory", "Failure", "TimesUp", "Reward", "PowerUp", "Fountain"
//   fighting: "Punch", "Kick", "PlayerHit", "EnemyHit", "BloodSplat", "Death", "SpecialAttack"
//   cars:     "CarLift", "CarCrash", "CarExplosion"
//   menus:    "ButtonClick"
#include <string>

#include "platform/audio/ClipLibrary.h"

namespace sq {

// Registers every recipe of the table (again, if it was replaced); returns true.
bool RegisterGameSounds();

inline const bool kGameSoundsRegistered = RegisterGameSounds();

class AudioSource;
class Scene;
class Transform;

// An object named `name` (under `parent`, or at the root) playing the game's sound `clip`.
AudioSource& SoundObject(Scene& scene, Transform* parent, const std::string& name, const std::string& clip,
                         bool loop);

}  // namespace sq
