#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace sq {

// Every sound of the game, synthesised once on first request and shared from then on. Main thread only.
//   music:    "GameplayMusic", "MenuMusic"
//   warnings: "ClockTicking", "HeartBeat", "CountdownBeep"
//   jingles:  "Victory", "Failure", "TimesUp", "Reward", "PowerUp", "Fountain"
//   fighting: "Punch", "Kick", "PlayerHit", "EnemyHit", "BloodSplat", "Death", "SpecialAttack"
//   cars:     "CarLift", "CarCrash", "CarExplosion"
//   menus:    "ButtonClick"
class ClipLibrary {
public:
    // An unknown name logs an error and gives a short silent clip of that name, so the caller carries on.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    static const std::vector<std::string>& Names();
    static bool Has(std::string_view name);
    // Makes every clip now (about 70 ms on one core, most of it the two music loops), so no scene pays later.
    static void Preload();
    // A fresh clip, bypassing the cache (benchmarks, tools); null for an unknown name.
    static std::shared_ptr<const AudioClip> Synthesise(std::string_view name);
};

}  // namespace sq
