/*
 * Ties sound names to the functions that synthesise them, and makes objects that carry those
 * sounds. The table goes to the clip library during static initialisation, through the constant in
 * the header, and SoundObject later fetches clips from there by name.
 */
#include "scenes/content/GameSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "scenes/content/EffectSounds.h"
#include "scenes/content/MusicLoops.h"

namespace sq {

namespace {

struct Entry {
    const char* name;
    ClipLibrary::Recipe recipe;
};

// Being constexpr, the table is filled before any dynamic initialiser runs, so registration
// started from another source file can't find it empty.
constexpr Entry kRecipes[] = {
    {"GameplayMusic", &MusicLoops::Gameplay},
    {"MenuMusic", &MusicLoops::Menu},
    {"ClockTicking", &EffectSounds::ClockTicking},
    {"HeartBeat", &EffectSounds::HeartBeat},
    {"CountdownBeep", &EffectSounds::CountdownBeep},
    {"Victory", &EffectSounds::Victory},
    {"Failure", &EffectSounds::Failure},
    {"TimesUp", &EffectSounds::TimesUp},
    {"Reward", &EffectSounds::Reward},
    {"PowerUp", &EffectSounds::PowerUp},
    {"Fountain", &EffectSounds::Fountain},
    {"Punch", &EffectSounds::Punch},
    {"Kick", &EffectSounds::Kick},
    {"PlayerHit", &EffectSounds::PlayerHit},
    {"EnemyHit", &EffectSounds::EnemyHit},
    {"BloodSplat", &EffectSounds::BloodSplat},
    {"Death", &EffectSounds::Death},
    {"SpecialAttack", &EffectSounds::SpecialAttack},
    {"CarLift", &EffectSounds::CarLift},
    {"CarCrash", &EffectSounds::CarCrash},
    {"CarExplosion", &EffectSounds::CarExplosion},
    {"ButtonClick", &EffectSounds::ButtonClick},
};

}  // namespace

bool RegisterGameSounds() {
    for (const Entry& e : kRecipes) ClipLibrary::Register(e.name, e.recipe);
    // A value is returned so that the header's constant can be initialised by the call.
    return true;
}

AudioSource& SoundObject(Scene& scene, Transform* parent, const std::string& name, const std::string& clip,
                         bool loop) {
    AudioSource& a = scene.CreateGameObject(name, parent).AddComponent<AudioSource>();
    // Found by name, so `clip` must be spelled as in kRecipes.
    a.clip = ClipLibrary::Get(clip);
    a.loop = loop;
    return a;
}

}  // namespace sq
